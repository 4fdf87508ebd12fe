/*
 * Downloads a scene bundle over HTTP from a loopback server and checks what a source made by
 * ServerAdaptor::Create reports while pending, when done, after a failure and after Dispose. Each
 * test builds a ContentWorld, then a PlainServer whose Mode selects the answer. FramesUntil then
 * runs until IsDone holds, and only after that are error, progress and bundle read. Mode and
 * Downloads are shared between the test and the request handler.
 */
#include "content/bundles/server_adaptor.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <string>

#include "content/resources/content_test_fixtures.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/text_asset.h"
#include "support/loopback_server.h"

using namespace ContentTests;
using namespace KavoCore::AssetBundles;

namespace {

enum class Serve { Bundle, NotFound, WrongBytes };

/// A plain bundle server on 127.0.0.1 that serves the pond under one token, in the way it is told to.
class PlainServer {
public:
    // The body is filled and the route registered before Start, so no request can arrive ahead of
    // either.
    PlainServer() {
        Engine::Bytes bytes = ContentWorld::PondResourcesBytes();
        m_Bundle.assign(bytes.begin(), bytes.end());
        m_Server.Routes().Get("/bundles/t0k3n/pond-resources.scene",
                              [this](const httplib::Request&, httplib::Response& res) {
                                  // Counted before Mode is looked at, so refused and wrong answers
                                  // count too.
                                  ++Downloads;
                                  if (Mode == Serve::Bundle)
                                      res.set_content(m_Bundle, "application/octet-stream");
                                  else if (Mode == Serve::WrongBytes)
                                      res.set_content("not a bundle", "application/octet-stream");
                                  else
                                      res.status = 404;
                              });
        m_Server.Start();
    }
    // Stopping in the destructor body happens while the members that the handler reaches through
    // this still exist.
    ~PlainServer() { m_Server.Stop(); }

    ServerAdaptorOptions Options() const { return {"t0k3n", m_Server.Url("/bundles")}; }

    // Atomic because httplib runs handlers on its own threads while the test switches the mode or
    // reads the count.
    std::atomic<Serve> Mode = Serve::Bundle;
    std::atomic<int> Downloads = 0;

private:
    std::string m_Bundle;
    Testing::LoopbackServer m_Server;
};

}  // namespace

TEST(ServerAdaptor, DownloadsTheBundleFromTheServerAndTokenAndOpensIt) {
    ContentWorld world;
    PlainServer server;
    EXPECT_EQ(ServerAdaptor::GetAssetBundleUrl("pond", {"abc", "http://h"}), "http://h/abc/pond.scene");
    auto source = ServerAdaptor::Create(POND_RESOURCES, server.Options());
    // Read before a frame has run: Create must return a pending source, not block until the
    // download ends.
    EXPECT_TRUE(source->KeepWaiting());
    EXPECT_EQ(source->AssetBundleName(), POND_RESOURCES);
    ASSERT_TRUE(FramesUntil([&] { return source->IsDone(); }));
    EXPECT_EQ(source->Error(), "");
    EXPECT_EQ(source->Progress(), 1.0f);
    ASSERT_NE(source->GetAssetBundle(), nullptr);
    auto story = source->GetAssetBundle()->LoadAsset<Engine::TextAsset>("Assets/Pond/Story.txt");
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->Text(), "once upon a time");
    // Polling the source and loading an asset from the bundle must not fetch it again.
    EXPECT_EQ(server.Downloads, 1);
    EXPECT_FALSE(source->CanSkipLowDiskSpaceCheck());
    source->GetAssetBundle()->Unload(false);
    source->Dispose();
    EXPECT_EQ(source->GetAssetBundle(), nullptr);
    EXPECT_EQ(source->AssetBundleName(), "");
}

TEST(ServerAdaptor, AnErrorStatusABadBodyOrNoServerFailsAndEmptyPartsAreRefused) {
    ContentWorld world;
    PlainServer server;
    // WrongBytes is sent with a success status, so it fails only when the body is opened, yet it
    // must look the same to the caller as a 404.
    for (Serve mode : {Serve::NotFound, Serve::WrongBytes}) {
        server.Mode = mode;
        auto source = ServerAdaptor::Create(POND_RESOURCES, server.Options());
        ASSERT_TRUE(FramesUntil([&] { return source->IsDone(); }));
        EXPECT_NE(source->Error(), "") << static_cast<int>(mode);
        EXPECT_EQ(source->Progress(), -1.0f) << static_cast<int>(mode);
        EXPECT_EQ(source->GetAssetBundle(), nullptr) << static_cast<int>(mode);
        source->Dispose();
    }
    auto refused = ServerAdaptor::Create(POND_RESOURCES, {"t0k3n", "http://127.0.0.1:1"});
    ASSERT_TRUE(FramesUntil([&] { return refused->IsDone(); }));
    EXPECT_NE(refused->Error(), "");
    EXPECT_EQ(refused->Progress(), -1.0f);

    // Empty arguments throw from Create itself; they don't become a source that reports an Error.
    EXPECT_THROW(ServerAdaptor::Create("", server.Options()), std::invalid_argument);
    EXPECT_THROW(ServerAdaptor::Create("name", {"", "http://h"}), std::invalid_argument);
    EXPECT_THROW(ServerAdaptor::Create("name", {"t", ""}), std::invalid_argument);
}
