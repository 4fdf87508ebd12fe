#pragma once

#include <memory>
#include <string>

#include "platform/math/types.h"

namespace Engine {

struct DisplayOptions {
    /// Where no screen is (a window nobody sees), no side is made larger than this many points: every point
    /// costs the window's buffers memory, and 16384 a side took gigabytes.
    static constexpr int MAX_OFFSCREEN_SIDE = 4096;

    std::string Title = "Pudlet";
    int Width = 1136;
    int Height = 640;
    bool Fullscreen = false;
    bool Resizable = true;
    bool Hidden = false;  // a window nobody sees, for tests and tools
    int Samples = 4;      // multisampling of the window's own buffer; 0 for none
    // The same on a software rasterizer, where every sample is filled by the processor: 4x there costs about twice
    // the frame time, too much for 60 frames a second (docs/running.md has the figures).
    int SoftwareSamples = 0;
    std::string IconPath;
};

/// The window and its OpenGL ES 3 context. There is at most one.
class Display {
public:
    /// Opens the window, or says in one sentence why it cannot (no display, no OpenGL ES 3). A size larger than
    /// the screen (or, with none, MAX_OFFSCREEN_SIDE) is cut down to it, and that is logged.
    static bool Open(const DisplayOptions& options, std::string* error = nullptr);
    static void Close();
    static bool IsOpen();

    /// Samples per pixel of the window's buffer, as the driver made it: 0 when not multisampled.
    static int Samples();
    /// Whether the processor draws (Mesa's llvmpipe or softpipe) rather than a graphics card.
    static bool IsSoftwareRenderer();

    /// Size of the drawable in pixels.
    static Vector2Int PixelSize();
    static void SetPixelSize(Vector2Int size);
    static void SetFullscreen(bool fullscreen);
    static bool IsMinimized();
    static void Minimize();
    /// Fills the whole window with one colour, for a frame with nothing else to draw.
    static void Clear(Color color);
    /// Shows what was drawn this frame.
    static void Present();
    /// The native window, for the input layer (an SDL_Window*).
    static void* NativeWindow();
};

}  // namespace Engine
