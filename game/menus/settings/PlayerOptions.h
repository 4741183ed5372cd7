#pragma once
// The player's options kept in the save, beside the settings panel's quality slider and sound
// switch: mouse sensitivity, inverted look, text size and the last quality level picked. The
// settings panel writes them (SettingPanel's option sliders and button); the desktop front end
// reads them every frame. Factors are stored as whole percent.
//
// | key           | type | default | meaning                                            |
// |---------------|------|---------|----------------------------------------------------|
// | "Sensitivity" | int  | 100     | mouse look factor in percent, read within 5..2000  |
// | "InvertLook"  | int  | 0       | non-zero: moving the mouse up looks down           |
// | "TextSize"    | int  | 100     | interface text factor in percent, read within 50..300 |
// | "Quality"     | int  | absent  | quality level index last set on the settings panel |
//
// A stored value outside its range is read as the nearest end of it.
#include <optional>
#include <string_view>

namespace PlayerOptions {

inline constexpr std::string_view Sensitivity = "Sensitivity";
inline constexpr std::string_view InvertLook = "InvertLook";
inline constexpr std::string_view TextSize = "TextSize";
inline constexpr std::string_view Quality = "Quality";

struct Values {
    float sensitivity = 1.0f;
    bool invertLook = false;
    float textScale = 1.0f;
    std::optional<int> qualityLevel;  // empty: never picked
};

// The options as stored now (eng::Prefs).
Values read();
// A factor as its stored percent (rounded to the nearest whole one).
int percent(float factor);

}  // namespace PlayerOptions
