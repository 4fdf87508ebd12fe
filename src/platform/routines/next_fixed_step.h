#pragma once

#include "platform/core/time.h"
#include "platform/routines/routine.h"

namespace Engine {

/// Waits until a fixed step has run since it was made, so that what follows sees the bodies as that step left
/// them and its body commands act in the step after.
class NextFixedStep final : public WaitCondition {
public:
    NextFixedStep() : m_Seen(Time::FixedTimeDouble()) {}
    bool KeepWaiting() override { return Time::FixedTimeDouble() == m_Seen; }

private:
    double m_Seen;
};

}  // namespace Engine
