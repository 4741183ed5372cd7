#pragma once
// The ground of a scene: a height field placed with its origin corner at the object's position
// (the object's rotation and scale are not applied), or, without height data, a flat ground
// plane through the object's position facing up.
//
// Heights come from the fields below (read when the collider becomes active) or from
// `setHeights`. Bad height data is reported in the log, naming the object, and a flat field
// of the same footprint stands in.
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/HeightField.h"

namespace eng {

class TerrainCollider : public Collider {
public:
    int samplesX = 0;  // 0: a flat ground plane
    int samplesZ = 0;
    float spacing = 1.0f;
    std::vector<float> heights;  // row by row along x (see HeightField)

    // Replaces the height data now.
    void setHeights(int countX, int countZ, float sampleSpacing, std::vector<float> values);
    const HeightField* field() const { return field_.get(); }

    void OnEnable() override;

protected:
    Shape shapeFor(const ColliderPose& pose) const override;
    ShapeParams shapeParams() const override;

private:
    void buildField();
    std::shared_ptr<const HeightField> field_;
};

}  // namespace eng
