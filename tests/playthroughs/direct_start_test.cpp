// A scene of the content started directly, as tools and tests do, meets the content as the app's road leaves it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "drive/driver.h"
#include "platform/core/log.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "pudlet/world/world_music.h"

TEST(DirectStart, TheHubFindsTheTemplatesItsContentBrings) {
    // The hub clones its music from a template in the content's resources, which only an open content provides.
    Drive::Options options;
    options.Scene = "World";
    std::string error;
    std::unique_ptr<Drive::Driver> driver = Drive::Driver::Open(options, error);
    ASSERT_TRUE(driver) << error;
    driver->Wait(60);
    EXPECT_NE(Engine::World::Get().FindComponent<Pudlet::World::WorldMusic>(), nullptr);
    EXPECT_EQ(Engine::Log::ErrorCount(), 0);
}
