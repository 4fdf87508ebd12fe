/*
 * Picks a facial expression when a state starts, leads the face to it in timed stages and plays a
 * voice-over for it. Activate settles the expression and stamps the time, and each update picks
 * the stage from the time passed since. The audio behaviour makes no choice of its own but reads
 * the expression the face behaviour holds.
 */
#include "playset/rigs/behaviours/face_behaviours.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/audio/audio_player.h"
#include "platform/audio/audio_source.h"
#include "platform/core/time.h"
#include "platform/device/random.h"

namespace KavoPlayset::Rigs::Behaviours {

ENGINE_REGISTER(FaceBehaviour, "KavoPlayset.Rigs.Behaviours.FaceBehaviour");
ENGINE_REGISTER(FaceAudioBehaviour, "KavoPlayset.Rigs.Behaviours.FaceAudioBehaviour");

// Past this share of the transition time the transition expression shows; past the whole, the new one.
constexpr float TRANSITION_MIDPOINT = 0.5f;

void FaceBehaviour::Describe(Engine::Schema<FaceBehaviour>& schema) {
    schema.Field("m_Face", &FaceBehaviour::m_Face);
    schema.Field("m_ExpressionMode", &FaceBehaviour::m_ExpressionMode);
    schema.Field("m_IgnoreAudio", &FaceBehaviour::m_IgnoreAudio);
    schema.Field("m_Expressions", &FaceBehaviour::m_Expressions);
}

float FaceBehaviour::TimeSinceActivated() const {
    return Engine::Time::FixedTime() - m_TimeActivated;
}

void FaceBehaviour::Activate() {
    // Without a face the list position does not advance and the time is not stamped.
    if (!m_Face)
        return;
    // An expression already held wins and leaves the list position alone. Activating twice without
    // Deactivate therefore keeps the expression and restarts only its timing.
    std::shared_ptr<FaceExpression> candidate = m_Expression ? m_Expression : GetExpressionFromList();
    if (candidate)
        m_Expression = std::move(candidate);
    m_TimeActivated = Engine::Time::FixedTime();
}

std::shared_ptr<FaceExpression> FaceBehaviour::GetExpressionFromList() {
    int count = static_cast<int>(m_Expressions.size());
    if (count == 0)
        return nullptr;
    int index = m_ExpressionIndex;
    if (m_ExpressionMode == FaceExpressionMode::Random) {
        // A step of 1 to count - 1 never lands on the previous pick.
        int step = count > 1 ? Engine::Random::Range(1, count) : 1;
        // With four entries and a previous pick of 1, the result is 2, 3 or 0. A single entry
        // gives 0.
        index = (index + step) % count;
        m_ExpressionIndex = index;
    }
    // An index set from outside may lie beyond the list.
    index = ((index % count) + count) % count;
    // The wrap above also covers negative indices: -1 in a list of three has become 2.
    std::shared_ptr<FaceExpression> expression = m_Expressions[static_cast<size_t>(index)];
    // Cycle stores the entry to show next, whereas Random has stored the one just picked.
    if (m_ExpressionMode == FaceExpressionMode::Cycle)
        m_ExpressionIndex = (index + 1) % count;
    return expression;
}

// With a transition of 0.4 s, the face's current expression is applied up to 0.2 s, the transition
// one up to 0.4 s and the new one after that.
void FaceBehaviour::UpdateFaceExpression() {
    Rigs::Face* face = m_Face.Get();
    if (!m_Expression || !face)
        return;
    // With no transition time the new expression shows once any time has passed: 0 / 0 compares false.
    float t = TimeSinceActivated() / face->TransitionDuration();
    if (t > 1.0f)
        face->ApplyExpression(m_Expression, m_IgnoreAudio);
    else if (t > TRANSITION_MIDPOINT)
        face->ApplyExpression(face->Transition(), m_IgnoreAudio);
    else
        face->ApplyExpression(face->Expression(), m_IgnoreAudio);
}

void FaceAudioBehaviour::Describe(Engine::Schema<FaceAudioBehaviour>& schema) {
    schema.Field("m_FaceBehaviour", &FaceAudioBehaviour::m_FaceBehaviour);
    DescribeFields(schema);
}

// A missing behaviour, expression, clip, manager or player gives false and leaves the held player
// as it was.
bool FaceAudioBehaviour::StartAudio() {
    Behaviours::FaceBehaviour* faceBehaviour = m_FaceBehaviour.Get();
    const std::shared_ptr<FaceExpression>* expression = faceBehaviour ? &faceBehaviour->Expression() : nullptr;
    if (!expression || !*expression)
        return false;
    AudioClipWithVolume voiceover = (*expression)->GetRandomVoiceover();
    KavoAudio::AudioManager* manager = KavoAudio::AudioManager::Instance();
    if (!voiceover.AudioClip() || !manager)
        return false;
    KavoAudio::AudioPlayer* player = manager->Play(voiceover.AudioClip());
    if (!player)
        return false;
    m_AudioPlayer = player;
    m_PlayerIsPooled = true;
    // Set on every start, whether true or false, so that no earlier loop setting of the player
    // remains.
    player->Source().SetLoop((*expression)->IsLoop());
    return true;
}

}  // namespace KavoPlayset::Rigs::Behaviours
