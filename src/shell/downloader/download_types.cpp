/*
 * Turns download states and errors into text, by enumerator name or by a coarser analytics name.
 */
#include "shell/downloader/download_types.h"

#include <iterator>

namespace KavoApp::ContentDownloader {

// Names are looked up by numeric value, so the table must follow the enum's order: Queued is 2 and
// gives NAMES[2]. A negative value becomes a huge index in the cast, so one comparison covers both
// ends.
const char* ToString(ContentDownloadState state) {
    static const char* const NAMES[] = {"Unknown", "Refreshing", "Queued", "Downloading", "Complete", "Error"};
    auto index = static_cast<size_t>(state);
    return index < std::size(NAMES) ? NAMES[index] : "Unknown";
}

const char* ToString(ContentDownloadError error) {
    static const char* const NAMES[] = {"None",   "InsufficientDiskSpace", "RunOutOfDiskSpace", "NoInternet",
                                        "NoWifi", "LostInternet",          "LostWifi",          "UnknownError"};
    auto index = static_cast<size_t>(error);
    return index < std::size(NAMES) ? NAMES[index] : "UnknownError";
}

std::string ContentDownloadErrorExtensions::ToAnalyticsError(ContentDownloadError error) {
    // Failing at the start and losing the connection midway share a name: NoWifi and LostWifi both
    // give "OdrErrorNoWiFi". UnknownError and values outside the enum reach the default.
    switch (error) {
        case ContentDownloadError::None:
            return "None";
        case ContentDownloadError::InsufficientDiskSpace:
        case ContentDownloadError::RunOutOfDiskSpace:
            return "LowDiskSpace";
        case ContentDownloadError::NoInternet:
        case ContentDownloadError::LostInternet:
            return "OdrErrorNoInternet";
        case ContentDownloadError::NoWifi:
        case ContentDownloadError::LostWifi:
            return "OdrErrorNoWiFi";
        default:
            return "OdrErrorUnknown";
    }
}

}  // namespace KavoApp::ContentDownloader
