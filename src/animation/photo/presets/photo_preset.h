#pragma once

#include <cstdint>
#include <memory>

#include "platform/math/types.h"
#include "platform/render/text_anchor.h"

namespace Engine {
class Material;
class Mesh;
class Node;
class RenderTexture;
}  // namespace Engine

namespace KavoPhoto::Presets {

enum class PhotoPresetResolution : int32_t { High = 0, Low = 1 };

struct PhotoPresetResolutionExtensions {
    /// 1024 for High, 512 for anything else.
    static int GetWidth(PhotoPresetResolution resolution);
    static int GetHeight(PhotoPresetResolution resolution);
};

/// A post-render step of the photo camera: it draws into the freshly rendered picture before it is read back.
class IPhotoPreset {
public:
    virtual ~IPhotoPreset() = default;
    /// camera is the photo camera's node.
    virtual void OnPostRender(const std::shared_ptr<Engine::RenderTexture>& renderTexture, Engine::Node& camera) = 0;
    virtual int PhotoHeight() const = 0;
    virtual void SetPhotoHeight(int pixels) = 0;
    virtual int PhotoWidth() const = 0;
    virtual void SetPhotoWidth(int pixels) = 0;
};

/// What the presets share: the size check, anchor positions and stamping a mesh into the picture.
struct PhotoPresetUtil {
    /// Warns when the picture is not of the preset's size; the preset goes on with its own size.
    static void CheckSize(const Engine::RenderTexture& renderTexture, int width, int height);
    /// Where a mesh's origin goes, in pixels from the picture's lower left: half the drawn size (hw, hh) and the
    /// padding (px, py) in from the anchored edges. An unknown anchor gives the origin.
    static Engine::Vector3 AnchorPosition(Engine::TextAnchor anchor, float width, float height, float hw, float hh,
                                          float px, float py);
    /// Draws the mesh once into the picture under a pixel projection, at the position moved by the camera's
    /// transform, with a uniform scale.
    static void StampMesh(const std::shared_ptr<Engine::RenderTexture>& renderTexture, Engine::Node& camera,
                          const Engine::Mesh& mesh, Engine::Material& material, Engine::Vector3 position, float scale);
};

}  // namespace KavoPhoto::Presets
