#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
float clampUnit(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }
}  // namespace

// Content may write any number into the field; reading clamps it as well.
float Image::fillAmount() const { return clampUnit(fillAmount_); }

void Image::setFillAmount(float amount) { fillAmount_ = clampUnit(amount); }

}  // namespace eng
