#pragma once
// How a skin material named in content looks (SkinnedMeshRenderer's `material`): a colour,
// and whether it is see-through — the thermal view's material, drawn after the camera's tint,
// translucent and bright, so an animal glows through the tinted world.
//
// The species materials ("deer", "bear"...) have their coat's colour; a name with "thermal" in
// it is see-through. A name the table does not know (a level's "mixed" material, say) is
// looked up again by the species named in the animal's object name ("Zebra(Clone)"), and
// failing that gets the neutral colour of an object without a look.
#include <optional>
#include <string_view>

#include <glm/vec4.hpp>

namespace app {

struct MaterialLook {
    glm::vec4 color{0.72f, 0.58f, 0.40f, 1.0f};
    bool seeThrough = false;
};

// The look of `material` on an animal whose root object is named `animalName`.
MaterialLook materialLook(std::string_view material, std::string_view animalName);

}  // namespace app
