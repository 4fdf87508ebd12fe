/*
 * Imitates the promotion service and the analytics endpoint on a loopback HTTP server, and sets up
 * the engine state that business code needs to reach them. Each route records the request, then
 * answers as the atomic switch for its kind says, so a test can choose a failure and later inspect
 * what was sent. The world builds two templates from JSON, links them through one variant and
 * publishes them as resources until it is destroyed. UseServer joins the two halves by pointing
 * the hosts at the server. Answers arrive on other threads, so the waiting helpers alternate
 * frames with short sleeps.
 */
#include "business/business_fixture.h"

#include <optional>

#include "content/settings/platform_settings.h"
#include "content/settings/platform_variant.h"
#include "content/settings/product_info.h"
#include "foundation/touch/camera_utils.h"
#include "platform/assets/resources.h"
#include "platform/assets/template.h"
#include "platform/core/data.h"
#include "platform/crypto/crypto.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "platform/storage/settings.h"

namespace BusinessTesting {
namespace {

// One company name is text and the other null, so readers of the list meet both. The version 3 is
// what analytics tests expect to find in later events.
constexpr const char* CONFIG = R"({"apps": [
    {"bundle_id": "org.example.puddles", "name": "Puddles", "installed": false, "url_scheme": "puddles", "company_name": "Example"},
    {"bundle_id": "org.example.kites", "name": "Kites", "installed": false, "url_scheme": "kites", "company_name": null}],
  "web_service_version": 3})";

// The image URL is pasted in without escaping, so it must hold no quotes or backslashes.
std::string PromoAnswer(const std::string& imageUrl) {
    return R"({"image_url": ")" + imageUrl +
           R"(", "page_url": "https://promo.example/page?id=7", "campaign_id": "spring",
        "campaign_name": "Spring kites", "promo_id": "p-7"})";
}

// The JSON must be well formed, because the parse result is dereferenced directly. A template that
// cannot be built is reported as a test failure and comes back as null.
std::shared_ptr<Engine::Template> BuildTemplate(const std::string& json) {
    std::string error;
    auto built = Engine::Template::FromData(*Engine::Data::ParseJson(json), error);
    EXPECT_TRUE(built) << error;
    return built;
}

const char* ParentsModeName(KavoBiz::ParentsMode mode) {
    switch (mode) {
        case KavoBiz::ParentsMode::Disabled:
            return "Disabled";
        case KavoBiz::ParentsMode::Staging:
            return "Staging";
        // Production leaves the switch to reach the final return, which gives every path a result.
        case KavoBiz::ParentsMode::Production:
            break;
    }
    return "Production";
}

const char* ServiceModeName(KavoBiz::ServiceMode mode) {
    // The enum value is the index, so the names must stand in the order of the enumerators,
    // starting at zero. The same holds for the analytics modes below.
    const char* names[] = {"Disabled", "Development", "Staging", "Production"};
    return names[static_cast<int>(mode)];
}

const char* AnalyticsModeName(KavoBiz::AnalyticsMode mode) {
    const char* names[] = {"Disabled", "Development", "Production"};
    return names[static_cast<int>(mode)];
}

}  // namespace

std::vector<Engine::Data> TrackedEvents(const BusinessServer& server) {
    std::vector<Engine::Data> events;
    for (const SeenRequest& request : server.RequestsTo("/track/?data=")) {
        // The rest of the target is decoded as it stands, with no percent-decoding, because the
        // sender puts plain base64 into the query. A "+" therefore stays a "+".
        std::string encoded = request.Target.substr(std::string("/track/?data=").size());
        std::optional<Engine::Crypto::Bytes> bytes = Engine::Crypto::Base64Decode(encoded);
        EXPECT_TRUE(bytes) << request.Target;
        // EXPECT_TRUE does not end the function, so a bad request has to be skipped before it is
        // dereferenced. The result can then be shorter than the list of requests.
        if (!bytes)
            continue;
        std::optional<Engine::Data> record = Engine::Data::ParseJson(std::string(bytes->begin(), bytes->end()));
        EXPECT_TRUE(record) << request.Target;
        if (record)
            events.push_back(*record);
    }
    return events;
}

std::string MakePng(int width, int height) {
    Engine::Texture2D image(width, height);
    std::vector<Engine::Color32> pixels(static_cast<size_t>(width * height));
    // Integer division groups pixels into squares of 20, and the parity of the sum alternates the
    // colours. Pixel (25, 10) gives 1 + 0, odd, the first colour; (25, 30) gives 1 + 1, even, the
    // second.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[static_cast<size_t>(y * width + x)] =
                (x / 20 + y / 20) % 2 ? Engine::Color32{47, 169, 184, 255} : Engine::Color32{249, 181, 53, 255};
    image.SetPixels(std::move(pixels));
    std::vector<uint8_t> png = image.EncodeToPng();
    return std::string(png.begin(), png.end());
}

BusinessServer::BusinessServer() : ConfigBody(CONFIG), m_Png(MakePng(IMAGE_WIDTH, IMAGE_HEIGHT)) {
    m_Server.Routes().Post("/api/appList", [this](const httplib::Request& req, httplib::Response& res) {
        // Recording comes before the answer, so a test can see a request that is still stalled.
        Record(req);
        switch (Config.load()) {
            case Answer::Good:
                res.set_content(ConfigBody, "application/json");
                break;
            case Answer::Down:
                res.status = 503;
                break;
            case Answer::Slow:
                // A false result means the server is shutting down, so no body is set for a client
                // that is no longer being served.
                if (Stall())
                    res.set_content(ConfigBody, "application/json");
                break;
            case Answer::Garbage:
                res.set_content("<html>oops</html>", "text/html");
                break;
            case Answer::WrongTypes:
                // This is valid JSON with the wrong kinds of value, so it gets past the parser and
                // tests the reading of fields. Garbage fails at the parser instead.
                res.set_content(R"({"apps": 5, "web_service_version": "three"})", "application/json");
                break;
            case Answer::Empty:
            // A broken image means nothing for this route, so it is answered like Empty.
            case Answer::BrokenImage:
                res.set_content("", "application/json");
                break;
        }
    });
    m_Server.Routes().Post("/api/titleTile", [this](const httplib::Request& req, httplib::Response& res) {
        Record(req);
        // An empty PromoBody selects the standard answer, whose image URL leads back to this
        // server. A custom body replaces it for Good, BrokenImage and Slow only. It is a plain
        // string read on a server thread, so set it before requests arrive.
        std::string body = PromoBody.empty() ? PromoAnswer(Url(IMAGE_PATH)) : PromoBody;
        switch (Promotion.load()) {
            case Answer::Good:
            // The promotion itself stays good here; the damaged picture comes from the image
            // route, which has its own switch.
            case Answer::BrokenImage:
                res.set_content(body, "application/json");
                break;
            case Answer::Down:
                res.status = 500;
                res.set_content("busy", "text/plain");
                break;
            case Answer::Slow:
                if (Stall())
                    res.set_content(body, "application/json");
                break;
            case Answer::Garbage:
                // The text stops right after a colon, like an answer cut off in transit.
                res.set_content("{\"image_url\": ", "application/json");
                break;
            case Answer::WrongTypes:
                res.set_content(R"({"image_url": 12, "page_url": ["x"]})", "application/json");
                break;
            case Answer::Empty:
                res.set_content("", "application/json");
                break;
        }
    });
    m_Server.Routes().Get(IMAGE_PATH, [this](const httplib::Request& req, httplib::Response& res) {
        Record(req);
        switch (Image.load()) {
            case Answer::Good:
                res.set_content(m_Png, "image/png");
                break;
            case Answer::BrokenImage:
                // An image's signature on bytes that are no image.
                res.set_content(std::string("\x89PNG\r\n\x1a\n", 8) + "not the rest of an image", "image/png");
                break;
            case Answer::Down:
                res.status = 404;
                break;
            case Answer::Slow:
                if (Stall())
                    res.set_content(m_Png, "image/png");
                break;
            // Garbage, WrongTypes and Empty all get HTML with a successful status, so the client
            // has to notice from the content that it is no image.
            default:
                res.set_content("<html>", "text/html");
                break;
        }
    });
    m_Server.Routes().Get("/track/", [this](const httplib::Request& req, httplib::Response& res) {
        Record(req);
        // Any setting but Good gives a refusal; Down and Slow neither fail nor stall on this
        // route. The blank and the newline around the 0 mean that the answer is not the bare
        // digit.
        res.set_content(Track == Answer::Good ? "1" : " 0\n", "text/plain");
    });
    // Starting comes last because the handlers use this object's members, which must be ready
    // before the first request.
    m_Server.Start();
}

BusinessServer::~BusinessServer() {
    // Members are destroyed in reverse order, so the request list and the mutex would go before
    // m_Server. Stopping it first keeps handlers from using them after that.
    m_Server.Stop();
}

bool BusinessServer::Stall() {
    // 150 sleeps of 10 ms make at least 1.5 seconds. Checking between sleeps lets a shutdown end
    // the wait after about one of them.
    for (int i = 0; i < 150 && !m_Server.Stopping(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return !m_Server.Stopping();
}

std::string BusinessServer::Url(const std::string& path) const {
    return m_Server.Url(path);
}

void BusinessServer::Record(const httplib::Request& request) {
    std::lock_guard lock(m_Mutex);
    m_Requests.push_back({request.method, request.target, request.body, request.get_header_value("Content-Type")});
}

std::vector<SeenRequest> BusinessServer::Requests() const {
    std::lock_guard lock(m_Mutex);
    // The copy is made under the lock, so callers can walk through it while new requests come in.
    return m_Requests;
}

std::vector<SeenRequest> BusinessServer::RequestsTo(const std::string& pathPrefix) const {
    std::vector<SeenRequest> found;
    // Requests() takes the lock itself and std::mutex is not recursive, so this method must not
    // hold it already.
    for (const SeenRequest& request : Requests())
        if (request.Target.rfind(pathPrefix, 0) == 0)
            found.push_back(request);
    return found;
}

void BusinessServer::ClearRequests() {
    std::lock_guard lock(m_Mutex);
    m_Requests.clear();
}

BusinessWorld::BusinessWorld(Modes modes) {
    Engine::Device::SetScreenSize(Engine::Vector2Int(1136, 640));
    Engine::Device::SetDpi(160.0f);
    std::string error;
    EXPECT_TRUE(Engine::Resources::Mount(PUDLET_BUILD_DATA, &error)) << error;
    m_Variants = BuildTemplate(R"({"nodes": [{"name": "PlatformVariantManager",
        "components": [{"type": "KavoPlatform.PlatformVariantManager"}]}]})");
    // The modes go in by name, and the app code is pasted without escaping, so it must hold no
    // quotes or backslashes.
    m_Settings = BuildTemplate(std::string(R"({"nodes": [{"name": "PlatformSettingsMultiplexer",
        "components": [{"type": "KavoPlatform.PlatformSettingsMultiplexer"}],
        "children": [{"name": "GooglePlay", "components": [
            {"type": "KavoPlatform.PlatformSettingsPrefab", "fields": {"Platform": "GooglePlay"}},
            {"type": "KavoPlatform.GooglePlayProductInfo", "fields": {"m_AppCode": ")") +
                               modes.AppCode + R"(", "m_AnalyticsName": "Pudlet", "m_Version": "2.4", "m_Build": 17,
                "m_Identifier": "org.pudlet.app"}},
            {"type": "KavoBiz.ParentsOptions", "fields": {"Mode": ")" +
                               ParentsModeName(modes.Parents) + R"("}},
            {"type": "KavoBiz.ServiceOptions", "fields": {"Mode": ")" +
                               ServiceModeName(modes.Service) + R"("}},
            {"type": "KavoBiz.AnalyticsOptions", "fields": {"Mode": ")" +
                               AnalyticsModeName(modes.Analytics) + R"("}}]}]}]})");
    // One variant object serves both as the active variant and as the key of the Production
    // prefab. Separate objects with the same name would not be the same pointer.
    auto variant = std::make_shared<KavoPlatform::PlatformVariant>();
    variant->SetName("GooglePlay-Default");
    m_Variants->Root().GetComponent<KavoPlatform::PlatformVariantManager>()->SetActivePlatformVariant(variant);
    auto* multiplexer = m_Settings->Root().GetComponent<KavoPlatform::PlatformSettingsMultiplexer>();
    // The list gets its entries before SetPrefab fills the one for Production.
    multiplexer->Environments().resize(3);
    multiplexer->SetPrefab(KavoPlatform::Environment::Production, variant,
                           m_Settings->Root().Find("GooglePlay")->GetComponent<KavoPlatform::PlatformSettingsPrefab>());
    // The templates are published only after they are fully linked, so a lookup by name cannot
    // find them half set up.
    Engine::Resources::Put(KavoPlatform::PlatformVariantUtil::TEMPLATE_NAME, m_Variants);
    Engine::Resources::Put(KavoPlatform::PlatformSettingsMultiplexer::TEMPLATE_NAME, m_Settings);
}

BusinessWorld::~BusinessWorld() {
    // Clearing both names keeps the next test from finding the settings of this one.
    Engine::Resources::Put(KavoPlatform::PlatformVariantUtil::TEMPLATE_NAME, nullptr);
    Engine::Resources::Put(KavoPlatform::PlatformSettingsMultiplexer::TEMPLATE_NAME, nullptr);
}

void BusinessWorld::UseServer(const BusinessServer& server) {
    // Production and staging hosts both lead to the same server, so it receives the requests
    // whichever mode a test picks. The two tokens differ, so a record shows which one was used.
    for (const char* host : {"parentsArea", "parentsAreaStaging", "promotion", "promotionStaging", "analytics"})
        Engine::Settings::SetHost(host, server.Url());
    Engine::Settings::SetToken("analyticsRelease", "0123456789abcdef0123456789abcdef");
    Engine::Settings::SetToken("analyticsDebug", "fedcba9876543210fedcba9876543210");
}

void BusinessWorld::Frame() {
    auto start = std::chrono::steady_clock::now();
    // Game time advances by 1/60 second however long the frame really takes. Only the frame's real
    // duration is measured; the callers' sleeps are left out.
    Engine::World::Get().Frame(1.0f / 60.0f);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    m_LongestFrame = std::max(m_LongestFrame, seconds);
}

bool BusinessWorld::RunUntil(const std::function<bool()>& condition, float seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    // The condition is checked before the first frame, so one that already holds costs no frame.
    // It is checked again ahead of the deadline, so one met during the last frame still counts.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

void BusinessWorld::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void BusinessWorld::Tap(float x, float y) {
    // Down and up use the same pointer id and position but fall in separate frames, so input code
    // sees a press and then a release. The final frame gives reactions to the release a chance to
    // run.
    Engine::Input::Feed({Engine::PointerEvent::Kind::Down, 1, {x, y}});
    Frame();
    Engine::Input::Feed({Engine::PointerEvent::Kind::Up, 1, {x, y}});
    Frame();
    Frame();
}

bool BusinessWorld::ButtonCenter(const Engine::Node& tile, float& x, float& y) {
    Engine::Camera* camera = tile.GetComponentInChildren<Engine::Camera>(true);
    // If either component is missing, the result is false and x and y keep their old values.
    Engine::Renderer* renderer = tile.GetComponentInChildren<Engine::Renderer>(true);
    if (!camera || !renderer)
        return false;
    Engine::Vector3 screen = camera->WorldToScreenPoint(renderer->WorldBounds().Center);
    x = screen.x;
    y = screen.y;
    return true;
}

}  // namespace BusinessTesting
