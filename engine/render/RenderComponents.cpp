/*
 * Resolves what content wrote into values that can be used: an empty material name to the object's
 * name, a pass text to its enum, a particle count to its range. The getters correct silently on
 * every call, while OnEnable writes the log line.
 */
#include "engine/render/RenderComponents.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

const std::string& Material::materialName() const { return name.empty() ? gameObject().name() : name; }

Material::Pass Material::drawPass() const {
    // Matching is exact, case included: "Sky" falls through to World.
    if (pass == "sky") return Pass::Sky;
    if (pass == "seeThrough") return Pass::SeeThrough;
    if (pass == "overlay") return Pass::Overlay;
    return Pass::World;
}

void Material::OnEnable() {
    // Keep these names in step with drawPass().
    if (reported_ || pass == "world" || pass == "sky" || pass == "seeThrough" || pass == "overlay") return;
    reported_ = true;
    log().error("Material on '" + gameObject().name() + "': unknown pass '" + pass.substr(0, 40) +
                "' (world, sky, seeThrough or overlay); drawn in the world");
}

int ParticleEmitter::burstCount() const { return std::clamp(count, 0, kMaxCount); }

void ParticleEmitter::OnEnable() {
    // A count of 300 is logged with 256 drawn, and -5 with 0 drawn.
    if (reported_ || (count >= 0 && count <= kMaxCount)) return;
    reported_ = true;
    log().error("ParticleEmitter on '" + gameObject().name() + "': count " + std::to_string(count) + " is outside 0.." +
                std::to_string(kMaxCount) + "; " + std::to_string(burstCount()) + " drawn");
}

}  // namespace eng
