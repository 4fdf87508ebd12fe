#pragma once

struct ImDrawData;

namespace Engine {

/// Draws the GUI's triangle lists into the window with one shader, the font texture and scissor rectangles.
class GuiRenderer {
public:
    static void Draw(const ImDrawData& data);
};

}  // namespace Engine
