#pragma once

#include "shell/content/content_info.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoApp::Projects {

/// What every project's content description is: a content description with nothing of its own. Each project
/// still has a distinct class, since the submodule map and the project info find a content by its exact class.
class ProjectContentInfo : public Content::ContentInfo {
public:
    static void Describe(Engine::Schema<ProjectContentInfo>& schema);

protected:
    ProjectContentInfo() = default;
};

}  // namespace KavoApp::Projects

/// Declares <Namespace>::ContentInfo, one project's thin description class.
#define KAVO_PROJECT_CONTENT_INFO(Namespace)                                   \
    namespace Namespace {                                                      \
    class ContentInfo final : public ::KavoApp::Projects::ProjectContentInfo { \
    public:                                                                    \
        static void Describe(Engine::Schema<ContentInfo>& schema);             \
    };                                                                         \
    }

KAVO_PROJECT_CONTENT_INFO(Caddow)
KAVO_PROJECT_CONTENT_INFO(Dobrin)
KAVO_PROJECT_CONTENT_INFO(Drumlet)
KAVO_PROJECT_CONTENT_INFO(Frindel)
KAVO_PROJECT_CONTENT_INFO(Gawber)
KAVO_PROJECT_CONTENT_INFO(glimmow)
KAVO_PROJECT_CONTENT_INFO(Henwick)
KAVO_PROJECT_CONTENT_INFO(Hollet)
KAVO_PROJECT_CONTENT_INFO(Lurrow)
KAVO_PROJECT_CONTENT_INFO(Mellop)
KAVO_PROJECT_CONTENT_INFO(Mopsley)
KAVO_PROJECT_CONTENT_INFO(Nubbet)
KAVO_PROJECT_CONTENT_INFO(Ombly)
KAVO_PROJECT_CONTENT_INFO(Pannock)
KAVO_PROJECT_CONTENT_INFO(PudletFree)
KAVO_PROJECT_CONTENT_INFO(Quazel)
KAVO_PROJECT_CONTENT_INFO(Quellip)
KAVO_PROJECT_CONTENT_INFO(Tindrop)
KAVO_PROJECT_CONTENT_INFO(Vorbel)
KAVO_PROJECT_CONTENT_INFO(Zappet)
KAVO_PROJECT_CONTENT_INFO(Zindle)

namespace Pudlet {

/// The baby-care playset's content. The playset itself is built above the shell, so it hands in what its content
/// does as it opens and closes (the objects it keeps across scene loads must go with it).
class ContentInfo final : public ::KavoApp::Projects::ProjectContentInfo {
public:
    static void Describe(Engine::Schema<ContentInfo>& schema);
    void OnProjectNavigatorWillActivateContent() override;
    void OnProjectNavigatorWillDeactivateContent() override;

    /// Called after the base hooks; none does nothing.
    static inline void (*PlaysetWillActivate)() = nullptr;
    static inline void (*PlaysetWillDeactivate)() = nullptr;
};

}  // namespace Pudlet

namespace Yarrup {

/// Yarrup's content holds its depth layers in place while it opens and lets them go when it is left.
class ContentInfo final : public ::KavoApp::Projects::ProjectContentInfo {
public:
    static void Describe(Engine::Schema<ContentInfo>& schema);
    void OnProjectNavigatorWillActivateContent() override;
    void OnProjectNavigatorDidDeactivateContent() override;
};

}  // namespace Yarrup
