#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"
#include "pudlet/puppet/puppet_types.h"

namespace Engine {
class Renderer;
}

namespace Pudlet::BabyPuppet {

/// A point on the face sphere that one face part follows. Writing its position keeps it on the sphere.
class FacePartSocket final : public Engine::Component {
public:
    static void Describe(Engine::Schema<FacePartSocket>& schema);

    Hemisphere Side() const { return m_Side; }
    void SetSide(Hemisphere side) { m_Side = side; }
    Engine::Vector3 LocalStartPosition() const { return m_LocalStartPosition; }
    /// The distance of the local position from the sockets node, measured on first use and kept.
    float Radius();

    Engine::Vector2 Position() const;
    Engine::Vector2 LocalPosition() const;
    /// On the sphere while (x, y) lies within the radius; at z = 0 beyond it.
    void SetLocalPosition(Engine::Vector2 position);
    float LocalRotation() const;
    void SetLocalRotation(float degrees);
    float Rotation() const;
    void SetRotation(float degrees);
    Engine::Vector2 LocalScale() const;
    void SetLocalScale(Engine::Vector2 scale);
    /// The shortest turn from the start position's direction to the current one's.
    Engine::Quaternion LocalDisplacementRotation() const;
    Engine::Node& Transform() const { return GetNode(); }

private:
    void OnStart() override;

    Hemisphere m_Side = Hemisphere::Front;
    Engine::Vector3 m_LocalStartPosition{0.0f};
    float m_Radius = -1;  // not yet measured
};

/// One part of the face (an ear, an eye, the mouth...): takes its socket's x and y, turn and scale, and keeps
/// its own depth.
class FacePart final : public Engine::Component {
public:
    static void Describe(Engine::Schema<FacePart>& schema);

    FacePartKey Key() const { return m_Key; }
    void SetKey(FacePartKey key) { m_Key = key; }
    FacePartSocket* Socket() const { return m_Socket.Get(); }
    void SetSocket(FacePartSocket* socket) { m_Socket = socket; }
    /// The first renderer on the part or below it.
    Engine::Renderer* Renderer();
    Engine::Node& Transform() const { return GetNode(); }

    void ApplySocket();
    void ApplySocketPosition();
    void ApplySocketRotation();
    void ApplySocketScale();
    float LocalRotation() const;
    void SetLocalRotation(float degrees);
    float Rotation() const;
    void SetRotation(float degrees);
    Engine::Vector2 LocalScale() const;

private:
    FacePartKey m_Key = FacePartKey::EarLeft;
    Engine::Ref<FacePartSocket> m_Socket;
    Engine::Ref<Engine::Renderer> m_Renderer;
};

}  // namespace Pudlet::BabyPuppet
