#pragma once

#include <string>

#include "playset/flooring/floorable.h"
#include "playset/motion/body_interfaces.h"
#include "playset/pieces/eating/eating.h"
#include "playset/sockets/socket_interfaces.h"

namespace KavoPlayset::Pieces {

/// A play piece: anything the child can pick up and put somewhere. Its kind is its SKU, compared exactly.
class IPiece : public virtual Core::IDraggable,
               public virtual Eating::IEdible,
               public virtual Sockets::ISocket,
               public virtual Flooring::IFloorable {
public:
    virtual const std::string& SKU() const = 0;
};

}  // namespace KavoPlayset::Pieces
