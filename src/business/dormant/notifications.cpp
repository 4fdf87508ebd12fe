/*
 * Stores scheduled local notifications as JSON in a preference, hands new ones to a replaceable
 * platform and adds the last fired one to an analytics event. Each notification keeps its time as
 * text, which is parsed again at every use and compared with now as UTC milliseconds.
 * InitializeService has to run before anything else touches the list: it sets the preference key,
 * and the first access to the list decides what stays in memory from then on. Changes reach the
 * preference only through Save.
 */
#include "business/dormant/notifications.h"

#include <algorithm>
#include <cstdio>

#include "business/analytics/analytics_controller.h"
#include "platform/core/data.h"
#include "platform/core/log.h"
#include "platform/scene/node.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "platform/storage/preferences.h"

namespace KavoBiz {
namespace {

constexpr int64_t MS_PER_MINUTE = 60 * 1000;

// A static inside a function is built at the first call, so code that runs during static
// initialisation can use the slot too.
std::shared_ptr<INotificationUtilPlatform>& PlatformSlot() {
    static std::shared_ptr<INotificationUtilPlatform> platform;
    return platform;
}

Engine::Ref<NotificationService> s_Service;

/// The user's offset from UTC now, to the minute.
int64_t LocalOffsetMilliseconds() {
    // The two clocks are read one after the other, so the difference can miss the true offset by a
    // little. At UTC+2 it may be 7199998 ms, which plain division would cut to 119 minutes; adding
    // half a minute first gives 120. Division truncates toward zero, so a negative difference
    // needs the half minute subtracted instead.
    int64_t difference = Engine::Dates::LocalNow().ToUnixMilliseconds() - Engine::Dates::UtcNow().ToUnixMilliseconds();
    int64_t minutes = (difference + (difference >= 0 ? MS_PER_MINUTE / 2 : -MS_PER_MINUTE / 2)) / MS_PER_MINUTE;
    return minutes * MS_PER_MINUTE;
}

// Reads exactly the given number of digits, with no sign or blanks. The cursor and the output
// change only on success, so a failed read leaves both as they were.
bool ReadNumber(const std::string& text, size_t& at, size_t digits, int& out) {
    if (at + digits > text.size())
        return false;
    int value = 0;
    for (size_t i = 0; i < digits; ++i) {
        char c = text[at + i];
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    at += digits;
    out = value;
    return true;
}

/// A number of one or two digits.
bool ReadShort(const std::string& text, size_t& at, int& out) {
    // Looks one character ahead: "3/" reads as 3 and "12/" as 12. Of "123/" it takes 12, and the
    // caller's check for the slash then fails on the 3.
    if (at + 1 < text.size() && text[at + 1] >= '0' && text[at + 1] <= '9')
        return ReadNumber(text, at, 2, out);
    return ReadNumber(text, at, 1, out);
}

bool Expect(const std::string& text, size_t& at, char c) {
    if (at >= text.size() || text[at] != c)
        return false;
    ++at;
    return true;
}

// Hour, minute and second need no lower bound because the readers accept digits only and cannot
// produce a negative number.
bool Valid(const Engine::DateTime& value) {
    return value.Month >= 1 && value.Month <= 12 && value.Day >= 1 && value.Day <= 31 && value.Hour <= 23 &&
           value.Minute <= 59 && value.Second <= 59;
}

std::optional<ZonedDateTime> ParseRoundTrip(const std::string& text) {
    ZonedDateTime parsed;
    Engine::DateTime& v = parsed.Value;
    size_t at = 0;
    // The terms are the grammar, in order: each one moves the cursor, and the first mismatch ends
    // the chain. Reordering them changes what is accepted.
    if (!ReadNumber(text, at, 4, v.Year) || !Expect(text, at, '-') || !ReadNumber(text, at, 2, v.Month) ||
        !Expect(text, at, '-') || !ReadNumber(text, at, 2, v.Day) || !Expect(text, at, 'T') ||
        !ReadNumber(text, at, 2, v.Hour) || !Expect(text, at, ':') || !ReadNumber(text, at, 2, v.Minute) ||
        !Expect(text, at, ':') || !ReadNumber(text, at, 2, v.Second))
        return std::nullopt;
    if (at < text.size() && text[at] == '.') {
        ++at;
        std::string fraction;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9')
            fraction += text[at++];
        if (fraction.empty())
            return std::nullopt;
        // Cutting or padding to three digits gives milliseconds: "5" becomes 500 and "1230000"
        // becomes 123, cut rather than rounded. It also keeps a long fraction from overflowing
        // stoi.
        fraction.resize(3, '0');
        v.Millisecond = std::stoi(fraction);
    }
    // Without a suffix the zone stays Unspecified, which later conversions read as local time.
    if (at == text.size())
        return Valid(v) ? std::optional(parsed) : std::nullopt;
    // The Z must be the last character; anything after it makes the text invalid.
    if (text[at] == 'Z' && at + 1 == text.size()) {
        parsed.Zone = ZonedDateTime::Kind::Utc;
        return Valid(v) ? std::optional(parsed) : std::nullopt;
    }
    if (text[at] != '+' && text[at] != '-')
        return std::nullopt;
    int sign = text[at] == '-' ? -1 : 1;
    ++at;
    int hours = 0, minutes = 0;
    if (!ReadNumber(text, at, 2, hours) || !Expect(text, at, ':') || !ReadNumber(text, at, 2, minutes) ||
        at != text.size() || !Valid(v))
        return std::nullopt;
    // An offset names an instant: carry it to the local clock.
    int64_t utc = v.ToUnixMilliseconds() - sign * (hours * 60 + minutes) * MS_PER_MINUTE;
    // For 12:00 with "+02:00" the instant is 10:00 UTC, so a device at UTC-5 stores 05:00. The
    // offset in the text itself is not kept.
    parsed.Value = Engine::DateTime::FromUnixMilliseconds(utc + LocalOffsetMilliseconds());
    parsed.Zone = ZonedDateTime::Kind::Local;
    return parsed;
}

// Month comes first: "3/7/2024 9:05:00" is 7 March, and a first number of 13 is refused. Month,
// day and hour may have one digit, but minute and second need two. The zone stays Unspecified.
std::optional<ZonedDateTime> ParseGeneral(const std::string& text) {
    ZonedDateTime parsed;
    Engine::DateTime& v = parsed.Value;
    size_t at = 0;
    if (!ReadShort(text, at, v.Month) || !Expect(text, at, '/') || !ReadShort(text, at, v.Day) ||
        !Expect(text, at, '/') || !ReadNumber(text, at, 4, v.Year) || !Expect(text, at, ' ') ||
        !ReadShort(text, at, v.Hour) || !Expect(text, at, ':') || !ReadNumber(text, at, 2, v.Minute) ||
        !Expect(text, at, ':') || !ReadNumber(text, at, 2, v.Second) || at != text.size() || !Valid(v))
        return std::nullopt;
    return parsed;
}

}  // namespace

int64_t ZonedDateTime::ToUtcMilliseconds() const {
    // The fields are first counted as if they were UTC. For a local 12:00 at UTC+2, taking off the
    // offset then gives 10:00 UTC.
    int64_t wall = Value.ToUnixMilliseconds();
    return Zone == Kind::Utc ? wall : wall - LocalOffsetMilliseconds();
}

ZonedDateTime ZonedDateTime::ToLocal() const {
    // An unspecified time is only relabelled as local; its fields do not move.
    if (Zone != Kind::Utc)
        return {Value, Kind::Local};
    return {Engine::DateTime::FromUnixMilliseconds(Value.ToUnixMilliseconds() + LocalOffsetMilliseconds()),
            Kind::Local};
}

ZonedDateTime ZonedDateTime::UtcNow() {
    return {Engine::Dates::UtcNow(), Kind::Utc};
}

ZonedDateTime ZonedDateTime::LocalNow() {
    return {Engine::Dates::LocalNow(), Kind::Local};
}

ZonedDateTime ZonedDateTime::MinValue() {
    Engine::DateTime earliest;
    earliest.Year = 1;
    return {earliest, Kind::Unspecified};
}

std::string ZonedDateTime::RoundTrip() const {
    char text[48];
    // Seven fraction digits are written, but only three carry information: 5 ms becomes
    // ".0050000", and parsing cuts that back to "005".
    std::snprintf(text, sizeof(text), "%04d-%02d-%02dT%02d:%02d:%02d.%03d0000", Value.Year, Value.Month, Value.Day,
                  Value.Hour, Value.Minute, Value.Second, Value.Millisecond);
    std::string out = text;
    if (Zone == Kind::Utc)
        return out + "Z";
    // An unspecified time gets no suffix, so it reads back as unspecified. A local one records the
    // current offset, which keeps its instant if the user later changes zone.
    if (Zone == Kind::Local) {
        int64_t minutes = LocalOffsetMilliseconds() / MS_PER_MINUTE;
        char offset[16];
        // The sign is written separately because division and remainder would both carry it: -210
        // minutes must give "-03:30".
        std::snprintf(offset, sizeof(offset), "%c%02d:%02d", minutes < 0 ? '-' : '+',
                      static_cast<int>((minutes < 0 ? -minutes : minutes) / 60),
                      static_cast<int>((minutes < 0 ? -minutes : minutes) % 60));
        out += offset;
    }
    return out;
}

std::optional<ZonedDateTime> ZonedDateTime::Parse(const std::string& text) {
    // Each parser starts with its own cursor, so a failed first attempt leaves nothing behind for
    // the second.
    if (auto roundTrip = ParseRoundTrip(text))
        return roundTrip;
    return ParseGeneral(text);
}

// The time is written in round-trip form here but in general form by SetScheduledTime, so stored
// texts can be of either kind. The extra data is copied into two parallel lists, where equal
// indexes belong together; a null pointer leaves both empty.
KavoNotification::KavoNotification(std::string id, const ZonedDateTime& date, std::string bodyText,
                                   const std::vector<std::pair<std::string, std::string>>* extraData)
    : ID(std::move(id)), BodyText(std::move(bodyText)), m_ScheduledTimeInvariantString(date.RoundTrip()) {
    if (extraData)
        for (const auto& [key, value] : *extraData) {
            m_Keys.push_back(key);
            m_Values.push_back(value);
        }
}

ZonedDateTime KavoNotification::ScheduledTime() const {
    // The fallback lies far in the past, so a notification with an unreadable time counts as
    // expired and is refused when scheduled.
    return ZonedDateTime::Parse(m_ScheduledTimeInvariantString).value_or(ZonedDateTime::MinValue());
}

void KavoNotification::SetScheduledTime(const ZonedDateTime& time) {
    // The general form names no zone and reads back as local time: write the local time of the same instant.
    Engine::DateTime local = time.ToLocal().Value;
    // This form has no fraction, so milliseconds are dropped: 12:00:00.750 is stored as 12:00:00.
    char text[32];
    std::snprintf(text, sizeof(text), "%02d/%02d/%04d %02d:%02d:%02d", local.Month, local.Day, local.Year, local.Hour,
                  local.Minute, local.Second);
    m_ScheduledTimeInvariantString = text;
}

// Day comes first and dashes separate the date, a form that Parse does not accept, so the result
// is not for storing. The stored clock is printed without conversion: a UTC time shows its UTC
// hour.
std::string KavoNotification::ScheduledTimeString() const {
    Engine::DateTime v = ScheduledTime().Value;
    char text[32];
    std::snprintf(text, sizeof(text), "%02d-%02d-%04d %02d:%02d:%02d", v.Day, v.Month, v.Year, v.Hour, v.Minute,
                  v.Second);
    return text;
}

std::optional<std::vector<std::pair<std::string, std::string>>> KavoNotification::GetExtraData() const {
    // Both lists are public and are loaded independently of each other, so their lengths have to
    // be checked before pairing. Two empty lists give an empty result, not none.
    if (m_Keys.size() != m_Values.size()) {
        Engine::Log::Error("[KavoNotification] incorrect number of keys ({0}) and values ({1})", m_Keys.size(),
                           m_Values.size());
        return std::nullopt;
    }
    std::vector<std::pair<std::string, std::string>> data;
    for (size_t i = 0; i < m_Keys.size(); ++i)
        data.emplace_back(m_Keys[i], m_Values[i]);
    return data;
}

std::string KavoNotificationData::ToJson() const {
    Engine::Data record = Engine::Data::MakeObject();
    Engine::Data& list = record["notifications"] = Engine::Data::MakeArray();
    // Entries are dereferenced without a check, so the list must never hold a null pointer.
    // ScheduleNotification and FromJson keep to this.
    for (const auto& notification : notifications) {
        Engine::Data item = Engine::Data::MakeObject();
        // These member names are the storage format. FromJson looks up the same strings, so a
        // rename on one side loses that value on reading.
        item["ID"] = notification->ID;
        item["BodyText"] = notification->BodyText;
        item["ImageFile"] = notification->ImageFile;
        item["SoundFile"] = notification->SoundFile;
        item["m_ScheduledTimeInvariantString"] = notification->m_ScheduledTimeInvariantString;
        // The reference points into the item and is last used before the next member is added.
        Engine::Data& keys = item["m_Keys"] = Engine::Data::MakeArray();
        for (const std::string& key : notification->m_Keys)
            keys.Append(key);
        Engine::Data& values = item["m_Values"] = Engine::Data::MakeArray();
        for (const std::string& value : notification->m_Values)
            values.Append(value);
        list.Append(std::move(item));
    }
    return record.ToJson();
}

std::optional<KavoNotificationData> KavoNotificationData::FromJson(const std::string& text) {
    std::optional<Engine::Data> data = Engine::Data::ParseJson(text);
    if (!data || !data->IsObject())
        return std::nullopt;
    KavoNotificationData result;
    const Engine::Data* list = data->Find("notifications");
    // An object without a list gives an empty result, while text that is not a JSON object gives
    // none.
    if (!list || !list->IsArray())
        return result;
    // A missing member or one of another type becomes an empty string, so one bad value does not
    // discard the entry.
    auto text_of = [](const Engine::Data& item, const char* key) {
        const Engine::Data* value = item.Find(key);
        return value && value->IsString() ? value->AsString() : std::string();
    };
    auto list_of = [](const Engine::Data& item, const char* key) {
        std::vector<std::string> out;
        if (const Engine::Data* value = item.Find(key); value && value->IsArray())
            for (const Engine::Data& element : value->Elements())
                out.push_back(element.IsString() ? element.AsString() : std::string());
        return out;
    };
    for (const Engine::Data& item : list->Elements()) {
        auto notification = std::make_shared<KavoNotification>();
        notification->ID = text_of(item, "ID");
        notification->BodyText = text_of(item, "BodyText");
        notification->ImageFile = text_of(item, "ImageFile");
        notification->SoundFile = text_of(item, "SoundFile");
        notification->m_ScheduledTimeInvariantString = text_of(item, "m_ScheduledTimeInvariantString");
        notification->m_Keys = list_of(item, "m_Keys");
        notification->m_Values = list_of(item, "m_Values");
        result.notifications.push_back(std::move(notification));
    }
    return result;
}

void NotificationUtilMockPlatform::RequestAuthorizationWithOptions() {
    Engine::Log::Info("Request Authorization With Options - Mock Platform");
}

INotificationUtilPlatform& NotificationUtil::Platform() {
    static NotificationUtilMockPlatform mock;
    // Falls back to the mock, so callers need no null check. Do not hold on to the returned
    // reference, because SetPlatform may release the object behind it.
    return PlatformSlot() ? *PlatformSlot() : mock;
}

void NotificationUtil::SetPlatform(std::shared_ptr<INotificationUtilPlatform> platform) {
    PlatformSlot() = std::move(platform);
}

ENGINE_REGISTER(NotificationService, "KavoBiz.NotificationService");
ENGINE_REGISTER(NotificationDevUI, "KavoBiz.NotificationDevUI");

void NotificationService::Describe(Engine::Schema<NotificationService>& schema) {
    schema.Field("m_AnalyticsEventName", &NotificationService::m_AnalyticsEventName);
    schema.Field("m_Priority", &NotificationService::m_Priority);
}

void NotificationDevUI::Describe(Engine::Schema<NotificationDevUI>&) {}

// Creates the node on first use, so merely asking for the service can add an object to the scene.
NotificationService& NotificationService::Instance() {
    if (!s_Service) {
        Engine::Node& node = Engine::Node::Create(OBJECT_NAME);
        s_Service = &node.AddComponent<NotificationService>();
        node.MakePersistent();
    }
    return *s_Service;
}

void NotificationService::InitializeService(const std::string& prefix, const std::string& analyticsEventName) {
    // Must come before the list is first read: a prefix of "Meadow" gives
    // "Meadow.Notifications.NotificationService", the key that the load below uses.
    m_PreferenceKey = prefix + ".Notifications.NotificationService";
    m_AnalyticsEventName = analyticsEventName;
    AnalyticsController::AddObserver(this);
    GetCurrentListOfKavoNotifications();
    NotificationUtil::RequestAuthorizationWithOptions();
    CheckNotifications();
}

KavoNotificationData& NotificationService::GetCurrentListOfKavoNotifications() {
    // Loads once and then serves the copy in memory, so a later change of the key does not trigger
    // another read. Text that does not parse counts as an empty list, which the next Save writes
    // over it.
    if (!m_Current) {
        std::string stored = m_PreferenceKey.empty() ? std::string() : Engine::Preferences::GetString(m_PreferenceKey);
        m_Current = stored.empty() ? std::nullopt : KavoNotificationData::FromJson(stored);
        if (!m_Current)
            m_Current = KavoNotificationData{};
    }
    return *m_Current;
}

void NotificationService::CheckNotifications() {
    auto& list = GetCurrentListOfKavoNotifications().notifications;
    // Read once, so that all entries are compared with the same moment. An entry due exactly now
    // is kept.
    int64_t now = ZonedDateTime::LocalNow().ToUtcMilliseconds();
    // Goes from the back because removal erases from this same vector, which leaves the lower
    // indexes valid. The test runs before the decrement, so three entries are visited as 2, 1, 0
    // and the unsigned index does not wrap inside the loop.
    for (size_t i = list.size(); i-- > 0;)
        if (list[i]->ScheduledTime().ToUtcMilliseconds() < now)
            RemoveAndCancelNotification(list[i]);
    // One write covers all removals, since RemoveAndCancelNotification does not save.
    Save();
}

void NotificationService::Save() {
    // Without a key there is nowhere to store, so changes stay in memory only.
    if (m_PreferenceKey.empty())
        return;
    Engine::Preferences::SetString(m_PreferenceKey, GetCurrentListOfKavoNotifications().ToJson());
    Engine::Preferences::Save();
}

void NotificationService::ScheduleNotification(const std::shared_ptr<KavoNotification>& notification) {
    if (!notification)
        return;
    if (notification->ScheduledTime().ToUtcMilliseconds() < ZonedDateTime::LocalNow().ToUtcMilliseconds())
        return;
    auto& list = GetCurrentListOfKavoNotifications().notifications;
    // The first notification with an ID wins: a second one is ignored even if its time or text
    // differs. To move a notification, remove the stored one first.
    for (const auto& stored : list)
        if (stored->ID == notification->ID)
            return;
    // The list shares the caller's object, so later changes to it show up here and go into the
    // next Save.
    list.push_back(notification);
    Save();
    NotificationUtil::ScheduleNotification(*notification);
}

bool NotificationService::RemoveAndCancelNotification(const std::shared_ptr<KavoNotification>& notification) {
    auto& list = GetCurrentListOfKavoNotifications().notifications;
    // Compares pointers, not IDs: a separate copy with the same ID is not found. Pass the object
    // taken from the list.
    auto found = std::find(list.begin(), list.end(), notification);
    bool present = found != list.end();
    if (present)
        list.erase(found);
    if (notification)
        NotificationUtil::CancelNotification(notification->ID);
    return present;
}

void NotificationService::OnTrackEvent(const std::string& eventName, EventInfo& eventInfo) {
    if (eventName != m_AnalyticsEventName || !LastFiredNotification)
        return;
    eventInfo.Set("Notification Campaign", LastFiredNotification->ID);
    // When the two lists do not match in length, the event still carries the campaign but gets no
    // action.
    if (auto extra = LastFiredNotification->GetExtraData())
        for (const auto& [key, value] : *extra)
            if (key == "Action")
                eventInfo.Set("Notification Action", value);
    // Cleared so that one fired notification marks a single event; later events of the same name
    // stay unchanged until it is set again.
    LastFiredNotification = nullptr;
}

void NotificationService::OnPause(bool paused) {
    // Time has passed while the app was paused, so entries may have expired; going into pause
    // needs no work.
    if (!paused)
        CheckNotifications();
}

}  // namespace KavoBiz
