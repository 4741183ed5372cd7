/*
 * Pulses a screen image for a limited time: OnEnable starts the fade and a timer, and
 * DisableAfterTime ends both.
 */
#include "game/mission/MBloodImage.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/Image.h"

void MBloodImage::OnEnable() {
    if (eng::RectTransform* rect = skipped_.need(*this, bloodImage, "bloodImage")) {
        if (auto* image = rect->gameObject().getComponent<eng::Image>()) {
            engine().service<eng::TweenService>().fadeTo(*image, 0.5f, 0.75f).setPingPong();
        } else {
            skipped_.report(*this, "Image on bloodImage");
        }
    }
    // Scheduled outside the image checks, so the object still hides itself when there is nothing
    // to fade.
    invoke("DisableAfterTime", 3.0);
}

void MBloodImage::DisableAfterTime() {
    gameObject().setActive(false);
    if (bloodImage) engine().service<eng::TweenService>().cancelAll(bloodImage->gameObject());
}
