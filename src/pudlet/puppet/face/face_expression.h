#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/assets/lazy_asset.h"
#include "platform/scene/schema.h"
#include "pudlet/puppet/bezier_path.h"
#include "pudlet/puppet/puppet_types.h"

namespace KavoAudio {
class AudioAnimation;
}
namespace KavoMesh {
class MarkerAnimation;
class MeshAnimation;
}  // namespace KavoMesh

namespace Pudlet::BabyPuppet {

/// One face part's in, loop and out drawings in an expression, each with the socket motion recorded with it. Each
/// is decoded when first asked for: a scene holds every baby's expressions but shows one baby.
struct FacePartAnimation {
    std::vector<Engine::DeferredAsset<KavoMesh::MeshAnimation>> MeshAnimations{3};
    std::vector<Engine::DeferredAsset<KavoMesh::MarkerAnimation>> MarkerAnimations{3};

    static void Describe(Engine::Schema<FacePartAnimation>& schema);

    KavoMesh::MeshAnimation* GetMeshAnimation(FacePartAnimationKey key) const;
    const std::shared_ptr<KavoMesh::MeshAnimation>& GetSharedMeshAnimation(FacePartAnimationKey key) const;
    void SetMeshAnimation(FacePartAnimationKey key, std::shared_ptr<KavoMesh::MeshAnimation> animation);
    KavoMesh::MarkerAnimation* GetMarkerAnimation(FacePartAnimationKey key) const;
    void SetMarkerAnimation(FacePartAnimationKey key, std::shared_ptr<KavoMesh::MarkerAnimation> animation);
    /// The path through the marker's positions, fitted on first request and kept; none without a marker.
    const BezierPath* GetMarkerBezier(FacePartAnimationKey key);
    /// Decodes every drawing and marker now.
    void Load();

private:
    std::map<FacePartAnimationKey, std::optional<BezierPath>> m_MarkerPaths;
};

/// One expression of one baby's face: what each part plays in, loops and plays out, and the voices to go with it.
class FaceExpression final : public Engine::Asset {
public:
    static void Describe(Engine::Schema<FaceExpression>& schema);

    BabyPuppet::BabyName BabyName = BabyPuppet::BabyName::Wubbin;
    FacePartKey MotionMarkerKey = FacePartKey::Nose;
    bool PlayDirectly = false;
    bool IsLoop = false;
    bool SkipOut = false;
    float ClampRotation = 0;  // 0 to 1
    std::vector<FacePartAnimation> FacePartAnimations{FACE_PART_COUNT};
    std::vector<Engine::DeferredAsset<KavoAudio::AudioAnimation>> AudioAnimations;
    float TimeEnabled = 0;  // seconds since start when it last started to play in

    /// None for an empty entry.
    FacePartAnimation* GetFacePartAnimation(FacePartKey key);
    void SetFacePartAnimation(FacePartKey key, FacePartAnimation animation);
    /// One voice drawn at random, or none.
    std::shared_ptr<KavoAudio::AudioAnimation> GetAudioAnimation() const;
    float TimeSinceEnabled() const;
    void OnApply();
    /// Decodes every part's drawings and every voice now, so that showing the expression later decodes nothing.
    void Load();

    void OnLoaded() override;
};

/// A list of expressions, one mood's specials.
struct FaceExpressionCollection {
    std::vector<std::shared_ptr<FaceExpression>> Values;
    static void Describe(Engine::Schema<FaceExpressionCollection>& schema);
};

}  // namespace Pudlet::BabyPuppet
