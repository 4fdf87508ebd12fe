#pragma once

#include <memory>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"

namespace Engine {
class Mesh;
class MeshRenderer;
}  // namespace Engine

namespace KavoPlayset::Rigs {

/// What a labelled rig part is.
enum class BodyPartKey { Torso = 0, Skull = 1, Leg = 2, Arm = 3, Ear = 4, Tail = 5 };

/// A labelled holder of a rig part's mesh, for content that names its rig's parts.
class BodyPart final : public Engine::Component {
public:
    static void Describe(Engine::Schema<BodyPart>& schema);

    BodyPartKey Key() const { return m_Key; }
    void SetKey(BodyPartKey key) { m_Key = key; }
    /// The mesh of the first mesh renderer on this node or below, or none.
    std::shared_ptr<Engine::Mesh> GetMesh();
    void SetMesh(std::shared_ptr<Engine::Mesh> mesh);
    /// The mesh's bounds; an empty box at the origin without a mesh.
    Engine::Bounds MeshBounds();
    /// The node's local x, y; setting keeps z.
    Engine::Vector2 LocalPosition() const;
    void SetLocalPosition(Engine::Vector2 position);
    Engine::Node& Transform() const { return GetNode(); }

private:
    Engine::MeshRenderer* GetMeshRenderer();

    BodyPartKey m_Key = BodyPartKey::Torso;
    Engine::Ref<Engine::MeshRenderer> m_MeshRenderer;
};

}  // namespace KavoPlayset::Rigs
