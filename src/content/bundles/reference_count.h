#pragma once

#include <cstdint>

namespace KavoCore::AssetBundles {

/// Takes one hold off a shared bundle reference's count. Above 0 the count goes down by one; when it is then 0, or
/// was 0 already, it becomes -1 and the answer is true: the caller disposes the reference now. A negative count
/// (disposed already) is left alone.
inline bool ReleaseCount(int32_t& count) {
    if (count < 0)
        return false;
    if (count > 0)
        --count;
    if (count != 0)
        return false;
    count = -1;
    return true;
}

}  // namespace KavoCore::AssetBundles
