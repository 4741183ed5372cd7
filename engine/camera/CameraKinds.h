#pragma once
// Registers the camera component kinds with the component registry:
//   "Camera"     fields fieldOfView, nearClipPlane, farClipPlane, depth
//   "ColorTint"  field color
//   "FocusBlur"  fields focusDistance, aperture
// Call once at program start, before scene content is loaded (calling again is harmless).
namespace eng {

void registerCameraKinds();

}  // namespace eng
