#pragma once

#include <string>
#include <vector>

#include "platform/core/data.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"

namespace Engine {

class Node;

/// One call that scene data binds to an event: an operation of a component (or the node itself) with an argument.
struct SceneCall {
    Ref<Object> Target;     // a node or a component
    std::string Operation;  // a name the target's schema registered with Operation()
    Data Argument;

    static void Describe(Schema<SceneCall>& schema);
};

/// A list of calls written in scene data and made in order when the event is raised. A call to an operation the
/// target does not have is logged and skipped. "SetActive" on a node is built in.
class SceneEvent {
public:
    void Invoke() const;
    void AddCall(SceneCall call) { m_Calls.push_back(std::move(call)); }
    size_t CallCount() const { return m_Calls.size(); }
    const std::vector<SceneCall>& Calls() const { return m_Calls; }

    static void Describe(Schema<SceneEvent>& schema);

private:
    std::vector<SceneCall> m_Calls;
};

}  // namespace Engine
