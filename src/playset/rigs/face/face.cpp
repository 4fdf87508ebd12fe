/*
 * Shows expressions by swapping the meshes of a face's parts, and moves the pupils separately.
 * Applying an expression draws a voice-over, gives each part the mesh stored under its key and
 * records the time, except for the transition expression. Parts and eyes are searched for once, on
 * first need, and then kept. An eye works out its pupil's range from the bounds of the meshes
 * shown at that moment, so an expression with another eye shape changes the range at the next look
 * update.
 */
#include "playset/rigs/face/face.h"

#include <algorithm>

#include "foundation/audio/audio_manager.h"
#include "foundation/audio/audio_player.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/device/random.h"
#include "platform/math/math.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"

namespace KavoPlayset::Rigs {

ENGINE_REGISTER(AudioClipWithVolume, "KavoPlayset.Rigs.AudioClipWithVolume");
ENGINE_REGISTER(FaceExpression, "KavoPlayset.Rigs.FaceExpression");
ENGINE_REGISTER(FacePart, "KavoPlayset.Rigs.FacePart");
ENGINE_REGISTER(Eye, "KavoPlayset.Rigs.Eye");
ENGINE_REGISTER(Face, "KavoPlayset.Rigs.Face");

void AudioClipWithVolume::Describe(Engine::Schema<AudioClipWithVolume>& schema) {
    schema.Field("m_Audio", &AudioClipWithVolume::m_Audio);
    schema.Field("m_Volume", &AudioClipWithVolume::m_Volume);
    schema.Field("m_HasEverBeenSerialized", &AudioClipWithVolume::m_HasEverBeenSerialized);
}

void AudioClipWithVolume::SetVolume(float volume) {
    m_Volume = Engine::Math::Clamp01(volume);
}

// Storing an entry sets the flag through OnBeforeSerialize, so a volume of 0 that was really
// stored stays 0.
void AudioClipWithVolume::OnAfterDeserialize() {
    // An entry added by hand and never stored yet starts at full volume.
    if (!m_HasEverBeenSerialized)
        m_Volume = 1.0f;
}

void FaceExpression::Describe(Engine::Schema<FaceExpression>& schema) {
    schema.Field("m_IsLoop", &FaceExpression::m_IsLoop);
    schema.Field("m_Voiceovers", &FaceExpression::m_Voiceovers);
    schema.Field("m_Meshes", &FaceExpression::m_Meshes);
}

// Starts with one empty slot per key, so that a key can serve directly as an index.
FaceExpression::FaceExpression() : m_Meshes(FACE_PART_KEY_COUNT) {}

void FaceExpression::OnLoaded() {
    for (AudioClipWithVolume& voiceover : m_Voiceovers)
        voiceover.OnAfterDeserialize();
    // Stored data may hold fewer slots than there are keys; the missing ones are empty.
    if (m_Meshes.size() < FACE_PART_KEY_COUNT)
        m_Meshes.resize(FACE_PART_KEY_COUNT);
}

const std::shared_ptr<Engine::Mesh>& FaceExpression::GetMesh(FacePartKey key) const {
    // The method returns a reference, so a key without a slot needs an empty pointer that outlives
    // the call.
    static const std::shared_ptr<Engine::Mesh> none;
    size_t index = static_cast<size_t>(key);
    return index < m_Meshes.size() ? m_Meshes[index] : none;
}

void FaceExpression::SetMesh(FacePartKey key, std::shared_ptr<Engine::Mesh> mesh) {
    size_t index = static_cast<size_t>(key);
    if (m_Meshes.size() <= index)
        m_Meshes.resize(index + 1);
    m_Meshes[index] = std::move(mesh);
}

AudioClipWithVolume FaceExpression::GetRandomVoiceover() const {
    if (m_Voiceovers.empty())
        return {};
    // Relies on Range leaving out its upper bound: with three entries the index is 0, 1 or 2.
    return m_Voiceovers[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(m_Voiceovers.size())))];
}

void FacePart::Describe(Engine::Schema<FacePart>& schema) {
    schema.Field("m_Key", &FacePart::m_Key);
}

Engine::MeshRenderer* FacePart::MeshFilter() {
    return Engine::CachedInChildren(m_MeshFilter, GetNode());
}

std::shared_ptr<Engine::Mesh> FacePart::Mesh() {
    Engine::MeshRenderer* filter = MeshFilter();
    return filter ? filter->GetMesh() : nullptr;
}

void FacePart::SetMesh(std::shared_ptr<Engine::Mesh> mesh) {
    if (Engine::MeshRenderer* filter = MeshFilter())
        filter->SetMesh(std::move(mesh));
}

Engine::Bounds FacePart::MeshBounds() {
    std::shared_ptr<Engine::Mesh> mesh = Mesh();
    return mesh ? mesh->GetBounds() : Engine::Bounds{};
}

Engine::Vector2 FacePart::LocalPosition() const {
    return Engine::Vector2(GetNode().LocalPosition());
}

void FacePart::SetLocalPosition(Engine::Vector2 position) {
    GetNode().SetLocalPosition({position.x, position.y, GetNode().LocalPosition().z});
}

void Eye::Describe(Engine::Schema<Eye>& schema) {
    schema.Field("m_Shape", &Eye::m_Shape);
    schema.Field("m_Pupil", &Eye::m_Pupil);
    schema.Field("m_PupilResponse", &Eye::m_PupilResponse);
}

void Eye::SetShapeMesh(std::shared_ptr<Engine::Mesh> mesh) {
    if (FacePart* shape = m_Shape.Get())
        shape->SetMesh(std::move(mesh));
}

Engine::Vector2 Eye::CalculateTargetPupilOffset(Engine::Vector2 lookVector) {
    FacePart* shape = m_Shape.Get();
    FacePart* pupil = m_Pupil.Get();
    if (!shape || !pupil)
        return Engine::Vector2(0.0f);
    // Only the parent's turn is undone: the look vector is a direction, not a place.
    Engine::Vector2 d = lookVector;
    // Turns the look vector into the parent's frame, where the pupil's local position is measured.
    // Under a parent turned by +90 degrees, a look along (1, 0) becomes (0, -1).
    if (Engine::Node* parent = pupil->GetNode().Parent())
        d = Engine::Vector2(glm::inverse(parent->Rotation()) * Engine::Vector3(lookVector, 0.0f));
    Engine::Bounds s = shape->MeshBounds();
    Engine::Bounds p = pupil->MeshBounds();
    // The range is what is left of the shape's half-width once the pupil's is taken off. With
    // half-widths of 0.5 and 0.2 the pupil moves up to 0.3, where its edge just meets the shape's
    // edge.
    float across = s.Extents.x - p.Extents.x;
    // The pupil's half-width stands for its size both ways, so a tall shape keeps a round pupil inside.
    float upDown = std::max(0.0f, s.Extents.y - p.Extents.x);
    return {s.Center.x + across * d.x, s.Center.y + upDown * d.y};
}

void Eye::ApplyLookVector(Engine::Vector2 lookVector) {
    FacePart* pupil = m_Pupil.Get();
    // Tested before the target is asked for, because a missing shape would give a zero offset and
    // draw the pupil toward its parent's origin.
    if (!pupil || !m_Shape)
        return;
    Engine::Vector2 target = CalculateTargetPupilOffset(lookVector);
    Engine::Vector2 current = pupil->LocalPosition();
    // Covers a fixed share of the remaining distance at each call, so the pupil slows as it nears
    // the target. With a response of 0.25 and a target 0.3 away it moves 0.075, then about 0.056.
    // A response of 1 jumps there at once, and calling more often makes the pupil faster.
    pupil->SetLocalPosition(current + m_PupilResponse * (target - current));
}

void Face::Describe(Engine::Schema<Face>& schema) {
    schema.Field("m_Transition", &Face::m_Transition);
    schema.Field("m_TransitionDuration", &Face::m_TransitionDuration);
}

float Face::TimeSinceExpressionChange() const {
    return Engine::Time::Now() - m_ExpressionTimestamp;
}

const std::vector<Engine::Ref<FacePart>>& Face::Parts() {
    // A flag, not a test for empty lists, so a face without parts isn't searched again at each
    // call. Parts added after the first search aren't picked up.
    if (!m_Collected) {
        for (FacePart* part : GetNode().GetComponentsInChildren<FacePart>())
            m_Parts.emplace_back(part);
        for (Rigs::Eye* eye : GetNode().GetComponentsInChildren<Rigs::Eye>())
            m_Eyes.emplace_back(eye);
        m_Collected = true;
    }
    return m_Parts;
}

const std::vector<Engine::Ref<Rigs::Eye>>& Face::Eyes() {
    // Called for its side effect: the one search fills both lists.
    Parts();
    return m_Eyes;
}

Engine::Vector2 Face::Position() const {
    return Engine::Vector2(GetNode().Position());
}

void Face::ApplyExpression(const std::shared_ptr<FaceExpression>& expression, bool skipAudio) {
    // Compares identity, not content. Before a first expression is set, a null one matches here
    // too and returns without the warning below.
    if (expression == m_Expression)
        return;
    if (!expression) {
        Engine::Log::Write(Engine::LogType::Warning, this,
                           "Attempt to apply a null FaceExpression was made on Face {0}", {GetNode().Name()});
        return;
    }
    if (!skipAudio) {
        // Held in a local because each call draws anew, and the clip and its volume must come from
        // the same entry.
        AudioClipWithVolume voiceover = expression->GetRandomVoiceover();
        KavoAudio::AudioManager* manager = KavoAudio::AudioManager::Instance();
        // Without a clip or a manager the change is silent, but the meshes are still swapped.
        if (voiceover.AudioClip() && manager)
            if (KavoAudio::AudioPlayer* player = manager->Play(voiceover.AudioClip()))
                player->SetVolume(voiceover.Volume());
    }
    // A key with an empty slot passes null on to the part, so the previous expression's mesh isn't
    // kept there.
    for (const Engine::Ref<FacePart>& part : Parts())
        if (FacePart* live = part.Get())
            live->SetMesh(expression->GetMesh(live->Key()));
    // The transition leaves the timestamp alone, so TimeSinceExpressionChange keeps counting from
    // the last real expression while the transition shows.
    if (expression != m_Transition)
        m_ExpressionTimestamp = Engine::Time::Now();
    m_Expression = expression;
}

}  // namespace KavoPlayset::Rigs
