/*
 * Reads progress from a bundle handle: 0 without one, -1 after a failed fetch.
 */
#include "shell/downloader/download_progress_report.h"

#include "shell/downloader/download_asset_bundle_reference.h"

namespace KavoApp::ContentDownloader {

float LoadAssetBundleProgressReportItem::Progress() const {
    return AssetBundleReference ? AssetBundleReference->progress() : 0.0f;
}

}  // namespace KavoApp::ContentDownloader
