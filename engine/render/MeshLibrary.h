#pragma once
// Meshes by name, as MeshRenderer and SkinnedMeshRenderer name them. A mesh is a few low-poly
// primitives (box, sphere, cylinder, cone) each placed in the mesh's space, in its own colour,
// and, for a posed body, hung on a bone of a small skeleton.
//
// Built in: "box", "sphere", "cylinder", "cone" (the unit primitives: box and sphere centred,
// 1 across; cylinder and cone 1 across, standing on y = 0, 1 tall), "tree-pine", "tree-broad",
// "tree-birch", "rock", "rock-slab" (standing on y = 0 in a unit box), "bullet" and "casing"
// (along +z, the origin at their middle), "cloud" (puffs in a unit box) and "particle".
// Bodies come from content (BodyModel.h) and are added under their species name.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace eng {

enum class Primitive { Box, Sphere, Cylinder, Cone };

struct MeshPart {
    Primitive shape = Primitive::Box;
    glm::mat4 local{1.0f};  // the unit primitive into the mesh's space
    glm::vec4 color{1.0f};
    int bone = -1;  // -1: the mesh's root
};

struct Bone {
    std::string name;
    int parent = -1;
    glm::vec3 pivot{0.0f};  // where it turns, in the mesh's rest space
};

struct Mesh {
    std::vector<MeshPart> parts;
    std::vector<Bone> bones;
    glm::vec3 low{0.0f}, high{0.0f};  // bounds at rest
    // The drawn parts of each named region ("torso", "head", "legs", "tail"), by part index.
    std::map<std::string, std::vector<std::size_t>, std::less<>> regions;

    int boneIndex(std::string_view name) const;
    void add(Primitive shape, const glm::mat4& local, glm::vec4 color, int bone = -1, std::string_view region = {});
    // Bounds of a region's parts at rest; false when the region has none.
    bool regionBounds(std::string_view region, glm::vec3& lo, glm::vec3& hi) const;
    void updateBounds();
};

// The corners of a part's unit primitive (its bounding box) placed by `local`.
void partBounds(const MeshPart& part, glm::vec3& low, glm::vec3& high);

// A unit primitive turned so its y axis runs from `a` to `b`, `width` across.
glm::mat4 between(glm::vec3 a, glm::vec3 b, float width);

class MeshLibrary {
public:
    static MeshLibrary& global();
    MeshLibrary();

    const Mesh* find(std::string_view name) const;
    void add(const std::string& name, Mesh mesh);
    std::size_t size() const { return meshes_.size(); }

private:
    std::map<std::string, Mesh, std::less<>> meshes_;
};

}  // namespace eng
