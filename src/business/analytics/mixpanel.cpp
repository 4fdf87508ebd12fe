/*
 * Builds event records and sends each one as a single GET request. SendEvent makes sure there is
 * an identity, EventRecord merges the properties into JSON, and SendRecord encodes that, forms the
 * address and starts SendAsync on the runner component. Token must be set before SendEvent is
 * called; SendRecord does not look at it, since its JSON is taken as complete.
 */
#include "business/analytics/mixpanel.h"

#include <cstdio>
#include <random>
#include <stdexcept>

#include "foundation/data/text_util.h"
#include "platform/core/log.h"
#include "platform/crypto/crypto.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "platform/web/web_request.h"

namespace KavoBiz {
namespace {

Engine::Ref<MixpanelCoroutineRunner> s_Runner;

}  // namespace

ENGINE_REGISTER(MixpanelCoroutineRunner, "KavoBiz.MixpanelCoroutineRunner");

void MixpanelCoroutineRunner::Describe(Engine::Schema<MixpanelCoroutineRunner>&) {}

EventInfo& Mixpanel::SuperProperties() {
    // Built on first use, so it is ready even for code that runs during static initialisation.
    // Callers change the shared map itself, which affects every later event.
    static EventInfo properties;
    return properties;
}

std::string Mixpanel::NewDistinctId() {
    // 32 hex digits, 4 dashes and the closing zero.
    char text[37];
    // An install's identity comes from the system's entropy, not the seeded game random numbers.
    std::random_device device;
    uint32_t words[4] = {device(), device(), device(), device()};
    // Groups of 8, 4, 4, 4 and 12 digits: the second and third are the halves of words[1], so
    // 0x12345678 gives 1234-5678. The last group is the low half of words[2] followed by words[3].
    std::snprintf(text, sizeof(text), "%08x-%04x-%04x-%04x-%04x%08x", words[0], words[1] >> 16, words[1] & 0xffff,
                  words[2] >> 16, words[2] & 0xffff, words[3]);
    return text;
}

std::string Mixpanel::EventRecord(const std::string& eventName, const EventInfo* properties) {
    EventInfo merged;
    auto add = [&merged](const std::string& key, const EventValue& value) {
        // Set would silently replace a value, so the check comes first: an event cannot override
        // the identity, the token or a super property.
        if (merged.Has(key))
            throw std::invalid_argument("Mixpanel: the property \"" + key + "\" is given twice");
        merged.Set(key, value);
    };
    add("distinct_id", DistinctID);
    add("token", Token);
    for (const auto& [key, value] : SuperProperties())
        add(key, value);
    if (properties)
        for (const auto& [key, value] : *properties)
            add(key, value);
    EventInfo record{{"event", eventName}, {"properties", MakeMap(std::move(merged))}};
    // Single-precision numbers are widened here, so 0.1f is sent as 0.10000000149011612.
    return ToJson(record, FloatForm::Widened);
}

std::string Mixpanel::EncodeTo64(const std::string& text) {
    return Engine::Crypto::Base64Encode(Engine::Crypto::ToBytes(text));
}

std::string Mixpanel::TrackUrl(const std::string& encoded) {
    std::string host = Engine::Settings::Host(HOST_SETTING);
    if (host.empty())
        return {};
    std::string path = API_PATH_FORMAT;
    // The Base64 text goes into the query as it stands.
    path.replace(path.find("{0}"), 3, encoded);
    return host + path;
}

void Mixpanel::SendEvent(const std::string& eventName, const EventInfo* properties) {
    if (Token.empty()) {
        Engine::Log::Error("Attempted to send an event without setting the Mixpanel.Token variable.");
        return;
    }
    // An identity set by the caller wins and is not stored. Otherwise one is made at the first
    // event and saved, so that later runs read the same one back.
    if (DistinctID.empty()) {
        if (!Engine::Preferences::Has(PREF_DISTINCT_ID)) {
            Engine::Preferences::SetString(PREF_DISTINCT_ID, NewDistinctId());
            Engine::Preferences::Save();
        }
        DistinctID = Engine::Preferences::GetString(PREF_DISTINCT_ID);
    }
    std::string json = EventRecord(eventName, properties);
    if (EnableLogging)
        Engine::Log::Info("Sending mixpanel event: {0}", json);
    SendRecord(json);
}

void Mixpanel::SendRecord(const std::string& json) {
    std::string url = TrackUrl(EncodeTo64(json));
    // No host, no request.
    if (url.empty())
        return;
    if (MixpanelCoroutineRunner* runner = Runner())
        runner->StartRoutine(SendAsync(std::move(url)));
}

MixpanelCoroutineRunner* Mixpanel::Runner() {
    // Made when the first record needs it, and again whenever the reference tests empty.
    if (!s_Runner) {
        Engine::Node& node = Engine::Node::Create("Mixpanel Coroutines");
        s_Runner = &node.AddComponent<MixpanelCoroutineRunner>();
        node.MakePersistent();
    }
    return s_Runner.Get();
}

// The address is taken by value because the routine goes on after its caller has returned; a
// reference could dangle by then.
Engine::Routine Mixpanel::SendAsync(std::string url) {
    std::shared_ptr<Engine::WebRequest> request = Engine::WebRequest::Get(url);
    request->Send();
    co_await request;
    if (request->GetResult() == Engine::WebRequest::Result::NetworkError ||
        request->GetResult() == Engine::WebRequest::Result::HttpError) {
        Engine::Log::Warning("Error sending mixpanel event: {0}", request->Error());
        co_return;
    }
    std::string body = request->Text();
    // The request can succeed and the event still be refused: the endpoint then answers 0,
    // possibly with white space around it. An empty body is not treated as a refusal.
    if (!body.empty() && KavoUtils::TextUtil::Trimmed(body) == "0")
        Engine::Log::Warning("Error on mixpanel processing event: {0}", body);
    else if (EnableLogging)
        Engine::Log::Info("Mixpanel processed event: {0}", body);
}

}  // namespace KavoBiz
