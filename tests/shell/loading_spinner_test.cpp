/*
 * Drives a loading spinner through its life: made from a built-in template, shown and played when
 * a scene has transitioned out, fed with progress frame by frame, and hidden when the next scene
 * is about to transition in. Each test first sets up a navigation world, with or without the
 * template, because Create builds the spinner from it. The two failure tests differ only in
 * whether an error is logged.
 */
#include <gtest/gtest.h>

#include "animation/mesh/mesh_animator.h"
#include "animation/mesh/mesh_animator_observer.h"
#include "content/navigation/navigation_fixture.h"
#include "platform/core/log.h"
#include "platform/ui/text.h"
#include "shell/loading_spinner.h"

using KavoApp::LoadingSpinner;
using Testing::NavigationWorld;

namespace {

// Builds the template's JSON with the given component type on the root node, so one layout serves
// for both the right kind and a wrong one. The child named Percent carries the text that the test
// looks up by that name.
ContentTests::BuiltInAsset SpinnerTemplate(const std::string& indicator) {
    return {"Navigation/LoadingSpinner", LoadingSpinner::TEMPLATE_GUID, "Engine.Template",
            R"({"nodes": [{"name": "Spinner", "components": [{"type": ")" + indicator + R"("}],
                "children": [{"name": "Wheel", "components": [{"type": "KavoMesh.MeshAnimator"},
                                                                 {"type": "KavoMesh.MeshAnimatorObserver"}]},
                             {"name": "Percent", "components": [{"type": "Engine.Text", "fields": {"Text": "..."}}]}]}]})"};
}

}  // namespace

TEST(LoadingSpinner, PlaysItsAnimatorAndShowsThePercent) {
    NavigationWorld world({SpinnerTemplate("KavoApp.LoadingSpinner")});
    LoadingSpinner* spinner = LoadingSpinner::Create();
    ASSERT_NE(spinner, nullptr);
    EXPECT_FALSE(spinner->GetNode().ActiveSelf());
    EXPECT_EQ(spinner->GetNode().Name(), "Spinner");
    ASSERT_NE(spinner->Animator(), nullptr);
    // The observer sits on the animator's own node and reports each play, so the count shows that
    // showing the spinner starts the animation once.
    int plays = 0;
    spinner->Animator()->GetComponent<KavoMesh::MeshAnimatorObserver>()->SetPlayDelegate(
        [&plays](KavoMesh::MeshAnimator&) { ++plays; });
    spinner->OnSceneDidTransitionOut(nullptr, nullptr);
    EXPECT_TRUE(spinner->GetNode().ActiveSelf());
    EXPECT_EQ(plays, 1);
    Engine::Text* percent = spinner->GetNode().Find("Percent")->GetComponent<Engine::Text>();
    world.Frame();
    EXPECT_EQ(percent->GetText(), "...");  // without a source the text keeps what the template holds
    spinner->UpdateProgressImpl = [] { return 57; };
    // The source is asked during a frame: 57 appears as "57%" only once this one has run.
    world.Frame();
    EXPECT_EQ(percent->GetText(), "57%");
    EXPECT_TRUE(spinner->IsProgressTextEnabled());
    spinner->SetIsProgressTextEnabled(false);
    EXPECT_FALSE(percent->Enabled());
    spinner->OnSceneWillTransitionIn(nullptr, nullptr);
    EXPECT_FALSE(spinner->GetNode().ActiveSelf());
}

TEST(LoadingSpinner, RefusesATemplateOfAnotherKind) {
    NavigationWorld world({SpinnerTemplate("Testing.ShowingIndicator")});
    // The count is a running total, so it is compared with its value beforehand. A template of the
    // wrong kind gives null without logging, whereas a missing one adds one error.
    int errors = Engine::Log::ErrorCount();
    EXPECT_EQ(LoadingSpinner::Create(), nullptr);
    EXPECT_EQ(Engine::Log::ErrorCount(), errors);
}

TEST(LoadingSpinner, AMissingTemplateIsLoggedAndGivesNone) {
    NavigationWorld world;
    int errors = Engine::Log::ErrorCount();
    EXPECT_EQ(LoadingSpinner::Create(), nullptr);
    EXPECT_EQ(Engine::Log::ErrorCount(), errors + 1);
}
