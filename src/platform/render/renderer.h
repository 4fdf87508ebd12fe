#pragma once

#include <memory>
#include <vector>

#include "platform/math/types.h"
#include "platform/render/material_properties.h"
#include "platform/scene/component.h"

namespace Engine {

template <class T>
class Schema;
class Camera;
class Material;
class Mesh;

/// Whether a renderer's mesh throws shadows.
enum class ShadowCasting { Off, On };
/// Whether a renderer takes its light or its reflections from nearby probes.
enum class ProbeBlending { Off, Blend };
/// Which motion a renderer writes motion vectors for.
enum class MotionVectors { CameraOnly, PerObject, Never };

/// Base of components that draw a mesh with materials. Drawing orders renderers by depth, far first, and keeps
/// hierarchy order among equals; each frame it works out which renderers some camera sees and tells the
/// components on their node when that changes.
class Renderer : public Component {
public:
    static void Describe(Schema<Renderer>& schema);

    ~Renderer() override;

    Renderer* AsRenderer() final { return this; }

    /// The mesh to draw this frame, or nullptr.
    virtual const Mesh* DrawnMesh() const = 0;
    /// Where the drawn mesh's coordinates live: the node's frame, unless the renderer builds in another space.
    virtual Matrix4 DrawnMatrix() const;

    /// The first shared material; writing it leaves any instance behind.
    const std::shared_ptr<Material>& SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return m_Materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    /// This renderer's own copy of its material, made on first use, so that changing it touches no other renderer.
    const std::shared_ptr<Material>& GetMaterial();
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }

    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = m_Block; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { m_Block = block; }
    const MaterialPropertyBlock& PropertyBlock() const { return m_Block; }

    // Lighting settings, stored, loaded and cloned for the content that names them; a new renderer starts with all
    // of them on. Drawing is flat and unlit and writes no motion vectors, so none of them changes what is drawn.
    ShadowCasting GetShadowCasting() const { return m_ShadowCasting; }
    void SetShadowCasting(ShadowCasting mode) { m_ShadowCasting = mode; }
    bool ReceiveShadows() const { return m_ReceiveShadows; }
    void SetReceiveShadows(bool receive) { m_ReceiveShadows = receive; }
    ProbeBlending ReflectionProbes() const { return m_ReflectionProbes; }
    void SetReflectionProbes(ProbeBlending mode) { m_ReflectionProbes = mode; }
    ProbeBlending LightProbes() const { return m_LightProbes; }
    void SetLightProbes(ProbeBlending mode) { m_LightProbes = mode; }
    MotionVectors GetMotionVectors() const { return m_MotionVectors; }
    void SetMotionVectors(MotionVectors mode) { m_MotionVectors = mode; }

    /// The world box round the mesh, from the current transform; zero-size at the node without a mesh.
    Bounds WorldBounds() const;
    /// The same box for the drawn matrix, when the caller has it already.
    Bounds WorldBounds(const Matrix4& drawnMatrix) const;
    /// Whether some camera saw it in the last frame's drawing.
    bool IsVisible() const { return m_Visible; }
    /// Whether that camera's layers and view include it now.
    bool IsVisibleTo(const Camera& camera) const;

    /// Called by drawing once a frame with the result of culling.
    void UpdateVisibility(bool visible);
    /// Drawing stamps each renderer a camera saw with the frame's number, so that no set is rebuilt per frame.
    void MarkSeen(uint64_t stamp) { m_SeenStamp = stamp; }
    bool SeenIn(uint64_t stamp) const { return m_SeenStamp == stamp; }

protected:
    void OnDisable() override;

private:
    std::vector<std::shared_ptr<Material>> m_Materials;
    std::shared_ptr<Material> m_Instance;  // what m_Materials[0] was copied from, kept to spot a replacement
    MaterialPropertyBlock m_Block;
    ShadowCasting m_ShadowCasting = ShadowCasting::On;
    bool m_ReceiveShadows = true;
    ProbeBlending m_ReflectionProbes = ProbeBlending::Blend;
    ProbeBlending m_LightProbes = ProbeBlending::Blend;
    MotionVectors m_MotionVectors = MotionVectors::PerObject;
    bool m_Visible = false;
    uint64_t m_SeenStamp = 0;
};

}  // namespace Engine
