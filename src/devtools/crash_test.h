#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace KavoDebug {

class DevUIPage;

/// One extra button of the crash test page.
struct CrashTestItem {
    std::string Name;
    std::function<void()> CrashMethod;
};

/// The overlay's "Crash Test" page: buttons that raise failures of several kinds, to see the app survive them.
class CrashTest final : public Engine::Component {
public:
    static void Describe(Engine::Schema<CrashTest>& schema);

    static CrashTest& Create();
    /// Adds or replaces a button; an empty name or a missing method changes nothing.
    static void AddCrashTestItem(const std::string& name, std::function<void()> crashMethod);
    static const std::map<std::string, CrashTestItem>& CustomCrashes() { return s_CustomCrashes; }

    /// The built-in buttons' labels, in page order.
    static constexpr const char* BUTTONS[] = {"Application Exception",    "Null Reference",
                                              "Float Divide By Zero",     "Integer Divide By Zero",
                                              "Duplicates in Dictionary", "Out of Range in Array"};
    /// What the button of that index does when clicked: each raises, none really faults.
    static void Crash(int button);

private:
    void OnStart() override;
    void OnDrawDevUIPage(DevUIPage& page);

    static inline std::map<std::string, CrashTestItem> s_CustomCrashes;
};

}  // namespace KavoDebug
