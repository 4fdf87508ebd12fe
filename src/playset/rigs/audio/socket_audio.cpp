/*
 * Plays one sound when a socket takes a piece and another when it gives one up. While enabled, the
 * component listens to the socket's two events; each handler passes its own sound to PlayAudio,
 * which starts it and then turns the player down by horizontal distance. A static gate silences
 * all instances together.
 */
#include "playset/rigs/audio/socket_audio.h"

#include <algorithm>
#include <cmath>

#include "foundation/audio/audio_player.h"
#include "platform/scene/cached_lookup.h"
#include "playset/rigs/audio/audio_util.h"
#include "playset/sockets/socket.h"

namespace KavoPlayset::Audio {

ENGINE_REGISTER(SocketAudio, "KavoPlayset.Audio.SocketAudio");

void SocketAudio::Describe(Engine::Schema<SocketAudio>& schema) {
    schema.Field("m_Socket", &SocketAudio::m_Socket);
    schema.Field("m_AttachAudio", &SocketAudio::m_AttachAudio);
    schema.Field("m_DetachAudio", &SocketAudio::m_DetachAudio);
    schema.Field("m_RolloffDistance", &SocketAudio::m_RolloffDistance);
    schema.Field("m_RolloffOrigin", &SocketAudio::m_RolloffOrigin);
}

Sockets::Socket* SocketAudio::GetSocket() {
    return Engine::CachedInParent(m_Socket, GetNode());
}

void SocketAudio::OnEnable() {
    // Dropping old connections first keeps a repeated enable from sounding twice per event.
    Unsubscribe();
    Sockets::Socket* socket = GetSocket();
    if (!socket)
        return;
    // Kept apart from m_Socket so that Unsubscribe goes to the very socket that issued the
    // connections.
    m_ListenedSocket = socket;
    m_AttachConnection = socket->OnDidAttach.Subscribe(this, &SocketAudio::OnAttach);
    m_DetachConnection = socket->OnDidDetach.Subscribe(this, &SocketAudio::OnDetach);
}

void SocketAudio::OnDisable() {
    Unsubscribe();
}

void SocketAudio::Unsubscribe() {
    if (Sockets::Socket* socket = m_ListenedSocket.Get()) {
        socket->OnDidAttach.Unsubscribe(m_AttachConnection);
        socket->OnDidDetach.Unsubscribe(m_DetachConnection);
    }
    m_ListenedSocket.Reset();
}

void SocketAudio::OnAttach(Sockets::Socket&, Sockets::ISocketable&) {
    PlayAudio(m_AttachAudio.Get());
}

void SocketAudio::OnDetach(Sockets::Socket&, Sockets::ISocketable&) {
    PlayAudio(m_DetachAudio.Get());
}

void SocketAudio::PlayAudio(Engine::Node* audio) {
    // A closed gate drops the sound; it is not played later.
    if (!s_IsEnabled)
        return;
    KavoAudio::AudioPlayer* player = AudioUtil::PlayAudio(audio);
    Sockets::Socket* socket = GetSocket();
    if (!player || !socket)
        return;
    // With a rolloff distance of 5 and an origin at 0, a socket at x = 4 keeps full volume, while
    // one at x = 7 is 2 beyond and gets a fifth.
    float beyond = std::max(0.0f, std::abs(socket->Position().x - m_RolloffOrigin.x) - m_RolloffDistance);
    player->SetVolume(player->Volume() / (beyond * beyond + 1.0f));
}

}  // namespace KavoPlayset::Audio
