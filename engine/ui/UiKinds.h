#pragma once
// Registers the interface widget kinds (RectTransform, Text, Image, Button, Slider,
// CanvasGroup) with their scene-configured fields and operations. Call once at start-up,
// before content is loaded or widgets are made.
namespace eng {

void registerUiKinds();

}  // namespace eng
