/*
 * Owns the SDL video subsystem, one window and its OpenGL context, created in that order by open
 * and torn down in reverse by close. The other calls act on that window, so they need an open that
 * succeeded. A failed step stores its reason and closes whatever was already made.
 */
#include "app/desktop/GlWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

namespace app {

GlWindow::~GlWindow() { close(); }

bool GlWindow::open(const std::string& title, int width, int height, bool hidden) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = std::string("no video device: ") + SDL_GetError();
        return false;
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (hidden) flags |= SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) {
        // The message is copied before close runs, since further SDL calls may replace it.
        error_ = std::string("cannot open a window: ") + SDL_GetError();
        close();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error_ = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        close();
        return false;
    }
    // epoxy counts 3.3 as 33 and asks the current context, which SDL_GL_CreateContext has just
    // set.
    if (epoxy_gl_version() < 33) {
        error_ = "the OpenGL context is older than 3.3";
        close();
        return false;
    }
    return true;
}

void GlWindow::close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    // Cleared handles let close run twice, as it does when open fails and the destructor follows.
    context_ = nullptr;
    window_ = nullptr;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlWindow::toggleFullScreen() {
    fullScreen_ = !fullScreen_;
    SDL_SetWindowFullscreen(window_, fullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void GlWindow::setVsync(bool on) { SDL_GL_SetSwapInterval(on ? 1 : 0); }

void GlWindow::swap() { SDL_GL_SwapWindow(window_); }

int GlWindow::width() const {
    int w = 0, h = 0;
    // On a high-DPI display the drawable can have more pixels than the window has units, so the
    // window size would not do for rendering.
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int GlWindow::height() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

std::string GlWindow::rendererName() const {
    // glGetString gives null when it fails, and a std::string must not be built from null.
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return std::string(renderer ? renderer : "?") + ", OpenGL " + (version ? version : "?");
}

}  // namespace app
