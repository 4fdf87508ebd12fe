/*
 * Runs web requests against a local TestServer to pin down their bounds: how large a body may grow
 * in memory, how long a transfer may last or stay silent, and how a cut-off file download is taken
 * up again. A test configures a request, sends it, and steps World frames through RunUntilDone
 * until it finishes; only then are result, body and files read. Downloads gives the file tests a
 * scratch folder that is removed when it goes out of scope.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/scene/world.h"
#include "platform/web/test_server.h"
#include "platform/web/web_request.h"
#include "support/log_capture.h"

using namespace Engine;
using Result = WebRequest::Result;
using Testing::TestServer;

namespace {

constexpr auto GIVE_UP_AFTER = std::chrono::seconds(20);

// A failed ASSERT leaves only this helper, not the calling test, so the expectations after a
// timed-out wait still run.
void RunUntilDone(WebRequest& request) {
    auto start = std::chrono::steady_clock::now();
    while (!request.IsDone() && std::chrono::steady_clock::now() - start < GIVE_UP_AFTER) {
        World::Get().Frame(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(request.IsDone()) << request.Url();
}

std::string ReadFile(const std::string& path) {
    std::stringstream text;
    // The stream is opened in binary so the bytes compare exactly. A file that cannot be opened
    // yields an empty string rather than an error.
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

// A download folder of the test's own.
struct Downloads {
    // The process id keeps test runs going on at the same time out of each other's folder.
    std::filesystem::path Folder =
        std::filesystem::temp_directory_path() / ("pudlet-web-limits-" + std::to_string(getpid()));
    Downloads() {
        // A folder left behind by an earlier process with the same id would otherwise bring old
        // files into the test.
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder);
    }
    ~Downloads() { std::filesystem::remove_all(Folder); }
    std::string File() const { return (Folder / "download").string(); }
};

}  // namespace

TEST(WebRequest, ABodyHeldInMemoryIsCappedButADownloadFileIsNot) {
    TestServer server;
    auto huge = WebRequest::Get(server.Url("/huge"));
    huge->Send();
    RunUntilDone(*huge);
    EXPECT_EQ(huge->GetResult(), Result::DataError) << huge->Error();
    EXPECT_NE(huge->Error().find("larger than 16 MB"), std::string::npos) << huge->Error();
    EXPECT_LE(huge->Body().size(), WebRequest::DEFAULT_MAX_BODY_BYTES);

    auto small = WebRequest::Get(server.Url("/big"));
    // One byte less than the body is the tightest limit that must still refuse it.
    small->SetMaxBodyBytes(TestServer::BIG_BYTES - 1);
    small->Send();
    RunUntilDone(*small);
    EXPECT_EQ(small->GetResult(), Result::DataError);

    Downloads downloads;
    auto file = WebRequest::Get(server.Url("/huge"));
    file->SetDownloadFile(downloads.File());
    file->Send();
    RunUntilDone(*file);
    // The same page that failed in memory succeeds here, since its bytes go to disk and the body
    // limit does not apply.
    EXPECT_TRUE(file->IsSuccess()) << file->Error();
    EXPECT_EQ(std::filesystem::file_size(downloads.File()), TestServer::HUGE_BYTES);
}

TEST(WebRequest, AStallTimeoutAllowsASlowTransferAndEndsASilentOne) {
    TestServer server;
    // The drip takes two seconds in all, but never goes a second without a byte.
    auto slow = WebRequest::Get(server.Url("/drip"));
    // Taken as a limit on the whole transfer, one second would end the two-second drip. Success
    // shows that it no longer does so once a stall timeout is set.
    slow->SetTimeout(1.0f);
    slow->SetStallTimeout(1.5f);
    slow->Send();
    RunUntilDone(*slow);
    EXPECT_TRUE(slow->IsSuccess()) << slow->Error();
    EXPECT_EQ(slow->Body().size(), TestServer::DRIP_BYTES);

    auto silent = WebRequest::Get(server.Url("/stall"));
    silent->SetStallTimeout(1.0f);
    auto start = std::chrono::steady_clock::now();
    silent->Send();
    RunUntilDone(*silent);
    EXPECT_EQ(silent->GetResult(), Result::NetworkError);
    // One second of silence should end the request; the rest of the four seconds is slack for a
    // slow machine.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
}

TEST(WebRequest, AResumableDownloadContinuesWhereItWasCutOff) {
    TestServer server;
    // The numbers 0 to 39999 with their commas make 228890 bytes, so the cut falls at 114445 and
    // the range asked for is "bytes=114445-". Counting text also makes a piece joined at the wrong
    // offset show up in the comparison.
    std::string bytes;
    for (int i = 0; i < 40000; ++i)
        bytes += std::to_string(i) + ",";
    server.SetFile("data", bytes);
    struct Case {
        std::string Rest;   // where the second try fetches
        std::string Range;  // what the server is asked for
    };
    // A server that honours the range sends the rest; one that ignores it sends the whole, which starts over.
    const std::string asked = "bytes=" + std::to_string(bytes.size() / 2) + "-";
    for (const Case& c : {Case{"/files/data", asked}, Case{"/whole/data", asked}}) {
        // A new folder for each case keeps the file finished in the first from being found in the
        // second.
        Downloads downloads;
        auto cut = WebRequest::Get(server.Url("/half/data"));
        cut->SetDownloadFile(downloads.File());
        cut->SetResumable(true);
        cut->Send();
        RunUntilDone(*cut);
        EXPECT_EQ(cut->GetResult(), Result::NetworkError);
        EXPECT_FALSE(std::filesystem::exists(downloads.File()));
        // The rest of the test builds on this half, so a mismatch ends it here.
        ASSERT_EQ(ReadFile(downloads.File() + ".part"), bytes.substr(0, bytes.size() / 2));

        auto rest = WebRequest::Get(server.Url(c.Rest));
        rest->SetDownloadFile(downloads.File());
        rest->SetResumable(true);
        rest->Send();
        RunUntilDone(*rest);
        ASSERT_TRUE(rest->IsSuccess()) << c.Rest << ": " << rest->Error();
        EXPECT_EQ(server.LastRange(), c.Range) << c.Rest;
        // For "/whole/data" the kept half must be discarded first; appending the full answer to it
        // would give 114445 + 228890 bytes.
        EXPECT_EQ(ReadFile(downloads.File()), bytes) << c.Rest;
        EXPECT_FALSE(std::filesystem::exists(downloads.File() + ".part"));
        EXPECT_EQ(rest->DownloadProgress(), 1.0f);
    }
}
