#pragma once

#include <string>
#include <vector>

#include "platform/math/types.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"

namespace KavoPlayset::Panning {
class PanController;
}

namespace KavoPlayset::Parallax {
class ParallaxProjector;
}

namespace KavoPlayset::Pieces {
class IPiece;
}

namespace KavoPlayset::Sockets {
class Socket;
}

namespace KavoPlayset::Stagings {

class PieceAttacher;
class StagedPieceFaceReactor;

/// Where one piece goes when the playset opens: its SKU, first put at this node, then into a socket if one is set.
class PieceSocketMapping final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PieceSocketMapping>& schema);

    const std::string& SKU() const { return m_SKU; }
    void SetSKU(std::string sku) { m_SKU = std::move(sku); }
    Sockets::Socket* GetSocket() const { return m_Socket.Get(); }
    void SetSocket(Sockets::Socket* socket) { m_Socket = socket; }
    Engine::Vector2 Position() const;

private:
    std::string m_SKU;
    Engine::Ref<Sockets::Socket> m_Socket;
};

/// Places the pieces of the mappings on its node and below.
class PieceAttacher final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PieceAttacher>& schema);

    void AttachMappedPieces();
    void Attach(PieceSocketMapping& mapping);
    /// Read afresh each time.
    std::vector<PieceSocketMapping*> Mappings() const;

    Engine::Event<PieceSocketMapping&, Pieces::IPiece&> OnWillAttach;
    Engine::Event<PieceSocketMapping&, Pieces::IPiece&> OnDidAttach;

private:
    void AttachToSocket(Pieces::IPiece& piece, Sockets::Socket& socket);
};

/// Makes a staged creature pull a face a little after the playset opens.
class StagedPieceFaceReactor final : public Engine::Component {
public:
    static void Describe(Engine::Schema<StagedPieceFaceReactor>& schema);

    void StartReactor();
    Pieces::IPiece* Piece() const { return m_Piece.Get(); }
    void SetDelay(float seconds) { m_Delay = seconds; }
    PieceAttacher* Attacher();
    PieceSocketMapping* Mapping();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Unsubscribe();
    void OnDidAttach(PieceSocketMapping& mapping, Pieces::IPiece& piece);
    Engine::Routine ReactAsync();

    float m_Delay = 0.0f;  // seconds of fixed steps
    Engine::Ref<PieceAttacher> m_Attacher;
    Engine::Ref<PieceSocketMapping> m_Mapping;
    Engine::Ref<Pieces::IPiece> m_Piece;
    Engine::Ref<PieceAttacher> m_ListenedAttacher;
    Engine::Connection m_Connection;
};

/// One opening arrangement: its pieces, its camera view and its staged reactions.
class Staging final : public Engine::Component {
public:
    static void Describe(Engine::Schema<Staging>& schema);

    void AttachPieces();
    void StartReactors();
    Engine::Vector2 ProjectorPosition() const { return {m_ProjectorPosition, 0.0f}; }
    void SetProjectorPosition(float x) { m_ProjectorPosition = x; }
    PieceAttacher* Attacher();
    const std::vector<Engine::Ref<StagedPieceFaceReactor>>& Reactors();

private:
    float m_ProjectorPosition = 0.0f;  // the camera's parallax x, -150 to 150

    Engine::Ref<PieceAttacher> m_Attacher;
    std::vector<Engine::Ref<StagedPieceFaceReactor>> m_Reactors;
    bool m_ReactorsFound = false;
};

/// Opens a playset: every staging places its pieces, one is chosen at random, and the camera glides in from the
/// left onto its view while its creatures react.
class StagingController final : public Engine::Component {
public:
    static void Describe(Engine::Schema<StagingController>& schema);

    /// Once: places every staging's pieces, chooses one and puts the camera left of its view.
    void InitStagings();
    /// Once: starts the chosen staging's reactions and the intro pan.
    void PresentStaging();
    /// The velocity with which a free pan coasts exactly onto the staging's view.
    Engine::Vector2 CalculatePanVelocity(Staging& staging);

    Staging* SelectedStaging();
    void SetSelectedStaging(Staging* staging) { m_SelectedStaging = staging; }
    Panning::PanController* PanController() const { return m_PanController.Get(); }
    void SetPanController(Panning::PanController* controller);
    Engine::Vector2 PanForce() const { return {-m_PanForce, 0.0f}; }
    Parallax::ParallaxProjector* ParallaxProjector() const;
    void SetPan(float distance, float force) {
        m_PanDistance = distance;
        m_PanForce = force;
    }
    bool IsInitialized() const { return m_IsInitialized; }
    bool DidPresent() const { return m_DidPresent; }
    const std::vector<Engine::Ref<Staging>>& Stagings();

private:
    Engine::Routine IntroPanAsync();

    Engine::Ref<Panning::PanController> m_PanController;
    float m_PanDistance = 0.0f;  // parallax units left of the view, 0 to 10
    float m_PanForce = 0.0f;     // pan velocity added per frame, 0 to 1

    Engine::Ref<Staging> m_SelectedStaging;
    std::vector<Engine::Ref<Staging>> m_Stagings;
    bool m_StagingsFound = false;
    bool m_IsInitialized = false;
    bool m_DidPresent = false;
};

}  // namespace KavoPlayset::Stagings
