/*
 * Gives every object a shared lifetime record that can outlive it; destruction clears the record's
 * target, so watching references read as none.
 */
#include "platform/scene/object.h"

namespace Engine {
namespace {
uint64_t s_NextInstanceId = 1;
}

Object::Object() : m_Lifetime(std::make_shared<Lifetime>(Lifetime{this, s_NextInstanceId++})) {}

Object::~Object() {
    EndLifetime();
}

const std::string& Object::NoName() {
    static const std::string* s_None = new std::string();  // outlives objects freed during static teardown
    return *s_None;
}

// Naming an unnamed object with empty text allocates nothing.
void Object::SetName(std::string name) {
    if (m_Name)
        *m_Name = std::move(name);
    else if (!name.empty())
        m_Name = std::make_unique<std::string>(std::move(name));
}

void Object::EndLifetime() {
    if (m_Lifetime)
        m_Lifetime->Target = nullptr;
}

}  // namespace Engine
