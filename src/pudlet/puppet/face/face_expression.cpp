/*
 * Holds what a face shows and says in one expression: mesh and marker animations by part and
 * phase, and a choice of voices. Lookups take a key as an index and give null where there is
 * nothing, while setters grow the list to fit the key. Assets are decoded on first use, or ahead
 * of time through Load, which goes from the expression down to its parts. Marker curves are fitted
 * on request and cached per key.
 */
#include "pudlet/puppet/face/face_expression.h"

#include "animation/mesh/marker_animation.h"
#include "animation/mesh/mesh_animation.h"
#include "foundation/audio/audio_animation.h"
#include "platform/core/time.h"
#include "platform/device/random.h"

namespace Pudlet::BabyPuppet {

constexpr float MARKER_CURVATURE = 0.5f;

ENGINE_REGISTER(FacePartAnimation, "Pudlet.BabyPuppet.FacePartAnimation");
ENGINE_REGISTER(FaceExpression, "Pudlet.BabyPuppet.FaceExpression");
ENGINE_REGISTER(FaceExpressionCollection, "Pudlet.BabyPuppet.FaceExpressionCollection");

void FacePartAnimation::Describe(Engine::Schema<FacePartAnimation>& schema) {
    schema.Field("MeshAnimations", &FacePartAnimation::MeshAnimations);
    schema.Field("MarkerAnimations", &FacePartAnimation::MarkerAnimations);
}

// The list comes from data and may be shorter than the number of keys, so a key past its end
// counts as having no animation.
KavoMesh::MeshAnimation* FacePartAnimation::GetMeshAnimation(FacePartAnimationKey key) const {
    size_t index = static_cast<size_t>(key);
    return index < MeshAnimations.size() ? MeshAnimations[index].get() : nullptr;
}

const std::shared_ptr<KavoMesh::MeshAnimation>& FacePartAnimation::GetSharedMeshAnimation(
    FacePartAnimationKey key) const {
    // The method returns a reference, so the missing case needs an empty pointer that outlives the
    // call.
    static const std::shared_ptr<KavoMesh::MeshAnimation> NONE;
    size_t index = static_cast<size_t>(key);
    return index < MeshAnimations.size() ? MeshAnimations[index].Get() : NONE;
}

void FacePartAnimation::SetMeshAnimation(FacePartAnimationKey key, std::shared_ptr<KavoMesh::MeshAnimation> animation) {
    size_t index = static_cast<size_t>(key);
    if (MeshAnimations.size() <= index)
        MeshAnimations.resize(index + 1);
    MeshAnimations[index] = std::move(animation);
}

KavoMesh::MarkerAnimation* FacePartAnimation::GetMarkerAnimation(FacePartAnimationKey key) const {
    size_t index = static_cast<size_t>(key);
    return index < MarkerAnimations.size() ? MarkerAnimations[index].get() : nullptr;
}

void FacePartAnimation::SetMarkerAnimation(FacePartAnimationKey key,
                                           std::shared_ptr<KavoMesh::MarkerAnimation> animation) {
    size_t index = static_cast<size_t>(key);
    if (MarkerAnimations.size() <= index)
        MarkerAnimations.resize(index + 1);
    MarkerAnimations[index] = std::move(animation);
    // The cached curve was fitted to the old marker and has to go, or GetMarkerBezier would keep
    // returning it. Pointers it gave out earlier for this key are no longer valid.
    m_MarkerPaths.erase(key);
}

const BezierPath* FacePartAnimation::GetMarkerBezier(FacePartAnimationKey key) {
    auto found = m_MarkerPaths.find(key);
    if (found == m_MarkerPaths.end()) {
        // Stays empty when there is no marker and is cached all the same, so a missing marker is
        // looked up only once until SetMarkerAnimation clears the key.
        std::optional<BezierPath> path;
        if (KavoMesh::MarkerAnimation* marker = GetMarkerAnimation(key)) {
            std::vector<Engine::Vector2> points;
            for (const auto& frame : marker->Frames())
                points.push_back(frame.Position);
            path.emplace();
            path->Interpolate(std::move(points), MARKER_CURVATURE);
        }
        found = m_MarkerPaths.emplace(key, std::move(path)).first;
    }
    // Points into the map, whose entries do not move when other keys are added.
    return found->second ? &*found->second : nullptr;
}

void FacePartAnimation::Load() {
    // The result is dropped on purpose: asking for the asset is what decodes it.
    for (const auto& mesh : MeshAnimations)
        mesh.Get();
    for (const auto& marker : MarkerAnimations)
        marker.Get();
}

void FaceExpression::Describe(Engine::Schema<FaceExpression>& schema) {
    schema.Field("BabyName", &FaceExpression::BabyName);
    schema.Field("MotionMarkerKey", &FaceExpression::MotionMarkerKey);
    schema.Field("PlayDirectly", &FaceExpression::PlayDirectly);
    schema.Field("IsLoop", &FaceExpression::IsLoop);
    schema.Field("SkipOut", &FaceExpression::SkipOut);
    schema.Field("ClampRotation", &FaceExpression::ClampRotation);
    schema.Field("FacePartAnimations", &FaceExpression::FacePartAnimations);
    schema.Field("AudioAnimations", &FaceExpression::AudioAnimations);
}

void FaceExpression::OnLoaded() {
    // Data may list fewer parts than there are keys; every key has its entry.
    if (FacePartAnimations.size() < FACE_PART_COUNT)
        FacePartAnimations.resize(FACE_PART_COUNT);
}

FacePartAnimation* FaceExpression::GetFacePartAnimation(FacePartKey key) {
    size_t index = static_cast<size_t>(key);
    if (index >= FacePartAnimations.size())
        return nullptr;
    FacePartAnimation& entry = FacePartAnimations[index];
    // One mesh is enough for the part to count as present. An entry with markers but no mesh is
    // treated as empty.
    for (const auto& mesh : entry.MeshAnimations)
        if (mesh)
            return &entry;
    return nullptr;
}

void FaceExpression::SetFacePartAnimation(FacePartKey key, FacePartAnimation animation) {
    size_t index = static_cast<size_t>(key);
    if (FacePartAnimations.size() <= index)
        FacePartAnimations.resize(index + 1);
    // Replaces the whole entry, cached curves included, so none is left over from the previous
    // animation.
    FacePartAnimations[index] = std::move(animation);
}

std::shared_ptr<KavoAudio::AudioAnimation> FaceExpression::GetAudioAnimation() const {
    if (AudioAnimations.empty())
        return nullptr;
    // The result is used as an index, so the upper bound has to be exclusive: with three voices
    // the draw is 0, 1 or 2. Each call draws again, so a caller that needs the same voice twice
    // must keep the pointer.
    int index = Engine::Random::Range(0, static_cast<int>(AudioAnimations.size()));
    return AudioAnimations[static_cast<size_t>(index)].Get();
}

float FaceExpression::TimeSinceEnabled() const {
    // Counts from the last OnApply. Before the first one TimeEnabled is 0, and the result is
    // simply the current time.
    return Engine::Time::Now() - TimeEnabled;
}

void FaceExpression::OnApply() {
    TimeEnabled = Engine::Time::Now();
}

void FaceExpression::Load() {
    // Covers meshes and markers but not the marker curves, which are still fitted when first asked
    // for.
    for (FacePartAnimation& part : FacePartAnimations)
        part.Load();
    for (const auto& voice : AudioAnimations)
        voice.Get();
}

}  // namespace Pudlet::BabyPuppet

namespace Pudlet::BabyPuppet {

void FaceExpressionCollection::Describe(Engine::Schema<FaceExpressionCollection>& schema) {
    schema.Field("Values", &FaceExpressionCollection::Values);
}

}  // namespace Pudlet::BabyPuppet
