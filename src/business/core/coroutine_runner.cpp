/*
 * Hosts the module's routines on one persistent node, made on the first call to Instance() and
 * reused from then on through s_Runner.
 */
#include "business/core/coroutine_runner.h"

#include "business/controller.h"
#include "foundation/routines/delayed_call.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace KavoBiz {
namespace {

Engine::Ref<CoroutineRunner> s_Runner;

}  // namespace

ENGINE_REGISTER(CoroutineRunner, "KavoBiz.CoroutineRunner");

void CoroutineRunner::Describe(Engine::Schema<CoroutineRunner>&) {}

CoroutineRunner* CoroutineRunner::Instance() {
    if (s_Runner)
        return s_Runner.Get();
    Engine::Node& node = Engine::Node::Create("CoroutineRunner");
    s_Runner = &node.AddComponent<CoroutineRunner>();
    node.MakePersistent();
    // Existing() is used so that asking for the runner never creates the business module; without
    // a controller the node keeps no parent.
    if (Controller* controller = Controller::Existing())
        node.SetParent(&controller->GetNode());
    return s_Runner.Get();
}

void CoroutineRunner::DelayForSeconds(float seconds, std::function<void()> action) {
    if (CoroutineRunner* runner = Instance())
        KavoUtils::CallAfterSeconds(*runner, seconds, std::move(action));
}

}  // namespace KavoBiz
