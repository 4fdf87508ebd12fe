/*
 * Finds the baby's components below its node on demand, caches them and runs their updates in one
 * fixed order. Activities steer it through the mood, the panic level, the target and named or
 * typed behaviours, which are passed on to the body and face registries. Mood changes made through
 * the methods end in SetMood, which keeps the value in range. Observers are held by weak-style
 * references that are checked for life before a call. A missing component makes its getter return
 * null, and the callers here then skip that work.
 */
#include "pudlet/puppet/puppet.h"

#include <algorithm>
#include <cmath>

#include "devtools/dev_ui.h"
#include "foundation/math/math_util.h"
#include "platform/core/format.h"
#include "platform/device/device.h"
#include "platform/device/random.h"
#include "platform/gui/gui.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "pudlet/puppet/body_animator.h"
#include "pudlet/puppet/body_part.h"
#include "pudlet/puppet/face/face.h"
#include "pudlet/puppet/face/face_animator.h"
#include "pudlet/puppet/face/face_expression.h"
#include "pudlet/puppet/face/look_controller.h"
#include "pudlet/puppet/pull_body_part_controller.h"
#include "pudlet/puppet/pull_controller.h"
#include "pudlet/puppet/pull_torso_controller.h"
#include "pudlet/puppet/puppet_behaviour_controller.h"
#include "pudlet/puppet/torso.h"

namespace Pudlet::BabyPuppet {

constexpr float DEBUG_WIDTH = 350;
constexpr float DEBUG_HEIGHT = 100;

ENGINE_REGISTER(Puppet, "Pudlet.BabyPuppet.Puppet");

void Puppet::Describe(Engine::Schema<Puppet>& schema) {
    schema.Field("ShowDebug", &Puppet::ShowDebug);
    schema.Field("Mood", &Puppet::Mood);
    schema.Field("PanicLevel", &Puppet::PanicLevel);
    schema.Field("TargetDistanceLimit", &Puppet::TargetDistanceLimit);
    schema.Field("BodyBehaviours", &Puppet::m_BodyBehaviours);
    schema.Field("FaceBehaviours", &Puppet::m_FaceBehaviours);
    schema.Field("Target", &Puppet::m_Target);
}

BodyAnimator* Puppet::GetBodyAnimator() {
    return CachedInChildren(m_BodyAnimator, GetNode());
}

FaceAnimator* Puppet::GetFaceAnimator() {
    return CachedInChildren(m_FaceAnimator, GetNode());
}

LookController* Puppet::GetLookController() {
    return CachedInChildren(m_LookController, GetNode());
}

PullController* Puppet::GetPullController() {
    return CachedInChildren(m_PullController, GetNode());
}

PullTorsoController* Puppet::GetPullTorsoController() {
    return CachedInChildren(m_PullTorsoController, GetNode());
}

PullBodyPartController* Puppet::GetPullBodyPartController() {
    return CachedInChildren(m_PullBodyPartController, GetNode());
}

Torso* Puppet::GetTorso() {
    return CachedInChildren(m_Torso, GetNode());
}

Face* Puppet::GetFace() {
    return CachedInChildren(m_Face, GetNode());
}

// Resolves a behaviour registry once and keeps it as long as it lives; until then a changed editor
// setting has no effect. An editor-set registry takes precedence: it is moved below the puppet,
// and a different one found there is destroyed with its node. Init runs once for each time the
// cache is filled.
template <class Registry>
Registry* Puppet::FindRegistry(Engine::Ref<Registry>& cache, Engine::Ref<Registry>& editorSet) {
    if (Registry* alive = cache.Get())
        return alive;
    Registry* found = GetNode().GetComponentInChildren<Registry>();
    if (Registry* replacement = editorSet.Get()) {
        // An editor-set registry may itself be the one found below the puppet: only a different one goes.
        if (found && found != replacement)
            Engine::Node::Destroy(found->GetNode());
        found = replacement;
        found->GetNode().SetParent(&GetNode(), true);
    }
    if (!found)
        return nullptr;
    // Cached before it initialises: behaviours call back into the puppet while they activate.
    cache = found;
    found->Init();
    return found;
}

BodyBehaviourController* Puppet::GetBodyBehaviourController() {
    return FindRegistry(m_BodyBehaviourController, m_BodyBehaviours);
}

FaceBehaviourController* Puppet::GetFaceBehaviourController() {
    return FindRegistry(m_FaceBehaviourController, m_FaceBehaviours);
}

PuppetBehaviour* Puppet::BodyBehaviour() {
    auto* registry = GetBodyBehaviourController();
    return registry ? registry->ActiveBehaviour() : nullptr;
}

PuppetBehaviour* Puppet::FaceBehaviour() {
    auto* registry = GetFaceBehaviourController();
    return registry ? registry->ActiveBehaviour() : nullptr;
}

FaceExpression* Puppet::GetFaceExpression() {
    Face* face = GetFace();
    return face ? face->Expression() : nullptr;
}

// Fills the list and the key map together. If two parts share a key, emplace keeps the first one
// in the map, while the list holds both.
const std::vector<BodyPart*>& Puppet::BodyParts() {
    if (!m_BodyPartsGathered) {
        m_BodyParts = GetNode().GetComponentsInChildren<BodyPart>();
        for (BodyPart* part : m_BodyParts)
            m_BodyPartsByKey.emplace(part->Key(), part);
        m_BodyPartsGathered = true;
    }
    return m_BodyParts;
}

const std::map<BodyPartKey, BodyPart*>& Puppet::BodyPartsByKey() {
    // Called for its side effect: it makes sure the map is filled.
    BodyParts();
    return m_BodyPartsByKey;
}

BodyPart* Puppet::GetBodyPart(BodyPartKey key) {
    const auto& byKey = BodyPartsByKey();
    auto found = byKey.find(key);
    return found == byKey.end() ? nullptr : found->second;
}

// Copies out the living observers in the order they were added. Adding or removing one during a
// notification changes m_Observers but not the list being walked.
std::vector<IPuppetObserver*> Puppet::Observers() const {
    std::vector<IPuppetObserver*> snapshot;
    for (const auto& observer : m_Observers)
        if (IPuppetObserver* alive = observer.Get())
            snapshot.push_back(alive);
    return snapshot;
}

// Null and repeated observers are ignored, so one observer is called once per notification.
void Puppet::AddObserver(IPuppetObserver* observer) {
    Engine::Ref<IPuppetObserver> ref(observer);
    if (!ref || std::find(m_Observers.begin(), m_Observers.end(), ref) != m_Observers.end())
        return;
    m_Observers.push_back(ref);
}

// Also sweeps out entries whose observer has died, whichever observer is being removed.
void Puppet::RemoveObserver(IPuppetObserver* observer) {
    std::erase_if(m_Observers, [observer](const Engine::Ref<IPuppetObserver>& entry) {
        return !entry.IsAlive() || entry.Get() == observer;
    });
}

void Puppet::SetBodyBehaviour(const std::string& name) {
    if (auto* registry = GetBodyBehaviourController())
        registry->SetBehaviour(name);
}

void Puppet::SetFaceBehaviour(const std::string& name) {
    if (auto* registry = GetFaceBehaviourController())
        registry->SetBehaviour(name);
}

void Puppet::SetBodyBehaviourOfType(const std::type_info& type) {
    if (auto* registry = GetBodyBehaviourController())
        registry->SetBehaviourOfType(type);
}

void Puppet::SetFaceBehaviourOfType(const std::type_info& type) {
    if (auto* registry = GetFaceBehaviourController())
        registry->SetBehaviourOfType(type);
}

// Out-of-range values stop at the ends instead of wrapping, which the shift methods rely on: a
// step up from the highest mood changes nothing.
void Puppet::SetMood(int value) {
    Mood = static_cast<MoodKey>(std::clamp(value, 0, MoodCount - 1));
}

void Puppet::ShiftMood(int amount) {
    SetMood(static_cast<int>(Mood) + amount);
}

void Puppet::ShiftMood() {
    ShiftMood(static_cast<int>(KavoUtils::MathUtil::RandomSign()));
}

// Maps a change chosen as data to the matching mood method; a value without a case leaves the mood
// as it is.
void Puppet::ApplyMoodChange(MoodChange change) {
    switch (change) {
        case MoodChange::StepDown:
            ShiftMood(-1);
            break;
        case MoodChange::StepUp:
            ShiftMood(1);
            break;
        case MoodChange::StepRandom:
            ShiftMood();
            break;
        case MoodChange::PolarRandom:
            SetRandomPolarMood();
            break;
        case MoodChange::Random:
            SetRandomMood();
            break;
        case MoodChange::Flip:
            FlipMood();
            break;
        default:
            break;
    }
}

// Picks one end of the scale. The draw gives 0 or 1, so the product is 0 or MoodCount; the latter
// is one past the top and SetMood clamps it to the highest mood. With five moods, 5 becomes 4.
void Puppet::SetRandomPolarMood() {
    SetMood(Engine::Random::Range(0, 2) * MoodCount);
}

// Always picks a mood other than the current one: the step is 1 to MoodCount - 1, so it never
// comes full circle. With five moods, mood 3 and step 4 give 7 % 5 = 2.
void Puppet::SetRandomMood() {
    int step = Engine::Random::Range(1, MoodCount);
    SetMood((static_cast<int>(Mood) + step) % MoodCount);
}

// Both ends can be drawn; the + 1 is there because the upper bound of the draw is exclusive.
void Puppet::SetRandomMood(MoodKey min, MoodKey max) {
    SetMood(Engine::Random::Range(static_cast<int>(min), static_cast<int>(max) + 1));
}

// Mirrors the mood about the middle of the scale. With five moods, 1 becomes (1 - 0.25) * 4 = 3
// and 2 stays 2. Rounding comes before the cast because a cast alone would turn a result just
// under 3 into 2.
void Puppet::FlipMood() {
    float last = static_cast<float>(MoodCount - 1);
    float flipped = (1.0f - static_cast<float>(Mood) / last) * last;
    SetMood(static_cast<int>(std::nearbyint(flipped)));
}

// std::clamp requires that min is not above max, so callers must pass them in order.
void Puppet::ClampMood(MoodKey min, MoodKey max) {
    SetMood(std::clamp(static_cast<int>(Mood), static_cast<int>(min), static_cast<int>(max)));
}

bool Puppet::PuppetHasFacePart(BabyName name, FacePartKey key) {
    switch (name) {
        case BabyName::Pomrik:
            return key != FacePartKey::WhiskerLeft && key != FacePartKey::WhiskerRight;
        case BabyName::Flinny:
            return key == FacePartKey::EyeLeft || key == FacePartKey::EyeRight || key == FacePartKey::Hair ||
                   key == FacePartKey::Mouth;
        // Any other baby has the whiskers and the remaining parts, just no hair.
        default:
            return key != FacePartKey::Hair;
    }
}

// The panic level is a public field that can be written directly, so it is brought into range
// before the behaviours run. Impulses that a behaviour gives the torso or limbs are integrated in
// the same frame, because the pull controller comes after it. That controller also updates the
// torso and limb controllers; calling them here as well would integrate twice a frame.
void Puppet::OnUpdate() {
    PanicLevel = std::clamp(PanicLevel, 0.0f, 1.0f);
    if (auto* body = GetBodyBehaviourController())
        body->ApplyUpdate();
    if (auto* face = GetFaceBehaviourController())
        face->ApplyUpdate();
    if (auto* pull = GetPullController())
        pull->ApplyUpdate();
    if (auto* look = GetLookController())
        look->ApplyUpdate();
}

void Puppet::OnStart() {
    // The callback holds a reference it can check rather than a bare pointer, so a draw after the
    // puppet's death does nothing. ShowDebug is read once here, for the window's initial state.
    Engine::Ref<Puppet> self(this);
    m_DebugClient = KavoDebug::DevUI::AddDebugOnGUI(
        "Puppet", this,
        [self]() {
            if (Puppet* puppet = self.Get())
                puppet->DrawDebug();
        },
        false, false);
    if (m_DebugClient)
        m_DebugClient->SetEnabled(ShowDebug);
}

namespace {
std::string NameOf(const Engine::Object* object) {
    return object ? object->Name() : std::string();
}
}  // namespace

std::string Puppet::DebugText() {
    // Indexed by the mood's number, so the names must keep the order and count of MoodKey.
    static const char* MOOD_NAMES[] = {"VeryLow", "Low", "Neutral", "High", "VeryHigh"};
    PuppetBehaviour* body = BodyBehaviour();
    PuppetBehaviour* face = FaceBehaviour();
    return Engine::Format("Mood: {0}\nBody: {1}\nFace: {2}\nExpression: {3}\nTarget: {4}",
                          MOOD_NAMES[static_cast<int>(Mood)], body ? NameOf(&body->GetNode()) : std::string(),
                          face ? NameOf(&face->GetNode()) : std::string(), NameOf(GetFaceExpression()),
                          NameOf(m_Target.Get()));
}

void Puppet::DrawDebug() {
    Engine::Vector2 screen(Engine::Device::ScreenSize());
    // Keeps the window in the top right corner: on a screen 1280 wide its left edge is at 930.
    Engine::Gui::SetNextWindowPos({screen.x - DEBUG_WIDTH, 0.0f});
    Engine::Gui::SetNextWindowSize({DEBUG_WIDTH, DEBUG_HEIGHT});
    if (Engine::Gui::Begin("Puppet"))
        Engine::Gui::Text(DebugText());
    // Outside the if, so that Begin is paired with End even when it returns false.
    Engine::Gui::End();
}

}  // namespace Pudlet::BabyPuppet
