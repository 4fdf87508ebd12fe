/*
 * Checks a camera by its coordinate conversions, the pixels it draws and the callbacks it raises.
 * The fixture's camera starts at z -10 looking along +z, with one world unit to a pixel, so pixel
 * positions can be read as world x and y until a test moves it. Scene changes come first and
 * Frame() after them, since drawing and the visibility changes that follow a move or a new mesh
 * happen there.
 */
#include <ostream>

#include "platform/render/render_fixture.h"

using namespace Testing;

namespace {

/// Counts visibility changes on its node.
class VisibilityProbe final : public Component {
public:
    int Shown = 0;
    int Hidden = 0;

private:
    void OnBecameVisible() override { ++Shown; }
    void OnBecameInvisible() override { ++Hidden; }
};

}  // namespace

TEST_F(RenderTest, PointConversionsRoundTripFromBottomLeftPixels) {
    EXPECT_EQ(Camera::Main(), Cam);
    Vector3 screen = Cam->WorldToScreenPoint({10, 20, 5});
    EXPECT_NEAR(screen.x, 10, 1e-3);
    EXPECT_NEAR(screen.y, 20, 1e-3);
    // Screen z is the distance in front of the camera, not world z: from -10 to 5 is 15. The way
    // back needs it to recover the point's depth.
    EXPECT_NEAR(screen.z, 15, 1e-3);
    Vector3 back = Cam->ScreenToWorldPoint(screen);
    EXPECT_NEAR(back.x, 10, 1e-3);
    EXPECT_NEAR(back.y, 20, 1e-3);
    EXPECT_NEAR(back.z, 5, 1e-3);
    Ray ray = Cam->ScreenPointToRay({8, 9});
    // The ray starts on the near plane, 1 unit in front of the camera at z -10.
    EXPECT_NEAR(ray.Origin.z, -9, 1e-3);
    EXPECT_NEAR(ray.Direction.z, 1, 1e-5);
    // The right half of a square target is half as wide as high, hence the aspect of 0.5. Viewport
    // coordinates are relative to this rectangle, so the point straight ahead stays at x 0.5.
    Cam->SetViewportRect({0.5f, 0, 0.5f, 1});
    EXPECT_NEAR(Cam->WorldToViewportPoint({32, 32, 0}).x, 0.5f, 1e-5);
    EXPECT_NEAR(Cam->Aspect(), 0.5f, 1e-5);
    Cam->SetOrthographic(false);
    Vector3 far = Cam->ViewportToWorldPoint({1, 1, 10});
    EXPECT_NEAR(Cam->WorldToViewportPoint(far).x, 1, 1e-4);
    EXPECT_NEAR(Cam->WorldToViewportPoint(far).y, 1, 1e-4);
}

TEST_F(RenderTest, CamerasStackByDepthWithLayersAndDepthOnlyClear) {
    Node& overlayNode = Node::Create("Overlay");
    overlayNode.SetPosition({32, 32, -10});
    Camera& overlay = overlayNode.AddComponent<Camera>();
    overlay.SetOrthographicSize(32);
    overlay.SetNearClip(1);
    overlay.SetTargetTexture(Target);
    overlay.SetDepth(1);
    // Keeping the colour leaves the red quad visible around the green one, while clearing depth
    // lets a quad 60 units away cover one only 10 away.
    overlay.SetClearFlags(CameraClearFlags::DepthOnly);
    overlay.SetCullingMask(1u << 5);
    Cam->SetCullingMask(~(1u << 5));
    MeshRenderer& ui = AddQuad("ui", {32, 32, 50}, 10, GREEN, Opaque());
    ui.GetNode().SetLayer(5);
    AddQuad("world", {32, 32, 0}, 30, RED, Opaque());
    Frame();
    // Far away but drawn by the later camera, the layer-5 quad lies over the world.
    EXPECT_EQ(Pixel(32, 32), GREEN);
    EXPECT_EQ(Pixel(20, 32), RED);
    EXPECT_EQ(Camera::AllCameras().size(), 2u);
}

TEST_F(RenderTest, VisibilityAndBoundsFollowTheCurrentTransform) {
    MeshRenderer& renderer = AddQuad("a", {32, 32, 0}, 10, RED, Opaque());
    auto& probe = renderer.GetNode().AddComponent<VisibilityProbe>();
    Graphics::SetRasterizing(false);  // culling goes on without pictures
    Frame();
    EXPECT_TRUE(renderer.IsVisible());
    EXPECT_EQ(probe.Shown, 1);
    renderer.GetNode().SetPosition({200, 32, 0});
    EXPECT_NEAR(renderer.WorldBounds().Center.x, 200, 1e-4);  // at once, before any frame
    EXPECT_FALSE(renderer.IsVisibleTo(*Cam));
    Frame();
    EXPECT_FALSE(renderer.IsVisible());
    EXPECT_EQ(probe.Hidden, 1);
    // The node is still at x 200, but a mesh 400 wide spans x 0 to 400 and so reaches back into
    // the view.
    renderer.SetMesh(Quad(400, 2));
    EXPECT_NEAR(renderer.WorldBounds().Extents.x, 200, 1e-4);
    Frame();
    EXPECT_EQ(probe.Shown, 2);
    renderer.SetMesh(nullptr);
    EXPECT_EQ(renderer.WorldBounds().Size(), Vector3(0));
    Frame();
    EXPECT_EQ(probe.Hidden, 2);
    renderer.SetMesh(Quad(4, 4));
    renderer.GetNode().SetPosition({32, 32, 0});
    Frame();
    EXPECT_EQ(probe.Shown, 3);
    // Disabling reports the loss of visibility at once; no Frame() comes between this and the
    // check.
    renderer.SetEnabled(false);
    EXPECT_EQ(probe.Hidden, 3);
}

TEST_F(RenderTest, PostRenderReachesOwnNodeAndAfterRenderReachesAll) {
    struct Listener final : Component, CameraPostRenderListener {
        int Calls = 0;
        void OnPostRender(Camera&) override { ++Calls; }
    };
    auto& own = Cam->GetNode().AddComponent<Listener>();
    auto& elsewhere = Node::Create("other").AddComponent<Listener>();
    int after = 0;
    Camera::OnAfterRender().Subscribe([&after](Camera&) { ++after; });
    // A disabled camera is left out of Frame(), so neither callback may have run until Render() is
    // called directly.
    Cam->SetEnabled(false);
    AddQuad("a", {32, 32, 0}, 10, RED, Opaque());
    Frame();
    EXPECT_EQ(after, 0);
    Cam->Render();  // on demand, while disabled
    EXPECT_EQ(own.Calls, 1);
    EXPECT_EQ(elsewhere.Calls, 0);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(Pixel(32, 32), RED);
}

TEST_F(RenderTest, ImmediateMeshesUseTheCurrentCameraView) {
    struct Stamp final : Component, CameraPostRenderListener {
        std::shared_ptr<Mesh> Shape;
        void OnPostRender(Camera&) override {
            // A zero z scale must draw, not be inverted.
            Matrix4 model = glm::scale(glm::translate(Matrix4(1.0f), Vector3(10, 10, 0)), Vector3(1, 1, 0));
            Graphics::DrawMeshNow(*Shape, model);
            // Row 50 has its centre at y 50.5, so the line runs through the middle of the pixels.
            const Vector3 line[] = {{0, 50.5f, 0}, {64, 50.5f, 0}};
            Graphics::DrawLines(line, {0, 0, 1, 1});
        }
    };
    // OnPostRender dereferences Shape, so it must be set before the first frame.
    Cam->GetNode().AddComponent<Stamp>().Shape = Quad(6, 6, GREEN);
    Cam->GetNode().SetPosition({32 + 5, 32, -10});  // the stamp follows the world, not the screen
    Frame();
    // The view now begins at world x 5, which puts the stamp's centre, world x 10, at pixel 5.
    EXPECT_EQ(Pixel(5, 10), GREEN);
    EXPECT_EQ(Pixel(15, 10), BLACK);
    EXPECT_EQ(Pixel(20, 50), BLUE);
}
