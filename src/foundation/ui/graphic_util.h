#pragma once

#include <vector>

#include "platform/math/types.h"
#include "platform/ui/vertex_helper.h"

namespace KavoUI {

enum class FillType { None = 0, Fill = 1 };
enum class OutlineType { None = 0, Outer = 1, Inner = 2 };
enum class EdgeType { Top = 0, Left = 1, Bottom = 2, Right = 3 };

/// Tessellates the UI's solid shapes and outline bands into whole triangles, three vertices each.
namespace GraphicUtil {

/// A rectangle whose diagonal is under one unit.
bool IsEmpty(const Engine::Rect& rect);
void AddRectFill(std::vector<Engine::UIVertex>& verts, const Engine::Rect& rect, const Engine::Color& color,
                 FillType fillType);
/// A fan from the centre of the inscribed ellipse, in 6-degree steps from offset over length degrees.
void AddEllipseFill(std::vector<Engine::UIVertex>& verts, const Engine::Rect& rect, const Engine::Color& color,
                    FillType fillType, int offset, int length);
/// A band along one edge, outside it or inside it; corners are not covered.
void AddRectOutline(std::vector<Engine::UIVertex>& verts, const Engine::Rect& rect, const Engine::Color& color,
                    int size, OutlineType outlineType, EdgeType edgeType);
void AddEllipseOutline(std::vector<Engine::UIVertex>& verts, const Engine::Rect& rect, const Engine::Color& color,
                       int size, OutlineType outlineType, int offset, int length);

}  // namespace GraphicUtil
}  // namespace KavoUI
