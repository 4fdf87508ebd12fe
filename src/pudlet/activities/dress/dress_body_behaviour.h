#pragma once

#include "pudlet/puppet/body_behaviour.h"

namespace Pudlet::Dress {

/// The dress-up's resting body: the plain idle bob.
class DressBodyBehaviour final : public BabyPuppet::IdleBodyBehaviour {
public:
    static void Describe(Engine::Schema<DressBodyBehaviour>& schema);
};

}  // namespace Pudlet::Dress
