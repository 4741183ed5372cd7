#pragma once
// Low-poly animal bodies built from a description in content, and their poses.
//
// A description (one JSON object per species) places the body's regions as boxes in the
// animal's space (it stands on y = 0 and faces +z); the builder fills each with its parts:
//   "feet"      4 (four-legged) or 2 (two-legged: the front pair become short arms)
//   "coat", "belly", "dark", "horn", "mark"   colours [r, g, b] (dark: hooves, nose, eyes;
//               mark: stripes and mane)
//   "torso"     {"center", "size"}: the barrel fills its lower three quarters, the neck rises
//               from its front to the head
//   "head"      {"center", "size"}; "snout" {"length", "width", "height"}
//   "neck"      {"width"}; "ears" {"length", "width", "flap": broad ears at the head's sides}
//   "legs"      {"center", "size", "width"}: the legs stand in the corners of this box
//   "tail"      {"center", "size", "length"}: the root fills the box, a thinner end hangs on
//               past it by "length"
// and, where the species has them: "antlers" {"length", "spread", "tines"}, "horns" and
// "tusks" (lists of {"from", "to", "width"} on the head), "trunk" {"length", "width"},
// "mane" {"size"}, "stripes" {"count", "width"}, "hump" {"size"}.
// A missing torso, head or legs, a size below zero or a value of the wrong type fails the
// whole description with a message naming the part; the caller draws a plain box instead.
//
// The skeleton: "head" (turns at the neck's foot), "leg.fl", "leg.fr", "leg.bl", "leg.br"
// (at the top of each leg) and "tail". Regions "torso", "head", "legs" and "tail" list the
// parts drawn for the hit zones there.
#include <optional>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/render/MeshLibrary.h"

namespace eng {

struct BodyBuild {
    std::optional<Mesh> mesh;
    std::string error;  // why there is no mesh
};

BodyBuild buildBody(const nlohmann::json& description);

// Reads a file of descriptions ({"species name": description, ...}) into the library. Each
// fault is one line in `faults` naming the file and the species; that species gets a box.
// Returns the number of bodies built.
int loadBodies(const std::string& path, MeshLibrary& library, std::vector<std::string>& faults);

// What the body is doing; the animator's parameters and the animal's motion choose it.
enum class BodyState { Idle, Eat, Walk, Run, Attack, Hit, Dead };

struct BodyPose {
    BodyState state = BodyState::Idle;
    float stateTime = 0.0f;  // seconds in the state
    float time = 0.0f;       // a running clock (idle head turns, gait)
    float seed = 0.0f;       // keeps a herd out of step
};

// Where each bone puts its parts this frame (mesh space), and the whole body's placement
// (falling over when dead, a flinch when hit, the bob of a run).
struct PosedBody {
    glm::mat4 root{1.0f};
    std::vector<glm::mat4> bones;
};

PosedBody pose(const Mesh& body, const BodyPose& pose);

}  // namespace eng
