#include "platform/scene/object.h"

namespace Engine {
namespace {
uint64_t s_NextInstanceId = 1;
}

Object::Object() : m_InstanceId(s_NextInstanceId++), m_Lifetime(std::make_shared<Lifetime>(Lifetime{this})) {}

Object::~Object() {
    EndLifetime();
}

void Object::EndLifetime() {
    if (m_Lifetime)
        m_Lifetime->Target = nullptr;
}

}  // namespace Engine
