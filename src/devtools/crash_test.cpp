/*
 * Adds a page of buttons to the developer overlay, each raising a C++ exception when clicked. A
 * startup hook creates the component on a persistent node, its start registers the page, and
 * drawing that page passes a clicked button's index to the switch that throws. Extra buttons live
 * in a static map, so registering one needs no live component.
 */
#include "devtools/crash_test.h"

#include <limits>
#include <stdexcept>

#include "devtools/dev_ui.h"
#include "platform/gui/gui.h"
#include "platform/scene/startup_hooks.h"

namespace KavoDebug {

constexpr float BUTTON_WIDTH = 300;  // GUI units

/// The failure kinds of the page, each its own type so that the console names it.
struct ApplicationException : std::runtime_error {
    using std::runtime_error::runtime_error;
};
struct NullReferenceException : std::runtime_error {
    using std::runtime_error::runtime_error;
};
struct DivideByZeroException : std::runtime_error {
    using std::runtime_error::runtime_error;
};
struct DuplicateKeyException : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

ENGINE_REGISTER(CrashTest, "KavoDebug.CrashTest");

namespace {
void InitializeCrashLogger() {
    CrashTest::Create();
}
}  // namespace
ENGINE_STARTUP_HOOK(AfterFirstSceneWake, &InitializeCrashLogger);

void CrashTest::Describe(Engine::Schema<CrashTest>&) {}

CrashTest& CrashTest::Create() {
    Engine::Node& node = Engine::Node::Create("CrashTest");
    node.MakePersistent();
    return node.AddComponent<CrashTest>();
}

void CrashTest::AddCrashTestItem(const std::string& name, std::function<void()> crashMethod) {
    // Calling an empty std::function would itself throw std::bad_function_call, so such an entry
    // never reaches the page.
    if (name.empty() || !crashMethod)
        return;
    s_CustomCrashes[name] = CrashTestItem{name, std::move(crashMethod)};
}

void CrashTest::OnStart() {
    // There is no post-draw step, the page is not added silently, and it is available in release.
    DevUI::AddPage(
        "Crash Test", this, [this](DevUIPage& page) { OnDrawDevUIPage(page); }, nullptr, false, true);
}

void CrashTest::Crash(int button) {
    switch (button) {
        case 0:
            throw ApplicationException("Crash test: application exception");
        case 1:
            throw NullReferenceException("Crash test: object reference not set to an instance of an object");
        case 2:
            // Float division by zero yields infinity without raising anything, so the value is
            // logged and the exception thrown by hand.
            Engine::Log::Info("{}", std::numeric_limits<float>::infinity());  // 1 / 0 as a float
            throw DivideByZeroException("Crash test: attempted to divide by zero (float)");
        case 3:
            throw DivideByZeroException("Crash test: attempted to divide by zero");
        case 4: {
            std::map<std::string, std::string> map;
            map.emplace("key1", "value1");
            // The second emplace finds "key1" present and returns false without changing the map,
            // which leads to the throw.
            if (!map.emplace("key1", "value1").second)
                throw DuplicateKeyException("Crash test: an item with the same key has already been added: key1");
            return;
        }
        case 5: {
            // Unlike operator[], at() checks its index: 10 against a size of 3 throws
            // std::out_of_range.
            std::vector<std::string> array(3);
            (void)array.at(10);
            return;
        }
        default:
            return;
    }
}

void CrashTest::OnDrawDevUIPage(DevUIPage&) {
    const float width = BUTTON_WIDTH * DevUI::Instance().Scale();
    for (int i = 0; i < static_cast<int>(std::size(BUTTONS)); ++i) {
        if (Engine::Gui::Button(BUTTONS[i], {width, 0}))
            Crash(i);
    }
    // Extra buttons follow the built-in ones in the map's key order, not in the order they were
    // added.
    for (const auto& [name, item] : s_CustomCrashes) {
        if (Engine::Gui::Button(name, {width, 0}))
            item.CrashMethod();
    }
}

}  // namespace KavoDebug
