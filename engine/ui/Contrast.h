#pragma once
// Colour arithmetic for readable text: relative luminance, contrast ratio and alpha blending,
// by the WCAG 2 formulas. Colours are sRGB channels 0..1 (the content's numbers); alpha is
// the fourth channel.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace eng {

// Floors: ordinary text, and large text (at least 24 px, or 18.7 px bold) and the parts of
// controls a player must see.
inline constexpr float kTextContrastFloor = 4.5f;
inline constexpr float kLargeTextContrastFloor = 3.0f;
inline constexpr float kLargeTextPx = 24.0f;
inline constexpr float kLargeBoldTextPx = 18.7f;
inline constexpr float kMinTextPx = 12.0f;
inline constexpr float kMinTargetPx = 44.0f;

float relativeLuminance(glm::vec3 srgb);
// (L_lighter + 0.05) / (L_darker + 0.05), from 1 to 21.
float contrastRatio(glm::vec3 a, glm::vec3 b);
// `top` (with its alpha) over an opaque `below`.
glm::vec3 blendOver(glm::vec4 top, glm::vec3 below);
// The floor that applies to a text of `px` pixels.
float contrastFloor(float px, bool bold);

}  // namespace eng
