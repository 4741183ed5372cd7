/*
 * Enters the camera components and the trail renderer in the global component registry, so that
 * content can name these kinds and set their listed fields. Each add clears the kind's earlier
 * fields and operations before the chain fills them, so a repeated call rebuilds the lists instead
 * of doubling them.
 */
#include "engine/camera/CameraKinds.h"

#include "engine/camera/Camera.h"
#include "engine/camera/ColorTint.h"
#include "engine/camera/FocusBlur.h"
#include "engine/camera/TrailRenderer.h"
#include "engine/core/ComponentRegistry.h"

namespace eng {

void registerCameraKinds() {
    auto& registry = ComponentRegistry::global();
    registry.add<Camera>("Camera")
        .field("fieldOfView", &Camera::fieldOfView)
        .field("nearClipPlane", &Camera::nearClipPlane)
        .field("farClipPlane", &Camera::farClipPlane)
        .field("depth", &Camera::depth);
    registry.add<ColorTint>("ColorTint").field("color", &ColorTint::color);
    registry.add<FocusBlur>("FocusBlur")
        .field("focusDistance", &FocusBlur::focusDistance)
        .field("aperture", &FocusBlur::aperture);
    registry.add<TrailRenderer>("TrailRenderer")
        .field("time", &TrailRenderer::time)
        .field("width", &TrailRenderer::width);
}

}  // namespace eng
