#pragma once

#include <memory>

#include "content/resources/scene_reference.h"
#include "shell/project/step_progress_report.h"

namespace KavoCore::AssetBundles {
class AssetBundleReference;
}

namespace KavoApp::Project {

/// One step of a load whose progress the spinner shows.
class ProgressReportItem {
public:
    virtual ~ProgressReportItem() = default;
    /// 0 to 1.
    virtual float Progress() const = 0;
};

/// A bundle's load, read from its shared reference.
class LoadAssetBundleProgressReportItem final : public ProgressReportItem {
public:
    explicit LoadAssetBundleProgressReportItem(std::shared_ptr<KavoCore::AssetBundles::AssetBundleReference> reference)
        : AssetBundleReference(std::move(reference)) {}
    float Progress() const override;
    std::shared_ptr<KavoCore::AssetBundles::AssetBundleReference> AssetBundleReference;
};

/// A scene's load, read from the scene navigator.
class LoadSceneProgressReportItem final : public ProgressReportItem {
public:
    explicit LoadSceneProgressReportItem(KavoCore::Scenes::SceneReference scene) : SceneReference(std::move(scene)) {}
    float Progress() const override;
    KavoCore::Scenes::SceneReference SceneReference;
};

/// The navigator's progress over its loading steps: the one fraction the spinner shows.
class ProgressReport final : public StepProgressReport<ProgressReportItem> {};

}  // namespace KavoApp::Project
