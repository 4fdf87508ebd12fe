#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "business/analytics/analytics_options.h"
#include "business/service/service_options.h"
#include "business/tiles/parents_options.h"
#include "platform/core/data.h"
#include "support/loopback_server.h"

namespace Engine {
class Node;
}

namespace Engine {
class Template;
}

namespace BusinessTesting {

/// One request as the server saw it.
struct SeenRequest {
    std::string Method;
    std::string Target;  // path and query, exactly as sent
    std::string Body;
    std::string ContentType;
};

/// How the server answers a kind of request.
enum class Answer { Good, Down, Slow, Garbage, WrongTypes, BrokenImage, Empty };

/// The promotion service, its image, the parents' page and the analytics endpoint on 127.0.0.1, with a switch for
/// each kind of request and a record of every request.
class BusinessServer {
public:
    BusinessServer();
    ~BusinessServer();

    std::string Url(const std::string& path = "") const;
    std::vector<SeenRequest> Requests() const;
    std::vector<SeenRequest> RequestsTo(const std::string& pathPrefix) const;
    void ClearRequests();

    std::atomic<Answer> Config = Answer::Good;
    std::atomic<Answer> Promotion = Answer::Good;
    std::atomic<Answer> Image = Answer::Good;
    std::atomic<Answer> Track = Answer::Good;
    std::string ConfigBody;  // set before requests arrive
    std::string PromoBody;

    static constexpr const char* IMAGE_PATH = "/promo/tile.png";
    static constexpr int IMAGE_WIDTH = 240;
    static constexpr int IMAGE_HEIGHT = 150;

private:
    void Record(const httplib::Request& request);
    bool Stall();

    Testing::LoopbackServer m_Server;
    mutable std::mutex m_Mutex;
    std::vector<SeenRequest> m_Requests;
    std::string m_Png;
};

/// The modes of the three option components in the build's settings.
struct Modes {
    KavoBiz::ParentsMode Parents = KavoBiz::ParentsMode::Production;
    KavoBiz::ServiceMode Service = KavoBiz::ServiceMode::Production;
    KavoBiz::AnalyticsMode Analytics = KavoBiz::AnalyticsMode::Production;
    std::string AppCode = "kjpudlet";
};

/// The app's packed resources, a build's settings with the given modes, a 1136 x 640 screen, and frames that give a
/// loopback server time to answer.
class BusinessWorld {
public:
    explicit BusinessWorld(Modes modes = {});
    ~BusinessWorld();

    /// Points every business host at the server and sets the two analytics tokens.
    static void UseServer(const BusinessServer& server);
    void Frame();
    /// Runs frames until the condition holds, at most for the given real seconds; true when it held.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 5.0f);
    void RunFrames(int count);
    /// The longest frame so far, in real seconds.
    double LongestFrame() const { return m_LongestFrame; }

    /// A tap at the pixel, spread over frames as a finger would make it.
    void Tap(float x, float y);
    /// The screen pixel at the middle of the tile's button.
    static bool ButtonCenter(const Engine::Node& tile, float& x, float& y);

private:
    std::shared_ptr<Engine::Template> m_Settings;
    std::shared_ptr<Engine::Template> m_Variants;
    double m_LongestFrame = 0;
};

/// The analytics events that reached the server's track endpoint, decoded, in arrival order.
std::vector<Engine::Data> TrackedEvents(const BusinessServer& server);

/// The PNG of a small picture, made in memory.
std::string MakePng(int width, int height);

}  // namespace BusinessTesting
