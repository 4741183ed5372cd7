#pragma once
// The game's window: SDL2 with an OpenGL 3.3 core context (functions through libepoxy),
// resizable, 1280 x 720 by default, full screen on request (desktop resolution). MSAA stays
// off: on a software renderer it costs several times the frame.
//
// `open` fails (returns false, with SDL's reason in `error()`) when there is no video
// device or no 3.3 core context; nothing is left open then.
#include <string>

struct SDL_Window;

namespace app {

class GlWindow {
public:
    GlWindow() = default;
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    bool open(const std::string& title, int width, int height, bool hidden);
    const std::string& error() const { return error_; }

    void toggleFullScreen();
    void setVsync(bool on);
    void swap();
    // The drawable size in pixels.
    int width() const;
    int height() const;

    SDL_Window* sdl() const { return window_; }
    void* context() const { return context_; }
    // The renderer and version strings, for the log and the benchmark report.
    std::string rendererName() const;

private:
    void close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool fullScreen_ = false;
    std::string error_;
};

}  // namespace app
