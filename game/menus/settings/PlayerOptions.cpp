/*
 * Converts the player's options between stored whole percents and factors.
 */
#include "game/menus/settings/PlayerOptions.h"

#include <algorithm>
#include <cmath>

#include "engine/store/Prefs.h"

namespace PlayerOptions {

Values read() {
    Values v;
    v.sensitivity = static_cast<float>(std::clamp(eng::Prefs::getInt(Sensitivity, 100), 5, 2000)) / 100.0f;
    v.invertLook = eng::Prefs::getInt(InvertLook) != 0;
    v.textScale = static_cast<float>(std::clamp(eng::Prefs::getInt(TextSize, 100), 50, 300)) / 100.0f;
    // Checked by key so that a stored level 0 differs from never picked.
    if (eng::Prefs::hasKey(Quality)) v.qualityLevel = eng::Prefs::getInt(Quality);
    return v;
}

int percent(float factor) {
    // NaN would pass through the clamp, and lround has no defined result for it.
    if (!std::isfinite(factor)) return 100;
    return static_cast<int>(std::lround(std::clamp(factor, 0.0f, 1000.0f) * 100.0f));
}

}  // namespace PlayerOptions
