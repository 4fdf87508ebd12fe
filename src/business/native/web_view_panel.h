#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoBiz {

/// The desktop's web view: a closable panel over the app that shows a page's address and hands it to the
/// system's browser only when its Open button is pressed. It reports to the object "KavoBiz" as the phone's web
/// view does: will-appear once it shows, did-disappear once it has closed.
class WebViewPanel final : public Engine::Component {
public:
    static void Describe(Engine::Schema<WebViewPanel>& schema);

    /// The panel, made on first use on a persistent object.
    static WebViewPanel& Instance();
    static WebViewPanel* Existing();

    void Show(const std::string& url);
    /// Open: hands the address to the browser (http and https only), then closes.
    void Open();
    void Close();

    bool IsShowing() const { return m_Showing; }
    const std::string& Url() const { return m_Url; }
    bool CanOpen() const;

    static constexpr const char* OBJECT_NAME = "WebViewPanel";
    static constexpr const char* TARGET_OBJECT = "KavoBiz";

private:
    void OnGui() override;
    static Engine::Routine ReportAppearAsync();

    std::string m_Url;
    bool m_Showing = false;
};

}  // namespace KavoBiz
