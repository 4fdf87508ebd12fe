#pragma once

#include <memory>

#include "content/resources/scene_reference.h"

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

/// Step Index of Count, with the running step's own progress: the one fraction the spinner shows.
class ProgressReport {
public:
    int Count = -1;
    int Index = -1;
    std::shared_ptr<ProgressReportItem> Item;

    float TotalProgress() const;
    void Reset();
};

}  // namespace KavoApp::Project
