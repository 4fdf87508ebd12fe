/*
 * Implements and registers a handful of small scene components that do not depend on one another.
 * The transform controller writes its node's position and scale from stored base values combined
 * with the effects found on that node. The prioritizer listens to its depth group while enabled
 * and turns an element's place in the group into a touch priority. Delayed calls run as routines
 * on one persistent node, made on first use.
 */
#include "shell/widgets/small_widgets.h"

#include "foundation/depth/depth_group.h"
#include "foundation/touch/touch_area.h"
#include "platform/math/types.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "shell/content/content_info.h"

void KavoApp::SubmoduleInfo::Describe(Engine::Schema<SubmoduleInfo>& schema) {
    schema.Base<::KavoCore::Submodules::SubmoduleInfo>();
}
ENGINE_REGISTER(KavoApp::SubmoduleInfo, "KavoApp.SubmoduleInfo");

namespace KavoApp {

ENGINE_REGISTER(TransformController, "KavoApp.TransformController");
ENGINE_REGISTER(DepthGroupTouchAreaPrioritizer, "KavoApp.DepthGroupTouchAreaPrioritizer");
ENGINE_REGISTER(CoroutineRunner, "KavoApp.CoroutineRunner");
ENGINE_REGISTER(DedicatedBuild, "KavoApp.DedicatedBuild");
ENGINE_REGISTER(InstalledAppsHelper, "KavoApp.InstalledAppsHelper");

namespace {

constexpr float SAME_VECTOR = 1e-5f;  // closer vectors count as equal

}  // namespace

// Transform controller

void TransformController::Describe(Engine::Schema<TransformController>& schema) {
    schema.Field("m_LocalPosition", &TransformController::m_LocalPosition);
    schema.Field("m_LocalScale", &TransformController::m_LocalScale);
}

// The effects are looked up once and then reused, so one that joins or leaves the node later goes
// unnoticed until RefreshEffects is called. The set holds plain pointers and does not own the
// effects.
const std::set<ITransformEffect*>& TransformController::Effects() {
    if (!m_EffectsCollected)
        RefreshEffects();
    return m_Effects;
}

// Rebuilds only the cache. The node keeps its present transform until a setter next gets past its
// threshold.
void TransformController::RefreshEffects() {
    m_Effects.clear();
    for (auto* effect : GetNode().GetComponents<ITransformEffect>())
        m_Effects.insert(effect);
    m_EffectsCollected = true;
}

void TransformController::SetLocalPosition(const Engine::Vector3& position) {
    // The comparison is with the stored value, so tiny steps are not lost: moving in steps of
    // 0.000004, the first two are skipped and the third, 0.000012 away, is applied. A skipped call
    // does not reapply the effects either.
    if (glm::length(position - m_LocalPosition) < SAME_VECTOR)
        return;
    m_LocalPosition = position;
    ApplyEffects();
}

void TransformController::SetLocalScale(const Engine::Vector3& scale) {
    if (glm::length(scale - m_LocalScale) < SAME_VECTOR)
        return;
    m_LocalScale = scale;
    ApplyEffects();
}

// Starts from the base values on each call, so effects never pile up on the node. Offsets add and
// factors multiply, which makes the set's order irrelevant apart from rounding: a base x of 1 with
// offsets 2 and 3 gives 6.
void TransformController::ApplyEffects() {
    Engine::Vector3 position = m_LocalPosition;
    Engine::Vector3 scale = m_LocalScale;
    for (ITransformEffect* effect : Effects()) {
        position += effect->LocalPositionOffset();
        scale *= effect->LocalScaleFactor();
    }
    GetNode().SetLocalPosition(position);
    GetNode().SetLocalScale(scale);
}

// Depth-group prioritizer

void DepthGroupTouchAreaPrioritizer::Describe(Engine::Schema<DepthGroupTouchAreaPrioritizer>& schema) {
    schema.Field("BasePriority", &DepthGroupTouchAreaPrioritizer::BasePriority);
}

KavoUtils::DepthGroup* DepthGroupTouchAreaPrioritizer::DepthGroup() {
    if (!m_DepthGroup)
        m_DepthGroup = GetNode().GetComponent<KavoUtils::DepthGroup>();
    return m_DepthGroup.Get();
}

void DepthGroupTouchAreaPrioritizer::OnEnable() {
    if (KavoUtils::DepthGroup* group = DepthGroup())
        m_Subscription = group->OnSetElementDepth.Subscribe(this, &DepthGroupTouchAreaPrioritizer::OnSetElementDepth);
}

void DepthGroupTouchAreaPrioritizer::OnDisable() {
    if (KavoUtils::DepthGroup* group = DepthGroup())
        group->OnSetElementDepth.Unsubscribe(m_Subscription);
    m_Subscription = {};
}

void DepthGroupTouchAreaPrioritizer::OnSetElementDepth(KavoUtils::DepthGroup& group,
                                                       KavoUtils::IDepthGroupElement& element) {
    // The element interface is cast across to a component to reach its node; an element that is no
    // component, or has no touch area, is passed over.
    auto* component = dynamic_cast<Engine::Component*>(&element);
    auto* area = component ? component->GetNode().GetComponent<KavoTouch::TouchArea>() : nullptr;
    if (!area)
        return;
    // Places count from zero, so the third element with a BasePriority of 10 gets 12. Only the
    // reported element's area is set here.
    std::vector<KavoUtils::IDepthGroupElement*> elements = group.Elements();
    auto found = std::find(elements.begin(), elements.end(), &element);
    if (found != elements.end())
        area->SetPriority(static_cast<int>(found - elements.begin()) + BasePriority);
}

// Delayed calls

void CoroutineRunner::Describe(Engine::Schema<CoroutineRunner>&) {}

CoroutineRunner* CoroutineRunner::Instance() {
    static Engine::Ref<CoroutineRunner> s_Instance;
    // The reference is tested on every call, so an empty one leads to a new host node.
    if (s_Instance)
        return s_Instance.Get();
    Engine::Node& node = Engine::Node::Create("CoroutineRunner");
    node.MakePersistent();
    s_Instance = &node.AddComponent<CoroutineRunner>();
    return s_Instance.Get();
}

void CoroutineRunner::Delay(std::function<void()> action) {
    DelayForSeconds(DEFAULT_DELAY, std::move(action));
}

void CoroutineRunner::DelayForSeconds(float seconds, std::function<void()> action) {
    if (CoroutineRunner* runner = Instance())
        runner->StartRoutine(DelayAsync(seconds, std::move(action)));
}

// The action is taken by value so that the coroutine's frame owns it through the wait; a reference
// could dangle by the time it is called.
Engine::Routine CoroutineRunner::DelayAsync(float seconds, std::function<void()> action) {
    co_await Engine::Seconds(seconds);
    // Calling an empty std::function would throw, so an empty action just lets the wait run out.
    if (action)
        action();
}

// Carried data

void DedicatedBuild::Describe(Engine::Schema<DedicatedBuild>& schema) {
    schema.Field("m_ContentInfo", &DedicatedBuild::m_ContentInfo);
}

void InstalledAppsHelper::Describe(Engine::Schema<InstalledAppsHelper>&) {}

}  // namespace KavoApp
