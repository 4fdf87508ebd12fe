/*
 * Works out a step's progress afresh at each call, from the bundle reference or the scene
 * navigator, and gives 0 when the reference, scene guid or navigator is missing.
 */
#include "shell/project/progress_report.h"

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

}  // namespace KavoApp::Project
