#include "shell/project/progress_report.h"

#include <algorithm>

#include "content/bundles/asset_bundle_reference.h"
#include "content/navigation/scene_navigator.h"

namespace KavoApp::Project {

float LoadAssetBundleProgressReportItem::Progress() const {
    return AssetBundleReference ? AssetBundleReference->Progress() : 0.0f;
}

float LoadSceneProgressReportItem::Progress() const {
    if (!SceneReference.Guid() || SceneReference.Guid()->empty())
        return 0;
    auto* navigator = KavoNavigation::SceneNavigator::Instance();
    return navigator ? navigator->SceneLoadProgress(SceneReference) : 0.0f;
}

float ProgressReport::TotalProgress() const {
    if (Count <= 0 || Index < 0)
        return 0;
    float count = static_cast<float>(Count);
    float item = Item ? Item->Progress() : 0.0f;
    return std::clamp(static_cast<float>(Index) / count, 0.0f, 1.0f) + std::clamp(item / count, 0.0f, 1.0f);
}

void ProgressReport::Reset() {
    Count = -1;
    Index = -1;
    Item.reset();
}

}  // namespace KavoApp::Project
