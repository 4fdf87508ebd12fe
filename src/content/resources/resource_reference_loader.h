#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "content/resources/persistent_loader.h"
#include "platform/routines/routine.h"
#include "platform/scene/object.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoCore::Resources {

class IResourceReference;

/// One way of loading a referenced asset; a routine waits on it. An empty error means none.
class IResourceReferenceAdaptor : public Engine::WaitCondition {
public:
    virtual const std::shared_ptr<Engine::Object>& Asset() const = 0;
    virtual const std::string& Error() const = 0;
    bool IsDone() { return !KeepWaiting(); }
};

/// The load of the asset that a reference names, from the built-in resources or from the bundle that holds it.
/// A synchronous request is finished when made; read Error() first, and Asset() only when it is empty.
class ResourceReferenceLoaderRequest final : public Engine::WaitCondition {
public:
    ResourceReferenceLoaderRequest(const IResourceReference* resourceReference, std::type_index resourceType,
                                   bool async);

    const std::shared_ptr<Engine::Object>& Asset() const;
    template <class T>
    std::shared_ptr<T> As() const {
        return std::dynamic_pointer_cast<T>(Asset());
    }
    const std::string& Error() const;
    bool KeepWaiting() override { return m_Adaptor && m_Adaptor->KeepWaiting(); }
    bool IsDone() { return !KeepWaiting(); }

private:
    std::shared_ptr<IResourceReferenceAdaptor> m_Adaptor;
};

/// The persistent object on which every resource-reference load runs.
class ResourceReferenceLoader final : public PersistentLoader<ResourceReferenceLoader> {
public:
    static constexpr const char* NODE_NAME = "ResourceReferenceLoader";

    static void Describe(Engine::Schema<ResourceReferenceLoader>& schema);

    static std::shared_ptr<ResourceReferenceLoaderRequest> Load(const IResourceReference* resourceReference,
                                                                std::type_index resourceType);
    static std::shared_ptr<ResourceReferenceLoaderRequest> LoadAsync(const IResourceReference* resourceReference,
                                                                     std::type_index resourceType);
    template <class T>
    static std::shared_ptr<ResourceReferenceLoaderRequest> Load(const IResourceReference* resourceReference) {
        return Load(resourceReference, typeid(T));
    }
    template <class T>
    static std::shared_ptr<ResourceReferenceLoaderRequest> LoadAsync(const IResourceReference* resourceReference) {
        return LoadAsync(resourceReference, typeid(T));
    }
};

}  // namespace KavoCore::Resources
