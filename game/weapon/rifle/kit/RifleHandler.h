#pragma once
// The first-person controller kit's rifle handler: holds the rig's rifles, one of which is in
// hand, and forwards the player's rifle commands to it.
//
//   Shoot, Reload                Gun::Shoot, Gun::Reload
//   Zoom (second fire button)    the scope toggled as the on-screen buttons do it: unscoped,
//                                Gun::ZoomButton (overlay, slider shown); scoped,
//                                Gun::ZoomButton1 (the kit's plain Gun::Zoom left the red
//                                crosshair up and no overlay)
//   ZoomButton, ZoomButton1,     the on-screen SCOPE and UNSCOPE buttons and the zoom slider,
//   sliderValue                  bound here so they reach the rifle in hand, whichever it is
//   ZoomAdjust(delta)            Gun::ZoomDelta(delta); while scoped the zoom slider follows
//                                (its value = the level, 0.15 for level 0 as the SCOPE button
//                                sets it, since 0 unscopes)
//   OffsetAdjust(delta)          Gun::OffsetAdjust(delta)
//   SwitchGun                    next rifle in `Guns` (after the last, the first): every rifle
//                                SetActive(false), the chosen one SetActive(true), the zoom
//                                slider's maximum = its zoom-level count - 1; does nothing
//                                while `HandlerCamera` is set and disabled
//
// The rifle in hand is `Guns[CurrentGun]` while its object is shown; otherwise the first rifle
// whose object is shown (the hunt HUD shows only the model of the rifle chosen in the shop),
// else `Guns[CurrentGun]` as it is. Each command does nothing when no rifle is in hand (an
// empty list, an index outside it or a rifle that is gone).
//
// At start, a rifle shown in place of `Guns[CurrentGun]` (the one the HUD shows for the
// shop's choice) is taken in hand: it becomes `CurrentGun`, the only rifle whose `Active`
// is set, and sets the zoom slider's maximum, so the chosen rifle is the one that fires.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Camera;
class Slider;
}  // namespace eng

class Gun;

class RifleHandler : public eng::Component {
public:
    // Scene-configured.
    std::vector<eng::Ref<Gun>> Guns;      // the rig's rifles
    int CurrentGun = 0;                   // index of the rifle in hand
    eng::Ref<eng::Camera> HandlerCamera;  // the rig's camera; switching waits while it is off
    eng::Ref<eng::Slider> ZoomSlider;     // the zoom slider (optional)

    void Start() override;

    // The rifle in hand, or null.
    Gun* current() const;
    // Its index in `Guns`, or -1.
    int inHandIndex() const;

    void Shoot();
    void Zoom();
    void ZoomButton();
    void ZoomButton1();
    void sliderValue();
    void ZoomAdjust(int delta);
    void Reload();
    void OffsetAdjust(glm::vec2 delta);
    void SwitchGun();

private:
    void fitZoomSlider(const Gun& gun);
};
