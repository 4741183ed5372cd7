/*
 * Turns sRGB colours into luminance and contrast, with non-finite input read as 0.
 */
#include "engine/ui/Contrast.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
float linear(float c) {
    // std::clamp would let NaN through, so it is replaced first; infinity becomes 0 too, not 1.
    c = std::clamp(std::isfinite(c) ? c : 0.0f, 0.0f, 1.0f);
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
}  // namespace

float relativeLuminance(glm::vec3 srgb) {
    return 0.2126f * linear(srgb.r) + 0.7152f * linear(srgb.g) + 0.0722f * linear(srgb.b);
}

float contrastRatio(glm::vec3 a, glm::vec3 b) {
    const float la = relativeLuminance(a), lb = relativeLuminance(b);
    // White on black gives 1.05 / 0.05 = 21; argument order does not matter.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

glm::vec3 blendOver(glm::vec4 top, glm::vec3 below) {
    const float a = std::clamp(std::isfinite(top.a) ? top.a : 0.0f, 0.0f, 1.0f);
    return glm::vec3(top) * a + below * (1.0f - a);
}

float contrastFloor(float px, bool bold) {
    // At 20 px, bold text gets 3.0 and regular 4.5.
    const bool large = px >= kLargeTextPx || (bold && px >= kLargeBoldTextPx);
    return large ? kLargeTextContrastFloor : kTextContrastFloor;
}

}  // namespace eng
