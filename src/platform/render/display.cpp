#include "platform/render/display.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

#include "platform/core/log.h"

namespace Engine {
namespace {

// Frames that may be queued behind the one being drawn: a driver that draws on the processor takes each frame's
// commands and vertices into its own memory and, when nothing waits, lets frames pile up behind it (some 300 MB
// under load). Two keep it busy while the next frame is made.
constexpr size_t FRAMES_QUEUED = 2;
constexpr GLuint64 FRAME_WAIT_NANOSECONDS = 1'000'000'000;  // a frame that takes longer is given up on

SDL_Window* s_Window = nullptr;
SDL_GLContext s_Context = nullptr;
std::array<GLsync, FRAMES_QUEUED> s_Frames{};  // fenced at the end of the frames shown last, oldest first

/// Waits until the oldest queued frame has been drawn, then fences the one just shown.
void PaceDriver() {
    if (GLsync oldest = s_Frames.front()) {
        glClientWaitSync(oldest, GL_SYNC_FLUSH_COMMANDS_BIT, FRAME_WAIT_NANOSECONDS);
        glDeleteSync(oldest);
    }
    std::rotate(s_Frames.begin(), s_Frames.begin() + 1, s_Frames.end());
    s_Frames.back() = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

void ForgetFrames() {
    for (GLsync& frame : s_Frames) {
        if (frame && s_Context)
            glDeleteSync(frame);
        frame = nullptr;
    }
}

bool Fail(std::string* error, std::string text) {
    if (error)
        *error = std::move(text);
    return false;
}

bool TryCreate(const DisplayOptions& options, int samples) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.Resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    if (options.Fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Hidden and untitled until Open has settled on this window: one it makes again is never seen nor found.
    flags |= SDL_WINDOW_HIDDEN;
    s_Window =
        SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.Width, options.Height, flags);
    if (!s_Window)
        return false;
    s_Context = SDL_GL_CreateContext(s_Window);
    if (!s_Context) {
        SDL_DestroyWindow(s_Window);
        s_Window = nullptr;
        return false;
    }
    return true;
}

void Destroy() {
    ForgetFrames();
    if (s_Context)
        SDL_GL_DeleteContext(s_Context);
    if (s_Window)
        SDL_DestroyWindow(s_Window);
    s_Context = nullptr;
    s_Window = nullptr;
}

/// Mesa's own switch that makes the processor draw: it foretells a software renderer before any window exists.
bool SoftwareForced() {
    const char* value = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    std::string_view forced = value ? value : "";
    return forced == "1" || forced == "true" || forced == "yes";
}

/// The size cut down to what the display can show: its screen where there is one, a fixed cap where there is none.
DisplayOptions WithinDisplay(DisplayOptions options, bool offscreen) {
    int maxWidth = DisplayOptions::MAX_OFFSCREEN_SIDE;
    int maxHeight = DisplayOptions::MAX_OFFSCREEN_SIDE;
    SDL_DisplayMode mode{};
    if (!offscreen && SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0) {
        maxWidth = mode.w;
        maxHeight = mode.h;
    }
    int width = std::min(options.Width, maxWidth);
    int height = std::min(options.Height, maxHeight);
    if (width != options.Width || height != options.Height)
        Log::Warning("Display: a window of {} x {} is more than this display can make; it is {} x {}.", options.Width,
                     options.Height, width, height);
    options.Width = width;
    options.Height = height;
    return options;
}

/// Some drivers refuse a multisampled window: then it falls back to none rather than fail.
bool Create(const DisplayOptions& options, int samples) {
    return TryCreate(options, samples) || (samples > 0 && TryCreate(options, 0));
}

}  // namespace

bool Display::Open(const DisplayOptions& requested, std::string* error) {
    if (s_Window)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return Fail(error, std::string("No display is available (") + SDL_GetError() + ").");
    // SDL falls back to drawing nowhere when it finds no screen; only tests and tools ask for that, by name.
    std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return Fail(error, "No display is available (neither DISPLAY nor WAYLAND_DISPLAY is set).");
    }
    const DisplayOptions options = WithinDisplay(requested, driver == "offscreen" || driver == "dummy");
    if (!Create(options, SoftwareForced() ? options.SoftwareSamples : options.Samples))
        return Fail(error, std::string("OpenGL ES 3 is not available on this display (") + SDL_GetError() + ").");
    SDL_GL_MakeCurrent(s_Window, s_Context);
    // Which renderer draws is known for sure only once a context exists: on a software one that was not foretold, the
    // window is made again (some 50 ms).
    if (IsSoftwareRenderer() && Samples() != options.SoftwareSamples) {
        Destroy();
        if (!Create(options, options.SoftwareSamples))
            return Fail(error, std::string("OpenGL ES 3 is not available on this display (") + SDL_GetError() + ").");
        SDL_GL_MakeCurrent(s_Window, s_Context);
    }
    SDL_SetWindowTitle(s_Window, options.Title.c_str());
    if (!options.Hidden)
        SDL_ShowWindow(s_Window);
    SDL_GL_SetSwapInterval(0);  // the frame loop paces itself
    if (!options.IconPath.empty()) {
        if (SDL_Surface* icon = SDL_LoadBMP(options.IconPath.c_str())) {
            SDL_SetWindowIcon(s_Window, icon);
            SDL_FreeSurface(icon);
        }
    }
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    Log::Info("Display: {} ({}), {} samples a pixel", version ? version : "unknown",
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)), Samples());
    return true;
}

void Display::Close() {
    Destroy();
}

int Display::Samples() {
    if (!s_Context)
        return 0;
    GLint samples = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_SAMPLES, &samples);
    return samples;
}

bool Display::IsSoftwareRenderer() {
    if (!s_Context)
        return false;
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    std::string_view name = renderer ? renderer : "";
    return name.find("llvmpipe") != std::string_view::npos || name.find("softpipe") != std::string_view::npos;
}

bool Display::IsOpen() {
    return s_Window != nullptr;
}

Vector2Int Display::PixelSize() {
    int width = 0;
    int height = 0;
    if (s_Window)
        SDL_GL_GetDrawableSize(s_Window, &width, &height);
    return {width, height};
}

void Display::SetPixelSize(Vector2Int size) {
    if (s_Window)
        SDL_SetWindowSize(s_Window, size.x, size.y);
}

void Display::SetFullscreen(bool fullscreen) {
    if (s_Window)
        SDL_SetWindowFullscreen(s_Window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Display::IsMinimized() {
    return s_Window && (SDL_GetWindowFlags(s_Window) & SDL_WINDOW_MINIMIZED);
}

void Display::Minimize() {
    if (s_Window)
        SDL_MinimizeWindow(s_Window);
}

void Display::Clear(Color color) {
    if (!s_Window)
        return;
    glClearColor(color.r, color.g, color.b, color.a);
    glClearDepthf(1.0f);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Display::Present() {
    if (!s_Window)
        return;
    // Swapping a window nobody sees (the offscreen driver's) is no flush: without one, the frames' streamed
    // vertices pile up in the driver and memory grows by the second.
    glFlush();
    SDL_GL_SwapWindow(s_Window);
    PaceDriver();
}

void* Display::NativeWindow() {
    return s_Window;
}

}  // namespace Engine
