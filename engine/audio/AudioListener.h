#pragma once
// The ears of the scene (usually on the main camera). Headless it is an enable switch; the
// front end plays sound only while some listener is enabled. The global volume and pause
// live in AudioService.
#include "engine/core/Component.h"

namespace eng {

class AudioListener : public Component {};

}  // namespace eng
