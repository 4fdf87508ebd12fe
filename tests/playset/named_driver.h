#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/node.h"

namespace PlaysetTesting {

/// A driver of a given priority that writes its node's name into a shared list when it runs, and may do more: one
/// for each of the playset's driver interfaces (a rig's parts, the sockets, the spots).
template <class Driver>
class NamedDriver : public Engine::Component, public Driver {
public:
    int DriverPriority() const override { return Priority; }
    void UpdateDriver() override {
        Log->push_back(GetNode().Name());
        if (Work)
            Work();
    }

    int Priority = 0;
    std::vector<std::string>* Log = nullptr;
    std::function<void()> Work;
};

}  // namespace PlaysetTesting
