#include "platform/scene/component.h"

#include "platform/scene/node.h"
#include "platform/scene/slab.h"
#include "platform/scene/type_info.h"
#include "platform/scene/world.h"

namespace Engine {

// Counted here rather than where components are made and freed, so that every way in and out (a node freed with its
// components, a template's nodes going with their asset) keeps the count true.
Component::Component() {
    World::Get().ComponentCreated();
}

Component::~Component() {
    World::Get().ComponentFreed();
}

void* Component::operator new(size_t size) {
    return SceneMemory::AllocateComponent(size);
}

void Component::operator delete(void* memory, size_t size) {
    SceneMemory::FreeComponent(memory, size);
}

void* Component::Links::operator new(size_t size) {
    return SceneMemory::AllocateLinks(size);
}

void Component::Links::operator delete(void* memory, size_t size) {
    SceneMemory::FreeLinks(memory, size);
}

Component::Links& Component::GetLinks() {
    if (!m_Links)
        m_Links = std::make_unique<Links>();
    return *m_Links;
}

const TypeInfo* Component::GetTypeInfo() const {
    return TypeRegistry::Find(std::type_index(typeid(*this)));
}

void Component::SetEnabled(bool enabled) {
    if (enabled == m_Enabled)
        return;
    m_Enabled = enabled;
    World& world = World::Get();
    if (!m_Node->ActiveInHierarchy() || m_MarkedForDestroy)
        return;
    if (enabled)
        world.EnableComponent(*this);
    else
        world.DisableComponent(*this);
}

RoutineHandle Component::StartRoutine(Routine routine, std::string name) {
    return Routines::Start(*this, std::move(routine), std::move(name));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    Routines::Stop(handle);
}

void Component::StopRoutines(std::string_view name) {
    Routines::Stop(*this, name);
}

void Component::StopAllRoutines() {
    Routines::StopAll(*this);
}

}  // namespace Engine
