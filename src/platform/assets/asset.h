#pragma once

#include <string>

#include "platform/scene/object.h"

namespace Engine {

/// Base of shared content: meshes, materials, textures, clips, fonts, templates and data. Shared by
/// std::shared_ptr; one asset is one instance, so identity compares contents.
class Asset : public Object {
public:
    using AssetTag = void;

    /// The GUID the packer gave this asset; empty for assets made at run time.
    const std::string& Guid() const { return m_Guid; }
    void SetGuid(std::string guid) { m_Guid = std::move(guid); }

    const TypeInfo* GetTypeInfo() const override;

    /// Runs once a data asset's stored fields have been read, before anyone else sees it: the place to build
    /// indexes and fill in what an editor would have baked.
    virtual void OnLoaded() {}

private:
    std::string m_Guid;
};

}  // namespace Engine
