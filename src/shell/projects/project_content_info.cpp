/*
 * Registers a content description class for each project and gives two of them extra work when
 * their content opens or closes. Every project class names ProjectContentInfo as its schema base,
 * which in turn names Content::ContentInfo. Pudlet passes the hooks on to functions set from
 * outside, and Yarrup passes them to the depth layer helper; both run the base hook first.
 */
#include "shell/projects/project_content_info.h"

#include "content/depth/layer_root_helper.h"
#include "platform/scene/schema.h"

namespace KavoApp::Projects {

ENGINE_REGISTER(ProjectContentInfo, "KavoApp.Projects.ProjectContentInfo");

void ProjectContentInfo::Describe(Engine::Schema<ProjectContentInfo>& schema) {
    schema.Base<Content::ContentInfo>();
}

}  // namespace KavoApp::Projects

// Must be used at global scope, because it defines a member of a top-level namespace. The
// registered name is joined from literals: Caddow gives "Caddow.ContentInfo". The class itself
// must already be declared in the header.
#define KAVO_REGISTER_PROJECT_CONTENT_INFO(Namespace)                            \
    void Namespace::ContentInfo::Describe(Engine::Schema<ContentInfo>& schema) { \
        schema.Base<::KavoApp::Projects::ProjectContentInfo>();                  \
    }                                                                            \
    ENGINE_REGISTER(Namespace::ContentInfo, #Namespace ".ContentInfo")

KAVO_REGISTER_PROJECT_CONTENT_INFO(Caddow);
KAVO_REGISTER_PROJECT_CONTENT_INFO(Dobrin);
KAVO_REGISTER_PROJECT_CONTENT_INFO(Drumlet);
KAVO_REGISTER_PROJECT_CONTENT_INFO(Frindel);
KAVO_REGISTER_PROJECT_CONTENT_INFO(Gawber);
KAVO_REGISTER_PROJECT_CONTENT_INFO(glimmow);
KAVO_REGISTER_PROJECT_CONTENT_INFO(Henwick);
KAVO_REGISTER_PROJECT_CONTENT_INFO(Hollet);
KAVO_REGISTER_PROJECT_CONTENT_INFO(Lurrow);
KAVO_REGISTER_PROJECT_CONTENT_INFO(Mellop);
KAVO_REGISTER_PROJECT_CONTENT_INFO(Mopsley);
KAVO_REGISTER_PROJECT_CONTENT_INFO(Nubbet);
KAVO_REGISTER_PROJECT_CONTENT_INFO(Ombly);
KAVO_REGISTER_PROJECT_CONTENT_INFO(Pannock);
KAVO_REGISTER_PROJECT_CONTENT_INFO(PudletFree);
KAVO_REGISTER_PROJECT_CONTENT_INFO(Quazel);
KAVO_REGISTER_PROJECT_CONTENT_INFO(Quellip);
KAVO_REGISTER_PROJECT_CONTENT_INFO(Tindrop);
KAVO_REGISTER_PROJECT_CONTENT_INFO(Vorbel);
KAVO_REGISTER_PROJECT_CONTENT_INFO(Zappet);
KAVO_REGISTER_PROJECT_CONTENT_INFO(Zindle);
// Pudlet and Yarrup have hand-written classes in the header because they override hooks; their
// registration is the same.
KAVO_REGISTER_PROJECT_CONTENT_INFO(Pudlet);
KAVO_REGISTER_PROJECT_CONTENT_INFO(Yarrup);

namespace Pudlet {

void ContentInfo::OnProjectNavigatorWillActivateContent() {
    ::KavoApp::Projects::ProjectContentInfo::OnProjectNavigatorWillActivateContent();
    // The pointer is static, so one assignment serves every object of this class.
    if (PlaysetWillActivate)
        PlaysetWillActivate();
}

void ContentInfo::OnProjectNavigatorWillDeactivateContent() {
    ::KavoApp::Projects::ProjectContentInfo::OnProjectNavigatorWillDeactivateContent();
    if (PlaysetWillDeactivate)
        PlaysetWillDeactivate();
}

}  // namespace Pudlet

namespace Yarrup {

void ContentInfo::OnProjectNavigatorWillActivateContent() {
    ::KavoApp::Projects::ProjectContentInfo::OnProjectNavigatorWillActivateContent();
    KavoUtils::Depth::LayerRootHelper::OnProjectNavigatorWillActivateContent();
}

// Releases in the did-deactivate hook, unlike Pudlet, which acts in the will-deactivate one.
void ContentInfo::OnProjectNavigatorDidDeactivateContent() {
    ::KavoApp::Projects::ProjectContentInfo::OnProjectNavigatorDidDeactivateContent();
    KavoUtils::Depth::LayerRootHelper::OnProjectNavigatorDidDeactivateContent();
}

}  // namespace Yarrup
