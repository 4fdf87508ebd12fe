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

private:
    std::string m_Guid;
};

}  // namespace Engine
