#pragma once

#include <memory>

#include "platform/scene/ref.h"
#include "pudlet/activities/bath/body_soap_sud.h"

namespace Engine {
class Material;
}

namespace Pudlet::Bath {

class FaceSoapSocket;

/// A sud on the face: it follows its socket as the face turns.
class FaceSoapSud : public BodySoapSud {
public:
    static void Describe(Engine::Schema<FaceSoapSud>& schema);

    FaceSoapSocket* GetSocket() const;
    void SetSocket(FaceSoapSocket* socket);
    const std::shared_ptr<Engine::Material>& GetMaterial() const { return m_Material; }

    /// Onto the socket's world point, carried into the parent's space, at depth 0 there.
    void ApplySocket();

protected:
    void OnUpdate() override;

private:
    Engine::Ref<FaceSoapSocket> m_Socket;
    std::shared_ptr<Engine::Material> m_Material;
};

}  // namespace Pudlet::Bath
