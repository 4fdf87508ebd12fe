/*
 * Steps unfinished operations once a frame from a list of weak references, so the list never keeps
 * one alive. An operation leaves it when its step returns true or throws, or when its last owner
 * lets go.
 */
#include "platform/assets/async_operation.h"

#include <vector>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/scene/world.h"

namespace Engine {

namespace {

std::vector<std::weak_ptr<AsyncOperation>>& Pending() {
    // The first operation ever begun also adds the frame phase that steps them.
    static std::vector<std::weak_ptr<AsyncOperation>> pending = [] {
        World::Get().AddPhase(FramePhase::Input, [] { AsyncOperation::StepAll(); });
        return std::vector<std::weak_ptr<AsyncOperation>>();
    }();
    return pending;
}

}  // namespace

void AsyncOperation::Begin() {
    m_BeganInFrame = Time::FrameCount();
    Pending().push_back(weak_from_this());
}

void AsyncOperation::StepAll() {
    // Steps may begin new operations; those wait for the next frame.
    std::vector<std::weak_ptr<AsyncOperation>> current;
    // Swapping empties the list, so steps can append to it without disturbing this loop.
    current.swap(Pending());
    const int frame = Time::FrameCount();
    for (const auto& weak : current) {
        std::shared_ptr<AsyncOperation> operation = weak.lock();
        if (!operation || operation->m_Done)
            continue;
        // Something begun earlier in this same frame is just queued again.
        if (operation->m_BeganInFrame < frame) {
            try {
                operation->m_Done = operation->Step();
            } catch (...) {
                Log::CurrentException(nullptr);
                operation->m_Error = "failed with an exception";
                operation->m_Done = true;
            }
        }
        if (!operation->m_Done)
            Pending().push_back(weak);
    }
}

}  // namespace Engine
