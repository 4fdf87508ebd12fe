#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"

namespace Engine {
class AudioClip;
class Mesh;
class MeshRenderer;
}  // namespace Engine

namespace KavoPlayset::Rigs {

/// The kinds of face part; an expression holds one mesh for each.
enum class FacePartKey : int { Eye = 0, Pupil = 1, Mouth = 2 };
constexpr size_t FACE_PART_KEY_COUNT = 3;

/// A voice-over and how loud it plays. An entry that was never stored before plays at full volume.
struct AudioClipWithVolume {
    static void Describe(Engine::Schema<AudioClipWithVolume>& schema);

    const std::shared_ptr<Engine::AudioClip>& AudioClip() const { return m_Audio; }
    void SetAudioClip(std::shared_ptr<Engine::AudioClip> clip) { m_Audio = std::move(clip); }
    float Volume() const { return m_Volume; }
    /// Clamped to 0..1.
    void SetVolume(float volume);

    void OnBeforeSerialize() { m_HasEverBeenSerialized = true; }
    void OnAfterDeserialize();

    std::shared_ptr<Engine::AudioClip> m_Audio;
    float m_Volume = 0;  // 0..1
    bool m_HasEverBeenSerialized = false;
};

/// One look of a creature's face: a mesh for every kind of face part, and voice-overs of which one may sound.
class FaceExpression final : public Engine::Asset {
public:
    static void Describe(Engine::Schema<FaceExpression>& schema);

    FaceExpression();

    bool IsLoop() const { return m_IsLoop; }
    void SetIsLoop(bool loop) { m_IsLoop = loop; }
    /// None for an empty slot.
    const std::shared_ptr<Engine::Mesh>& GetMesh(FacePartKey key) const;
    void SetMesh(FacePartKey key, std::shared_ptr<Engine::Mesh> mesh);
    std::vector<AudioClipWithVolume>& Voiceovers() { return m_Voiceovers; }
    /// One entry at random; an empty voice-over (no clip, volume 0) when there is none.
    AudioClipWithVolume GetRandomVoiceover() const;
    /// A new draw at every read.
    AudioClipWithVolume Audio() const { return GetRandomVoiceover(); }

    void OnLoaded() override;

private:
    bool m_IsLoop = false;  // a voice-over played by the face audio behaviour loops
    std::vector<AudioClipWithVolume> m_Voiceovers;
    std::vector<std::shared_ptr<Engine::Mesh>> m_Meshes;  // one per key, indexed by it
};

/// One flat mesh of a face: an eye shape, a pupil or a mouth.
class FacePart final : public Engine::Component {
public:
    static void Describe(Engine::Schema<FacePart>& schema);

    FacePartKey Key() const { return m_Key; }
    void SetKey(FacePartKey key) { m_Key = key; }
    /// The first mesh renderer on the part or its active descendants, kept once found.
    Engine::MeshRenderer* MeshFilter();
    std::shared_ptr<Engine::Mesh> Mesh();
    void SetMesh(std::shared_ptr<Engine::Mesh> mesh);
    /// The mesh's bounds in its own space; all zero without a mesh.
    Engine::Bounds MeshBounds();
    Engine::Node& Transform() const { return GetNode(); }
    Engine::Vector2 LocalPosition() const;
    /// Keeps the local z.
    void SetLocalPosition(Engine::Vector2 position);

private:
    FacePartKey m_Key = FacePartKey::Eye;
    Engine::Ref<Engine::MeshRenderer> m_MeshFilter;
};

/// An eye shape with a pupil that moves inside it toward what the creature looks at.
class Eye final : public Engine::Component {
public:
    static void Describe(Engine::Schema<Eye>& schema);

    FacePart* Shape() const { return m_Shape.Get(); }
    void SetShape(FacePart* shape) { m_Shape = shape; }
    FacePart* Pupil() const { return m_Pupil.Get(); }
    void SetPupil(FacePart* pupil) { m_Pupil = pupil; }
    float PupilResponse() const { return m_PupilResponse; }
    void SetPupilResponse(float response) { m_PupilResponse = response; }
    void SetShapeMesh(std::shared_ptr<Engine::Mesh> mesh);

    /// Where the pupil should sit for a look vector of length up to 1, in the pupil's parent's frame.
    Engine::Vector2 CalculateTargetPupilOffset(Engine::Vector2 lookVector);
    /// Moves the pupil its response's share of the way to that place.
    void ApplyLookVector(Engine::Vector2 lookVector);

private:
    Engine::Ref<FacePart> m_Shape;
    Engine::Ref<FacePart> m_Pupil;
    float m_PupilResponse = 0;  // 0..1 of the remaining distance moved per update
};

/// Marks components that hold a reference to a face; nothing asks for it at run time.
class ISerializeFace {
public:
    virtual ~ISerializeFace() = default;
};

/// A creature's face: shows one expression on all its parts at once, with a transition expression between two.
class Face final : public Engine::Component {
public:
    static void Describe(Engine::Schema<Face>& schema);

    const std::shared_ptr<FaceExpression>& Transition() const { return m_Transition; }
    void SetTransition(std::shared_ptr<FaceExpression> expression) { m_Transition = std::move(expression); }
    float TransitionDuration() const { return m_TransitionDuration; }
    void SetTransitionDuration(float seconds) { m_TransitionDuration = seconds; }
    /// The expression shown now; none at start.
    const std::shared_ptr<FaceExpression>& Expression() const { return m_Expression; }
    void SetExpression(std::shared_ptr<FaceExpression> expression) { m_Expression = std::move(expression); }
    /// Frame time of the latest change to an expression other than the transition.
    float ExpressionTimestamp() const { return m_ExpressionTimestamp; }
    void SetExpressionTimestamp(float seconds) { m_ExpressionTimestamp = seconds; }
    float TimeSinceExpressionChange() const;
    /// Every face part and eye on the face and its active descendants, in hierarchy order, collected once.
    const std::vector<Engine::Ref<FacePart>>& Parts();
    const std::vector<Engine::Ref<Rigs::Eye>>& Eyes();
    Engine::Vector2 Position() const;
    Engine::Node& Transform() const { return GetNode(); }

    /// Swaps every part's mesh for the expression's, with one of its voice-overs unless skipAudio. The expression
    /// shown now is ignored; none is refused with a warning.
    void ApplyExpression(const std::shared_ptr<FaceExpression>& expression, bool skipAudio);

private:
    std::shared_ptr<FaceExpression> m_Transition;
    float m_TransitionDuration = 0;  // seconds, 0..1
    std::shared_ptr<FaceExpression> m_Expression;
    float m_ExpressionTimestamp = 0;  // seconds of frame time
    std::vector<Engine::Ref<FacePart>> m_Parts;
    std::vector<Engine::Ref<Rigs::Eye>> m_Eyes;
    bool m_Collected = false;
};

}  // namespace KavoPlayset::Rigs

ENGINE_ENUM(KavoPlayset::Rigs::FacePartKey, {{"Eye", KavoPlayset::Rigs::FacePartKey::Eye},
                                             {"Pupil", KavoPlayset::Rigs::FacePartKey::Pupil},
                                             {"Mouth", KavoPlayset::Rigs::FacePartKey::Mouth}});
