/*
 * Provides the base of the navigator's transitions: settings read through the schema, creation
 * from a template, and a default run of one frame. A transition is cloned inactive, run by the
 * navigator, and destroyed when the in-transition ends.
 */
#include "content/navigation/scene_transition.h"

#include "platform/assets/resources.h"
#include "platform/assets/template.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

ENGINE_ENUM(KavoNavigation::SceneTransition::Directions, {{"In", KavoNavigation::SceneTransition::Directions::In},
                                                          {"Out", KavoNavigation::SceneTransition::Directions::Out}});

namespace KavoNavigation {

ENGINE_REGISTER(SceneTransition, "KavoNavigation.SceneTransition");

void SceneTransition::Describe(Engine::Schema<SceneTransition>& schema) {
    schema.Field("CameraDepth", &SceneTransition::m_CameraDepth);
    schema.Field("Duration", &SceneTransition::m_Duration);
    schema.Field("Layer", &SceneTransition::m_Layer);
}

// Covers the same three fields that Describe registers; a new setting belongs in both.
void SceneTransition::Reset() {
    m_CameraDepth = DEFAULT_CAMERA_DEPTH;
    m_Duration = DEFAULT_DURATION;
    m_Layer = DEFAULT_LAYER;
}

// Null when the resource does not load; NavigateToScene takes that as a request for an empty
// transition.
SceneTransition* SceneTransition::Create(const std::string& resourcePath) {
    auto loaded = Engine::Resources::Load<Engine::Template>(resourcePath);
    if (!loaded)
        return nullptr;
    Engine::Node& clone = Engine::Node::Clone(loaded->Root());
    clone.SetName(loaded->Root().Name());
    clone.SetActive(false);
    return clone.GetComponent<SceneTransition>();
}

Engine::Routine SceneTransition::WaitOneFrame() {
    co_await Engine::NextFrame();
}

// The base ignores m_Duration and ends after one frame.
Engine::Routine SceneTransition::Run() {
    return WaitOneFrame();
}

// InStepAsync calls this on both transitions, so the out-transition's node outlives its own run
// and lasts until the new scene is shown.
void SceneTransition::OnSceneDidTransitionIn(SceneController*, SceneTransition*) {
    Engine::Node::Destroy(GetNode());
}

}  // namespace KavoNavigation
