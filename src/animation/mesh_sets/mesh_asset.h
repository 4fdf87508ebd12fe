#pragma once

#include <memory>

#include "platform/assets/asset.h"
#include "platform/math/types.h"

namespace Engine {
class Mesh;
template <class T>
class Schema;
}  // namespace Engine

namespace KavoEngine {

/// One whole frame of an older mesh animation: its mesh and the content rectangle it was cut from.
class MeshAsset final : public Engine::Asset {
public:
    static void Describe(Engine::Schema<MeshAsset>& schema);

    /// Where the mesh's origin lies in its content rectangle, as fractions of the content size.
    Engine::Vector2 AnchorPoint() const { return m_AnchorPoint; }
    void SetAnchorPoint(Engine::Vector2 anchor) { m_AnchorPoint = anchor; }
    /// World units.
    Engine::Vector2 ContentSize() const { return m_ContentSize; }
    void SetContentSize(Engine::Vector2 size) { m_ContentSize = size; }
    bool IsOpaque() const { return m_IsOpaque; }
    void SetIsOpaque(bool opaque) { m_IsOpaque = opaque; }
    const std::shared_ptr<Engine::Mesh>& GetMesh() const { return m_Mesh; }
    void SetMesh(std::shared_ptr<Engine::Mesh> mesh) { m_Mesh = std::move(mesh); }

    /// The mesh's own box; the all-zero box without a mesh.
    Engine::Bounds Bounds() const;
    /// The content rectangle placed round the mesh's origin, at depth 0.
    Engine::Bounds Crop() const;

    /// What a frame shows: the asset's mesh, or none for a missing asset or one without a mesh.
    static std::shared_ptr<Engine::Mesh> ToMesh(const MeshAsset* asset);

private:
    Engine::Vector2 m_AnchorPoint{0.0f};
    Engine::Vector2 m_ContentSize{0.0f};
    bool m_IsOpaque = false;
    std::shared_ptr<Engine::Mesh> m_Mesh;
};

}  // namespace KavoEngine
