/*
 * Registers bound calls with the schema system and makes them in list order. Each target is
 * resolved first, then tried against the built-in node and component switches, then looked up
 * among its type's operations. A dead target is skipped silently, and a registered operation that
 * throws is logged without stopping the calls after it.
 */
#include "platform/scene/scene_event.h"

#include "platform/core/log.h"
#include "platform/scene/node.h"

namespace Engine {

ENGINE_REGISTER(SceneCall, "Engine.SceneCall");
ENGINE_REGISTER(SceneEvent, "Engine.SceneEvent");

void SceneCall::Describe(Schema<SceneCall>& schema) {
    schema.Field("Target", &SceneCall::Target);
    schema.Field("Operation", &SceneCall::Operation);
    schema.Field("Argument", &SceneCall::Argument);
}

void SceneEvent::Describe(Schema<SceneEvent>& schema) {
    schema.Field("Calls", &SceneEvent::m_Calls);
}

void SceneEvent::Invoke() const {
    // A call may destroy or deactivate what later calls name; each is checked as it comes.
    for (size_t i = 0; i < m_Calls.size(); ++i) {
        const SceneCall& call = m_Calls[i];
        Object* target = call.Target.Get();
        if (!target)
            continue;
        if (auto* node = dynamic_cast<Node*>(target); node && call.Operation == "SetActive") {
            node->SetActive(call.Argument.AsBool());
            continue;
        }
        if (auto* component = dynamic_cast<Component*>(target); component && call.Operation == "SetEnabled") {
            component->SetEnabled(call.Argument.AsBool());
            continue;
        }
        const TypeInfo* type = TypeRegistry::Of(*target);
        const OperationInfo* operation = type ? type->FindOperation(call.Operation) : nullptr;
        if (!operation) {
            Log::Warning("[SceneEvent] {} has no operation '{}'.", type ? type->Name : "object", call.Operation);
            continue;
        }
        try {
            // With no loading context, the argument is read only as a number or text; an operation
            // that takes another type, such as a vector, gets that type's default value, unless it
            // takes Data itself.
            operation->Invoke(target, call.Argument, nullptr);
        } catch (...) {
            Log::CurrentException(target);
        }
    }
}

}  // namespace Engine
