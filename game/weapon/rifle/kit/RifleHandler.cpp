/*
 * Routes each command to one rifle, looked up afresh through current() on every call, so a change
 * in which model is shown takes effect at once. inHandIndex makes that choice and may disagree
 * with CurrentGun; Start and SwitchGun bring CurrentGun back in line and refit the slider to the
 * rifle's zoom levels.
 */
#include "game/weapon/rifle/kit/RifleHandler.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/ui/Slider.h"
#include "game/weapon/rifle/Gun.h"

int RifleHandler::inHandIndex() const {
    const auto shown = [this](int i) {
        const Gun* gun = Guns[static_cast<std::size_t>(i)].get();
        return gun && gun->gameObject().activeInHierarchy();
    };
    const int count = static_cast<int>(Guns.size());
    // Checked before CurrentGun is used as an index; with three rifles, 5 or -1 counts as no
    // index.
    const bool indexed = CurrentGun >= 0 && CurrentGun < count;
    if (indexed && shown(CurrentGun)) return CurrentGun;
    // The hunt HUD shows only the chosen rifle's model: that one is in hand.
    for (int i = 0; i < count; ++i) {
        if (shown(i)) return i;
    }
    return indexed ? CurrentGun : -1;
}

Gun* RifleHandler::current() const {
    // Even a valid index can give null here, when its reference is empty, so callers test the
    // pointer.
    const int i = inHandIndex();
    return i < 0 ? nullptr : Guns[static_cast<std::size_t>(i)].get();
}

void RifleHandler::Shoot() {
    if (Gun* gun = current()) gun->Shoot();
}

void RifleHandler::Zoom() {
    Gun* gun = current();
    if (!gun) return;
    if (gun->Zooming) {
        gun->ZoomButton1();
    } else {
        gun->ZoomButton();
    }
}

void RifleHandler::ZoomButton() {
    if (Gun* gun = current()) gun->ZoomButton();
}

void RifleHandler::ZoomButton1() {
    if (Gun* gun = current()) gun->ZoomButton1();
}

void RifleHandler::sliderValue() {
    if (Gun* gun = current()) gun->sliderValue();
}

// Level 0 shows as 0.15 on the slider: 0 would unscope.
void RifleHandler::ZoomAdjust(int delta) {
    Gun* gun = current();
    if (!gun) return;
    gun->ZoomDelta(delta);
    eng::Slider* slider = ZoomSlider.get();
    if (!slider || !gun->Zooming || !gun->Active) return;
    const float level = gun->IndexZoom > 0 ? static_cast<float>(gun->IndexZoom) : 0.15f;
    // Writes the slider only when the level differs from what it already shows.
    if (slider->value() != level) slider->setValue(level);
}

void RifleHandler::Reload() {
    if (Gun* gun = current()) gun->Reload();
}

void RifleHandler::OffsetAdjust(glm::vec2 delta) {
    if (Gun* gun = current()) gun->OffsetAdjust(delta);
}

void RifleHandler::SwitchGun() {
    if (Guns.empty()) return;
    if (auto* camera = HandlerCamera.get(); camera && !camera->enabled()) return;
    const int count = static_cast<int>(Guns.size());
    const int from = inHandIndex();
    // Counts on from the rifle in hand, not from CurrentGun: with three rifles 1 goes to 2, and 2
    // or -1 goes to 0.
    CurrentGun = from < 0 || from >= count - 1 ? 0 : from + 1;
    for (const auto& gun : Guns) {
        if (gun) gun->SetActive(false);
    }
    // CurrentGun has to be set by now: current() takes that rifle if it is shown, and also if none
    // is.
    Gun* chosen = current();
    if (!chosen) return;
    chosen->SetActive(true);
    fitZoomSlider(*chosen);
}

void RifleHandler::Start() {
    const int shown = inHandIndex();
    // When the shown rifle is already CurrentGun, the Active flags and the slider stay as they
    // are.
    if (shown < 0 || shown == CurrentGun) return;
    CurrentGun = shown;
    for (const auto& gun : Guns) {
        if (gun) gun->Active = false;
    }
    Gun* chosen = current();
    if (!chosen) return;
    chosen->Active = true;
    fitZoomSlider(*chosen);
}

void RifleHandler::fitZoomSlider(const Gun& gun) {
    if (auto* slider = ZoomSlider.get()) {
        // The slider's top is the last level's index: four levels give 3, and an empty list gives
        // 0 rather than -1.
        const int levels = static_cast<int>(gun.ZoomFOVLists.size());
        slider->setMaxValue(static_cast<float>(std::max(0, levels - 1)));
    }
}
