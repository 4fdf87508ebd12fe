#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
class Texture2D;
struct Sprite;
}  // namespace Engine

namespace KavoBiz {

class Content;

enum class PromoState : int32_t { Unknown = 0, Loading = 1, Complete = 2, Error = 3 };

/// The cross-promotion tile: once the web service has a promotion, downloads its picture into the tile and checks
/// that the web view can show its page.
class Promo final : public Engine::Component {
public:
    static void Describe(Engine::Schema<Promo>& schema);

    Engine::Event<Promo&> OnComplete;
    Engine::Event<Promo&> OnError;

    Content* GetContent();
    const std::optional<std::string>& Error() const { return m_Error; }
    const std::shared_ptr<Engine::Texture2D>& Image() const { return m_Image; }
    const std::shared_ptr<Engine::Sprite>& GetSprite() const { return m_Sprite; }
    PromoState State() const { return m_State; }
    /// The promotion's picture address, from the service; none without one.
    std::optional<std::string> ImageUrl() const;

    void Clear();
    void Load();
    void TurnContentOn(bool animated);
    void TurnContentOff(bool animated);

    Engine::Routine LoadAsync();
    Engine::Routine LoadImageAsync();
    Engine::Routine LoadWebViewAsync();

    static constexpr float IMAGE_PIXELS_PER_UNIT = 1.0f;
    static constexpr const char* FILE_SCHEME = "file://";

private:
    void OnWake() override;
    void Fail(std::string error);
    /// Reads a file of the streaming-assets folder; false, saying why, for any other.
    static bool ReadStreamingAsset(const std::string& path, std::vector<uint8_t>& bytes, std::string& failure);

    Engine::Ref<Content> m_Content;
    std::optional<std::string> m_Error;
    std::shared_ptr<Engine::Texture2D> m_Image;
    std::shared_ptr<Engine::Sprite> m_Sprite;
    PromoState m_State = PromoState::Unknown;
};

}  // namespace KavoBiz
