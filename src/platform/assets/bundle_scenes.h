#pragma once

#include "platform/assets/bundle_file.h"
#include "platform/scene/world.h"

namespace Engine {

/// Makes the scenes of an open bundle file loadable by the world, by full path, by path without extension, or by
/// file name alone.
class BundleScenes final : public SceneSource {
public:
    explicit BundleScenes(const BundleReader& reader) : m_Reader(reader) {}
    bool FindScene(std::string_view path, std::string& assetPath, std::shared_ptr<const Data>& data) override;

private:
    const BundleReader& m_Reader;
};

}  // namespace Engine
