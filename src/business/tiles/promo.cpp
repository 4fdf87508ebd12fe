/*
 * Loads a promotion tile in two steps, first the picture and then the readiness of the web view.
 * LoadAsync runs the steps in order, and they report trouble through Fail, which puts the state at
 * Error. After the steps LoadAsync raises one event, OnError or OnComplete, according to that
 * state. Clear stops the routines and returns everything to Unknown, from where Load can start
 * again.
 */
#include "business/tiles/promo.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "business/controller.h"
#include "business/native/native.h"
#include "business/service/service.h"
#include "business/tiles/content.h"
#include "foundation/layout/artboard.h"
#include "platform/device/device.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "platform/web/web_request.h"

namespace KavoBiz {

ENGINE_REGISTER(Promo, "KavoBiz.Promo");

void Promo::Describe(Engine::Schema<Promo>& schema) {
    schema.Field("Content", &Promo::m_Content);
}

void Promo::OnWake() {
    // With one pixel to a unit, the picture shows at its own pixel size.
    if (auto* artboard = GetNode().GetComponentInChildren<KavoLayout::Artboard>(true)) {
        Engine::Vector2Int screen = Engine::Device::ScreenSize();
        artboard->Size = {static_cast<float>(screen.x), static_cast<float>(screen.y)};
    }
}

Content* Promo::GetContent() {
    if (!m_Content)
        m_Content = GetNode().GetComponentInChildren<Content>(true);
    return m_Content.Get();
}

std::optional<std::string> Promo::ImageUrl() const {
    Controller* controller = Controller::Existing();
    Service* service = controller ? controller->GetService() : nullptr;
    // No controller, no service and no promotion data all give nullopt, which LoadImageAsync turns
    // into an empty address.
    if (!service || !service->PromoData())
        return std::nullopt;
    return service->PromoData()->ImageUrl;
}

void Promo::Clear() {
    // A load still waiting on the network or the web view must end first, or it could fill in the
    // picture and state again after the reset.
    StopAllRoutines();
    if (Content* tile = GetContent())
        tile->Clear();
    // LoadImageAsync handed the sprite to the renderer, so it is taken back there too; resetting
    // m_Sprite alone would tell the renderer nothing.
    if (Content* tile = GetContent())
        if (auto* renderer = tile->GetNode().GetComponentInChildren<Engine::SpriteRenderer>(true))
            renderer->SetSprite(nullptr);
    m_Error.reset();
    m_Image.reset();
    m_Sprite.reset();
    m_State = PromoState::Unknown;
}

void Promo::Load() {
    // A call while loading, after completion or after an error does nothing, so a retry after an
    // error needs Clear first.
    if (m_State == PromoState::Unknown)
        StartRoutine(LoadAsync());
}

void Promo::TurnContentOn(bool animated) {
    if (Content* tile = GetContent())
        tile->TurnOn(animated);
}

void Promo::TurnContentOff(bool animated) {
    if (Content* tile = GetContent())
        tile->TurnOff(animated);
}

// Only records the error and the state. It raises no event, because LoadAsync does that once its
// steps have returned.
void Promo::Fail(std::string error) {
    m_Error = std::move(error);
    m_State = PromoState::Error;
}

Engine::Routine Promo::LoadAsync() {
    m_State = PromoState::Loading;
    co_await LoadImageAsync();
    // The steps return no result of their own, so the state tells whether the picture failed; if
    // it did, the web view is not asked at all.
    if (m_State != PromoState::Error)
        co_await LoadWebViewAsync();
    if (m_State == PromoState::Error) {
        OnError(*this);
    } else {
        m_State = PromoState::Complete;
        OnComplete(*this);
    }
}

Engine::Routine Promo::LoadImageAsync() {
    std::string url = ImageUrl().value_or("");
    std::vector<uint8_t> bytes;
    std::string failure;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The 7 characters of the scheme are then cut off, leaving a path such as "/data/a.png".
    if (url.rfind(FILE_SCHEME, 0) == 0) {
        // A picture among the app's own files: the service may name one inside the streaming-assets folder.
        if (!ReadStreamingAsset(url.substr(std::string_view(FILE_SCHEME).size()), bytes, failure)) {
            Fail("Could not download image: " + failure);
            co_return;
        }
    } else {
        std::shared_ptr<Engine::WebRequest> request = Engine::WebRequest::GetTexture(url);
        request->Send();
        co_await request;
        // Network and HTTP errors end the load here. Any other unsuccessful result leaves its text
        // in failure, and the texture step below reports it.
        if (request->GetResult() == Engine::WebRequest::Result::NetworkError ||
            request->GetResult() == Engine::WebRequest::Result::HttpError) {
            Fail("Could not download image: " + request->Error());
            co_return;
        }
        if (request->IsSuccess())
            bytes = request->Body();
        else
            failure = request->Error();
    }
    // A failed step ends the load: the later steps would work on what is not there.
    auto image = std::make_shared<Engine::Texture2D>();
    // The failure text is tested first, so no decoding is tried on bytes that never arrived.
    if (!failure.empty() || !image->LoadImage(bytes)) {
        Fail("Could not load image into texture: " + (failure.empty() ? "not a PNG or JPEG image" : failure));
        co_return;
    }
    m_Image = image;
    std::string why;
    // The rectangle covers the whole texture, and at one pixel to a unit a 300 by 200 picture
    // becomes a sprite of 300 by 200 units.
    m_Sprite = Engine::Sprite::Create(
        m_Image, {0, 0, static_cast<float>(m_Image->Width()), static_cast<float>(m_Image->Height())}, {1, 0},
        IMAGE_PIXELS_PER_UNIT, &why);
    if (!m_Sprite) {
        Fail("Could not create sprite: " + why);
        co_return;
    }
    Content* tile = GetContent();
    if (tile)
        if (auto* renderer = tile->GetNode().GetComponentInChildren<Engine::SpriteRenderer>(true))
            renderer->SetSprite(m_Sprite);
    // A tile in one of these three states is put away at once, without animation. In any other
    // state it is left as it is, so a picture that arrives late does not hide it.
    if (tile && (tile->State() == ContentState::Unknown || tile->State() == ContentState::TurnOff ||
                 tile->State() == ContentState::Off))
        tile->TurnOff(false);
}

bool Promo::ReadStreamingAsset(const std::string& path, std::vector<uint8_t>& bytes, std::string& failure) {
    namespace fs = std::filesystem;
    std::error_code error;
    // Making both paths canonical resolves ".." and symbolic links before they are compared.
    // weakly_canonical also accepts a path whose last parts do not exist, so a missing file gets
    // as far as the open below and fails there.
    fs::path folder = fs::weakly_canonical(Service::StreamingAssetsPath(), error);
    fs::path file = fs::weakly_canonical(path, error);
    // The comparison goes by whole path components, and folderEnd reaches the end only if the
    // file's path begins with the entire folder path. For the folder "/app/assets",
    // "/app/assets/x/../b.png" passes as "/app/assets/b.png", while "/app/assets2/b.png" differs
    // at the second name. The folder itself is refused as well.
    auto [folderEnd, fileAt] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
    if (error || folderEnd != folder.end() || file == folder) {
        failure = "the file lies outside the streaming-assets folder";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        failure = "cannot read " + file.string();
        return false;
    }
    // Stream-buffer iterators copy every byte, whereas formatted ones would skip whitespace and so
    // damage the image data.
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

Engine::Routine Promo::LoadWebViewAsync() {
    Controller* controller = Controller::Existing();
    Native* native = controller ? controller->GetNative() : nullptr;
    // Without a native layer this step counts as passed, and LoadAsync goes on to report
    // completion.
    if (!native)
        co_return;
    // Asks again once a frame until the native layer reports an error or readiness. The error is
    // tested first, so it wins if both are reported in the same frame.
    while (true) {
        native->OnPromoWebViewReadyToShow();
        if (!native->PromoWebViewError().empty()) {
            Fail(native->PromoWebViewError());
            co_return;
        }
        if (native->PromoWebViewReady())
            co_return;
        co_await Engine::NextFrame();
    }
}

}  // namespace KavoBiz
