#pragma once

#include <memory>
#include <string>

#include "platform/routines/routine.h"

namespace Engine {

/// Work that finishes in a later frame, with progress; a routine can wait on it. It moves on once a frame, in the
/// frame's input step, never in the frame that began it. An operation that nobody holds any more is dropped.
class AsyncOperation : public WaitCondition, public std::enable_shared_from_this<AsyncOperation> {
public:
    bool IsDone() const { return m_Done; }
    bool KeepWaiting() override { return !m_Done; }
    /// 0 to 1; 1 once done.
    float Progress() const { return m_Done ? 1.0f : m_Progress; }
    /// Empty unless the operation failed.
    const std::string& Error() const { return m_Error; }

    /// Steps every pending operation that began in an earlier frame. Called by the frame.
    static void StepAll();

protected:
    /// Queues this operation; call once it is held by a shared_ptr.
    void Begin();
    /// Moves the work on; true once it is finished (successfully or not).
    virtual bool Step() = 0;
    void SetProgress(float progress) { m_Progress = progress; }
    void SetError(std::string error) { m_Error = std::move(error); }

private:
    int m_BeganInFrame = 0;
    float m_Progress = 0;
    bool m_Done = false;
    std::string m_Error;
};

}  // namespace Engine
