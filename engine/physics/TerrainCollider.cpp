#include "engine/physics/TerrainCollider.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace eng {

void TerrainCollider::buildField() {
    if (samplesX == 0 && samplesZ == 0 && heights.empty()) {
        field_.reset();
        return;
    }
    auto made = std::make_shared<HeightField>(samplesX, samplesZ, spacing, heights);
    // A field with an error is still stored, so shapeFor uses it rather than the plane.
    if (!made->error().empty()) log().error("TerrainCollider on '" + gameObject().name() + "': " + made->error());
    field_ = std::move(made);
}

void TerrainCollider::setHeights(int countX, int countZ, float sampleSpacing, std::vector<float> values) {
    samplesX = countX;
    samplesZ = countZ;
    spacing = sampleSpacing;
    heights = std::move(values);
    // Keep the old field alive until the world holds the new shape.
    const auto old = field_;
    buildField();
    retakeShape();  // new heights may keep the sizes: the field is a new one all the same
    if (attached()) engine().service<Physics>().syncTransforms();
}

void TerrainCollider::OnEnable() {
    buildField();
    // Runs after buildField so that a shape requested while enabling sees the current field.
    Collider::OnEnable();
}

Shape TerrainCollider::shapeFor(const ColliderPose& pose) const {
    const glm::vec3 at = pose.position;
    if (!field_) return Shape::plane(at, glm::vec3(0, 1, 0));
    return Shape::heightField(*field_, at);
}

Collider::ShapeParams TerrainCollider::shapeParams() const {
    return {static_cast<float>(samplesX),
            static_cast<float>(samplesZ),
            spacing,
            static_cast<float>(heights.size()),
            0,
            0,
            0,
            0};
}

}  // namespace eng
