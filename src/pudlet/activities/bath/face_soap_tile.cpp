/*
 * Works out a tile's one spherical placement from the sockets of its suds. Nothing is stored: each
 * call walks the suds again, so the result follows a socket whose values change.
 */
#include "pudlet/activities/bath/face_soap_tile.h"

#include "platform/scene/schema.h"
#include "pudlet/activities/bath/face_soap_socket.h"
#include "pudlet/activities/bath/face_soap_sud.h"

namespace Pudlet::Bath {

ENGINE_REGISTER(FaceSoapTile, "Pudlet.Bath.FaceSoapTile");

void FaceSoapTile::Describe(Engine::Schema<FaceSoapTile>& schema) {
    schema.Base<BodySoapTile>();
}

namespace {

// Refs that are empty, suds of another kind and suds without a socket count in neither the sum nor
// the count. Radii 1 and 3 plus one sud without a socket give 4 / 2 = 2.
template <class Read>
float SocketMean(const std::vector<Engine::Ref<BodySoapSud>>& suds, Read read) {
    float sum = 0;
    int count = 0;
    for (const Engine::Ref<BodySoapSud>& ref : suds)
        if (auto* sud = dynamic_cast<FaceSoapSud*>(ref.Get()))
            if (FaceSoapSocket* socket = sud->GetSocket()) {
                sum += read(*socket);
                ++count;
            }
    return count > 0 ? sum / static_cast<float>(count) : 0.0f;
}

}  // namespace

float FaceSoapTile::Radius() const {
    return SocketMean(Suds(), [](const FaceSoapSocket& socket) { return socket.Radius; });
}

float FaceSoapTile::PolarAngle() const {
    return SocketMean(Suds(), [](const FaceSoapSocket& socket) { return socket.PolarAngle; });
}

float FaceSoapTile::AzimuthalAngle() const {
    return SocketMean(Suds(), [](const FaceSoapSocket& socket) { return socket.AzimuthalAngle; });
}

}  // namespace Pudlet::Bath
