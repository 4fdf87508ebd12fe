#pragma once

#include <algorithm>
#include <memory>

namespace KavoApp {

/// Step Index of Count, with the running step's own progress: every step an equal share of the whole. The project
/// navigator's report and the downloader's are each this over their own kind of step.
template <class Step>
class StepProgressReport {
public:
    int Count = -1;
    int Index = -1;
    std::shared_ptr<Step> Item;

    /// 0 to 1; 0 with no steps or before the first.
    float TotalProgress() const {
        if (Count <= 0 || Index < 0)
            return 0;
        float count = static_cast<float>(Count);
        float item = Item ? Item->Progress() : 0.0f;
        return std::clamp(static_cast<float>(Index) / count, 0.0f, 1.0f) + std::clamp(item / count, 0.0f, 1.0f);
    }

    void Reset() {
        Count = -1;
        Index = -1;
        Item.reset();
    }
};

}  // namespace KavoApp
