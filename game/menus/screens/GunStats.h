#pragma once
// The record on each rifle of the mission menus' rifle panel. Values come with the scene.
#include "engine/core/Component.h"

class GunStats : public eng::Component {
public:
    int price = 0;  // coins
    // Shown as the fill amounts (0..1) of the panel's bars.
    float fireRate = 0.0f;
    float range = 0.0f;
    float accuracy = 0.0f;
};
