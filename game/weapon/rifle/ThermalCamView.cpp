/*
 * Copies another camera's field of view onto this object's own camera each Update, when both
 * exist.
 */
#include "game/weapon/rifle/ThermalCamView.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"

void ThermalCamView::Update() {
    auto* own = getComponent<eng::Camera>();
    const eng::Camera* main = NormalCam.get();
    if (own && main) own->fieldOfView = main->fieldOfView;
}
