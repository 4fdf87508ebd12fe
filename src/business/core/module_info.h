#pragma once

#include <string>

#include "content/resources/submodule_info.h"
#include "platform/scene/component.h"

KAVO_SUBMODULE_MARKER(KavoBiz)

namespace KavoBiz {

/// The settings of the Kindle builds; this build reads none.
class KindleOptions final : public Engine::Component {
public:
    static void Describe(Engine::Schema<KindleOptions>& schema);
};

/// The settings of the iOS builds; this build reads none.
class iOSOptions final : public Engine::Component {
public:
    static void Describe(Engine::Schema<iOSOptions>& schema);
    void Reset() override { AppStoreId.clear(); }

    std::string AppStoreId;
};

}  // namespace KavoBiz
