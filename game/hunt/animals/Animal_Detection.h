#pragma once
// A marker on animals, without behaviour.
#include "engine/core/Component.h"

class Animal_Detection : public eng::Component {};
