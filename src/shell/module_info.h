#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/resources/submodule_info.h"
#include "platform/scene/component.h"

namespace KavoApp::Content {
class ContentInfo;
}

// The app shell module's marker, through which the submodule map gives its name and folder.
KAVO_SUBMODULE_MARKER(KavoApp)

namespace KavoApp {

/// The contents a dedicated build carries; nothing in the app reads it.
class DedicatedBuild final : public Engine::Component {
public:
    static void Describe(Engine::Schema<DedicatedBuild>& schema);
    const std::vector<std::shared_ptr<Content::ContentInfo>>& ContentInfo() const { return m_ContentInfo; }

private:
    std::vector<std::shared_ptr<Content::ContentInfo>> m_ContentInfo;
};

/// Another app of the maker's, by its link scheme.
struct App {
    std::string UrlScheme;
    bool Installed = false;
};

/// Whether other apps are installed: on this platform none is looked up.
class InstalledAppsHelper final : public Engine::Component {
public:
    static void Describe(Engine::Schema<InstalledAppsHelper>& schema);
    static std::vector<App> CheckAppsAvailability(std::vector<App> apps) { return apps; }
};

}  // namespace KavoApp
