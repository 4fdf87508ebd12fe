#pragma once

namespace KavoBiz {

/// The business module's version, sent to the promotion service and the parents' page as "kavobiz_sdk_version".
struct Version {
    static constexpr int Current = 5;
};

}  // namespace KavoBiz
