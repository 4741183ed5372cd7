#pragma once
// The pixel size of the game's screen (the window's drawable area on the desktop).
// Reached through `engine.service<Screen>()`; the front end sets it when the window changes,
// headless it stays at the default 1280 × 720. Sizes below 1 pixel are refused (logged).
#include "engine/core/Engine.h"

namespace eng {

class Screen final : public EngineService {
public:
    explicit Screen(Engine& engine) : engine_(engine) {}

    int width() const { return width_; }
    int height() const { return height_; }
    void setSize(int width, int height);

private:
    Engine& engine_;
    int width_ = 1280;
    int height_ = 720;
};

}  // namespace eng
