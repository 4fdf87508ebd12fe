/*
 * Tracks routines by key in a table, where a key counts as running for as long as its entry
 * exists. StartCoroutine makes the entry and starts a wrapper, which starts the real work, awaits
 * it and then erases the entry. Callers get a separate waiting routine that watches the table, so
 * they are released both when the work ends and when StopCoroutine removes the key.
 */
#include "foundation/routines/coroutine_helper.h"

#include "platform/routines/routine.h"

namespace KavoUtils {

using Engine::Routine;
using Engine::RoutineHandle;

CoroutineHelper::CoroutineHelper(Engine::Component& host)
    : m_Behaviour(&host), m_Self(std::make_shared<CoroutineHelper*>(this)) {}

// Routines still running are not stopped here. They hold copies of m_Self, and clearing the shared
// pointer makes RunKeyAsync skip its last step.
CoroutineHelper::~CoroutineHelper() {
    *m_Self = nullptr;
}

bool CoroutineHelper::IsRunningCoroutine(const std::string& key) const {
    return m_Dictionary->contains(key);
}

RoutineHandle CoroutineHelper::StartCoroutine(const std::string& key, Routine routine) {
    // The entry has to exist before Start is called, because Start records a handle only under a
    // key it finds in the table.
    if (!IsRunningCoroutine(key)) {
        (*m_Dictionary)[key];
        Start(key, RunKeyAsync(m_Self, key, std::move(routine)));
    }
    return WaitForCoroutine(key);
}

RoutineHandle CoroutineHelper::StartCoroutine(const std::string& key, std::vector<Routine> routines) {
    if (!IsRunningCoroutine(key)) {
        (*m_Dictionary)[key];
        Start(key, RunKeyAsync(m_Self, key, RunAllAsync(m_Self, key, std::move(routines))));
    }
    return WaitForCoroutine(key);
}

RoutineHandle CoroutineHelper::WaitForCoroutine(const std::string& key) {
    if (!IsRunningCoroutine(key) || !m_Behaviour)
        return {};
    return m_Behaviour->StartRoutine(WaitForKeyAsync(m_Dictionary, key));
}

void CoroutineHelper::StopCoroutine(const std::string& key) {
    auto found = m_Dictionary->find(key);
    if (found == m_Dictionary->end())
        return;
    // Taken out first: stopping a routine may run code that starts this key again.
    std::vector<RoutineHandle> handles = std::move(found->second);
    m_Dictionary->erase(found);
    for (const RoutineHandle& handle : handles)
        Engine::Routines::Stop(handle);
}

void CoroutineHelper::StopAllCoroutines() {
    // StopCoroutine erases from the table, which would invalidate a running iteration, so the keys
    // are copied first.
    std::vector<std::string> keys;
    for (const auto& [key, handles] : *m_Dictionary)
        keys.push_back(key);
    for (const std::string& key : keys)
        StopCoroutine(key);
}

void CoroutineHelper::StopAllCoroutinesExcept(const std::string& kept) {
    std::vector<std::string> keys;
    for (const auto& [key, handles] : *m_Dictionary)
        if (key != kept)
            keys.push_back(key);
    for (const std::string& key : keys)
        StopCoroutine(key);
}

RoutineHandle CoroutineHelper::Start(const std::string& key, Routine routine) {
    if (!m_Behaviour)
        return {};
    RoutineHandle handle = m_Behaviour->StartRoutine(std::move(routine));
    // The first step has run; the key may already have ended or been stopped.
    if (auto found = m_Dictionary->find(key); found != m_Dictionary->end() && handle)
        found->second.push_back(handle);
    return handle;
}

Routine CoroutineHelper::RunKeyAsync(std::shared_ptr<CoroutineHelper*> self, std::string key, Routine routine) {
    // The first use of self needs no test, since this step runs inside StartCoroutine while the
    // helper exists. After the await it may be gone.
    RoutineHandle inner = (*self)->Start(key, std::move(routine));
    co_await inner;
    if (*self)
        (*self)->m_Dictionary->erase(key);
}

Routine CoroutineHelper::RunAllAsync(std::shared_ptr<CoroutineHelper*> self, std::string key,
                                     std::vector<Routine> routines) {
    // The counter is shared because each wrapped routine lowers it on its own schedule. Three
    // routines take it from 3 to 0, and an empty list starts at 0 and ends at once.
    auto remaining = std::make_shared<int>(static_cast<int>(routines.size()));
    // Each routine is started under the same key, so its handle joins that entry and StopCoroutine
    // reaches it too. A first step may destroy the helper, hence the test on every pass.
    for (Routine& routine : routines)
        if (*self)
            (*self)->Start(key, CountDownAsync(std::move(routine), remaining));
    while (*remaining > 0)
        co_await Engine::NextFrame();
}

Routine CoroutineHelper::CountDownAsync(Routine routine, std::shared_ptr<int> remaining) {
    co_await std::move(routine);
    --*remaining;
}

Routine CoroutineHelper::WaitForKeyAsync(std::shared_ptr<Table> table, std::string key) {
    // The table is checked once per frame, so a key that ends and is started again between two
    // checks keeps the caller waiting for the new run.
    while (table->contains(key))
        co_await Engine::NextFrame();
}

}  // namespace KavoUtils
