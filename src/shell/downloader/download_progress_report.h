#pragma once

#include <memory>

#include "shell/project/step_progress_report.h"

namespace KavoApp::ContentDownloader {

class DownloadAssetBundleReference;

/// One step of a download whose progress is reported.
class ProgressReportItem {
public:
    virtual ~ProgressReportItem() = default;
    virtual float Progress() const = 0;
};

/// A bundle's fetch, read from its download handle.
class LoadAssetBundleProgressReportItem final : public ProgressReportItem {
public:
    explicit LoadAssetBundleProgressReportItem(std::shared_ptr<DownloadAssetBundleReference> reference)
        : AssetBundleReference(std::move(reference)) {}
    float Progress() const override;
    std::shared_ptr<DownloadAssetBundleReference> AssetBundleReference;
};

/// A step whose progress its owner sets.
class MockProgressReport final : public ProgressReportItem {
public:
    void UpdateProgress(float progress) { m_Progress = progress; }
    float Progress() const override { return m_Progress; }

private:
    float m_Progress = 0;
};

/// The downloader's progress over its steps.
class ProgressReport final : public StepProgressReport<ProgressReportItem> {};

}  // namespace KavoApp::ContentDownloader
