#pragma once

#include "platform/math/types.h"

namespace Engine {
class Node;
class Renderer;
}  // namespace Engine

namespace KavoUtils::RendererExtensions {

/// The world box of a drawn object; an empty box sits at the object's position rather than wherever the
/// mesh's origin happened to be.
Engine::Bounds GetBounds(const Engine::Renderer& renderer);

/// The x and y ranges covered by the renderers on a node and its active descendants, each renderer taken by
/// GetBounds. Returns false, leaving min and max alone, when there is no renderer.
bool RendererRangeXY(const Engine::Node& node, Engine::Vector2& min, Engine::Vector2& max);

}  // namespace KavoUtils::RendererExtensions
