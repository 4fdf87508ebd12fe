/*
 * Loads a scene of seven nodes from JSON, runs a few steps and checks that bad field values end as
 * logged errors while the good nodes go on working. The log capture has to be in place before the
 * scene is loaded, because the errors are counted from it at the end.
 */
#include <gtest/gtest.h>

#include "physics_test_support.h"
#include "platform/core/data.h"
#include "platform/core/log.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/scene/scene.h"
#include "support/log_capture.h"

using namespace Engine;
using namespace Testing;

// Values that a damaged or hostile bundle can hold, which once stopped the app inside the solver.
TEST(PhysicsContent, UnknownBodyTypesAndHugeShapesAreRefusedWithAnError) {
    auto capture = LogCapture::Install();
    // BodyType 1 is the valid case beside four bad ones. 1e30 is a finite float, so a test for
    // finite values alone would let it pass, yet its square overflows a float.
    std::optional<Data> scene = Data::ParseJson(R"({"nodes": [
        {"name": "Three", "components": [{"type": "Engine.Rigidbody2D", "fields": {"BodyType": 3}},
                                         {"type": "Engine.BoxCollider2D"}]},
        {"name": "Million", "components": [{"type": "Engine.Rigidbody2D", "fields": {"BodyType": 1000000}}]},
        {"name": "Negative", "components": [{"type": "Engine.Rigidbody2D", "fields": {"BodyType": -1}}]},
        {"name": "Half", "components": [{"type": "Engine.Rigidbody2D", "fields": {"BodyType": 1.5}}]},
        {"name": "Kinematic", "components": [{"type": "Engine.Rigidbody2D", "fields": {"BodyType": 1}}]},
        {"name": "Far", "position": [0, 5, 0], "components": [
            {"type": "Engine.Rigidbody2D"},
            {"type": "Engine.PolygonCollider2D", "fields": {"Points": [[0, 0], [1e30, 0], [0, 1e30]]}}]},
        {"name": "Wide", "components": [
            {"type": "Engine.Rigidbody2D"},
            {"type": "Engine.CircleCollider2D", "fields": {"Radius": 1e30}}]}]})");
    ASSERT_TRUE(scene);
    Scene& loaded = World::Get().LoadScene("Assets/Test/Hostile.scene", *scene);
    Steps(3);
    Log::SetHandler(nullptr);
    // The checks below index the roots in file order, so the count has to hold first.
    ASSERT_EQ(loaded.RootCount(), 7u);
    for (size_t root = 0; root < 4; ++root)  // Three, Million, Negative and Half keep the default
        EXPECT_EQ(loaded.Root(root).GetComponent<Rigidbody2D>()->BodyType(), RigidbodyType2D::Dynamic) << root;
    EXPECT_EQ(loaded.Root(4).GetComponent<Rigidbody2D>()->BodyType(), RigidbodyType2D::Kinematic);
    EXPECT_EQ(capture->Count(LogType::Error, "no enumerator has the value"), 4);
    // One error for each shape, although three steps have run: a refused shape is not reported
    // again at every step.
    EXPECT_EQ(capture->Count(LogType::Error, "[Physics2D] A collider on Far: an outline with a point at"), 1);
    EXPECT_EQ(capture->Count(LogType::Error, "[Physics2D] A collider on Wide: a circle of radius"), 1);
    // The refused shapes are not there; the rest of the world still works.
    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 5.1f}), nullptr);
    EXPECT_NE(Physics2D::OverlapPoint({0.1f, 0.1f}), nullptr);
}
