#pragma once

#include "platform/math/types.h"
#include "platform/render/material_properties.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"

namespace Engine {
class MeshRenderer;
class Node;
}  // namespace Engine

namespace KavoPlayset::Core {
class Moveable;
}

namespace KavoPlayset::Effects::Bendy {

/// A mesh that its material bends: feeds the bend, in degrees per unit of local height, to the material's
/// "_Bend" through the renderer's property block.
class BendyMesh : public Engine::Component {
public:
    static void Describe(Engine::Schema<BendyMesh>& schema);

    float BendAmount() const { return m_BendAmount; }
    /// Stores and applies a bend that differs from the stored one.
    void SetBendAmount(float amount);
    Engine::MeshRenderer* GetRenderer() const { return m_Renderer.Get(); }
    void SetRenderer(Engine::MeshRenderer* renderer) { m_Renderer = renderer; }
    Engine::Node& Transform() const { return GetNode(); }
    int BendPropertyID() const { return m_BendPropertyID; }
    void SetBendPropertyID(int id) { m_BendPropertyID = id; }
    /// The renderer is set and its shared material has "_Bend".
    bool IsEnabled() const;
    const Engine::MaterialPropertyBlock& GetMaterialPropertyBlock();

    void ApplyBend(float amount);

private:
    void OnWake() override;

    Engine::Ref<Engine::MeshRenderer> m_Renderer;
    float m_BendAmount = 0.0f;  // degrees per unit of local height
    Engine::MaterialPropertyBlock m_MaterialPropertyBlock;
    bool m_HasPropertyBlock = false;
    int m_BendPropertyID = -1;
};

/// Bends single points as the bendy mesh's material bends its vertices, so that other objects can stay on it.
class BendyDock : public Engine::Component {
public:
    static void Describe(Engine::Schema<BendyDock>& schema);

    /// The bendy mesh on this object, kept once found.
    Bendy::BendyMesh* GetBendyMesh();
    Engine::Node& Transform() const { return GetNode(); }

    /// From the dock's unbent local frame to the world: each point turned about the origin by its height
    /// times the bend.
    Engine::Vector2 TransformPoint(Engine::Vector2 localPoint);
    Engine::Vector2 InverseTransformPoint(Engine::Vector2 worldPoint);
    Engine::Quaternion GetRotationAt(Engine::Vector2 localPoint);
    Engine::Quaternion GetInverseRotationAt(Engine::Vector2 localPoint);

    /// Tells the anchors that the bend changed.
    void UpdateDock();
    void NotifyDidUpdate();

    Engine::Event<BendyDock&> OnDidUpdate;

private:
    float Bend();

    Engine::Ref<Bendy::BendyMesh> m_BendyMesh;
};

/// Keeps an object on a bent mesh, turning and scaling it along with the bend as far as it is told to.
class BendyAnchor : public Engine::Component {
public:
    static void Describe(Engine::Schema<BendyAnchor>& schema);

    BendyDock* Dock() const { return m_Dock.Get(); }
    void SetDock(BendyDock* dock) { m_Dock = dock; }
    void SetTracking(float rotation, float scale);
    /// The object's place in the dock's unbent frame, and its rotation and scale then.
    Engine::Vector2 AnchorPoint() const { return m_AnchorPoint; }
    void SetAnchorPoint(Engine::Vector2 point) { m_AnchorPoint = point; }
    Engine::Quaternion AnchorRotation() const { return m_AnchorRotation; }
    void SetAnchorRotation(const Engine::Quaternion& rotation) { m_AnchorRotation = rotation; }
    Engine::Vector3 AnchorScale() const { return m_AnchorScale; }
    void SetAnchorScale(const Engine::Vector3& scale) { m_AnchorScale = scale; }

    /// The moveable on this object, kept once found.
    Core::Moveable* GetMoveable();
    Engine::Vector2 Position();
    Engine::Quaternion Rotation();
    void SetRotation(const Engine::Quaternion& rotation);
    Engine::Vector3 Scale();
    void SetScale(const Engine::Vector3& scale);

    void ApplyAnchor();
    void RefreshAnchorPoint();
    /// How the bend turns a small outward step from the dock's origin through the point.
    Engine::Quaternion CalculateDockRotationAt(Engine::Vector2 localPoint);

    Engine::Event<BendyAnchor&> OnDidApplyAnchor;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDockUpdated(BendyDock& dock);

    Engine::Ref<BendyDock> m_Dock;
    float m_RotationTracking = 0.0f;  // 0..1, share of the bend's turn taken
    float m_ScaleTracking = 0.0f;     // 0..1, how far the scale moves toward the dock's
    Engine::Vector2 m_AnchorPoint{0.0f};
    Engine::Quaternion m_AnchorRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Engine::Vector3 m_AnchorScale{1.0f};
    Engine::Ref<Core::Moveable> m_Moveable;
    Engine::Ref<BendyDock> m_Listened;
    Engine::Connection m_Connection;
};

}  // namespace KavoPlayset::Effects::Bendy
