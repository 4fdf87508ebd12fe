#pragma once

namespace KavoApp::Project {

enum class ProjectNavigatorState {
    Unknown = 0,
    Project = 1,
    NavigateToContent = 2,
    Content = 3,
    NavigateToProject = 4,
    NavigateToError = 5,
    Error = 6
};

/// Why a content could not be opened. The names are also the texts that the error events carry.
enum class ProjectNavigatorError {
    None = 0,
    OdrLoadingCancelled = 1,
    OdrErrorNoWiFi = 2,
    OdrErrorNoInternet = 3,
    OdrErrorUnknown = 4,
    LowDiskSpace = 5
};

const char* ToString(ProjectNavigatorState state);
const char* ToString(ProjectNavigatorError error);

}  // namespace KavoApp::Project
