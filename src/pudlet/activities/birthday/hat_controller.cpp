/*
 * Gathers the component's own node and its active descendants into a list, then switches on one
 * entry drawn at random.
 */
#include "pudlet/activities/birthday/hat_controller.h"

#include <vector>

#include "platform/device/random.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace Pudlet::Birthday {

ENGINE_REGISTER(HatController, "Pudlet.Birthday.HatController");

void HatController::Describe(Engine::Schema<HatController>& schema) {
    schema.Base<Engine::Component>();
}

namespace {

// Adds the node itself without a check, so the list OnStart draws from is never empty; an inactive
// child is skipped together with everything below it.
void CollectActive(Engine::Node& node, std::vector<Engine::Node*>& out) {
    out.push_back(&node);
    for (size_t i = 0; i < node.ChildCount(); ++i)
        if (node.Child(i).ActiveSelf())
            CollectActive(node.Child(i), out);
}

}  // namespace

void HatController::OnStart() {
    std::vector<Engine::Node*> nodes;
    CollectActive(GetNode(), nodes);
    nodes[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(nodes.size())))]->SetActive(true);
}

}  // namespace Pudlet::Birthday
