#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/routines/routine.h"
#include "platform/scene/component.h"

namespace KavoUtils {

/// Runs routines on a host component under text keys, at most one run per key, and lets callers wait for a
/// key or stop it.
class CoroutineHelper {
public:
    explicit CoroutineHelper(Engine::Component& host);

    bool IsRunningCoroutine(const std::string& key) const;
    /// Starts the routine under the key unless the key already runs; either way, a handle that ends with the key.
    Engine::RoutineHandle StartCoroutine(const std::string& key, Engine::Routine routine);
    /// Starts all routines together under one key; the key ends when the last of them ends.
    Engine::RoutineHandle StartCoroutine(const std::string& key, std::vector<Engine::Routine> routines);
    /// A handle that completes once the key is no longer recorded; none when it is not running.
    Engine::RoutineHandle WaitForCoroutine(const std::string& key);
    void StopCoroutine(const std::string& key);
    void StopAllCoroutines();
    void StopAllCoroutinesExcept(const std::string& key);

private:
    /// The routines started under each key. Shared with the routines themselves, which may outlive this object.
    using Table = std::map<std::string, std::vector<Engine::RoutineHandle>>;

    Engine::RoutineHandle Start(const std::string& key, Engine::Routine routine);
    static Engine::Routine RunKeyAsync(std::shared_ptr<CoroutineHelper*> self, std::string key,
                                       Engine::Routine routine);
    static Engine::Routine RunAllAsync(std::shared_ptr<CoroutineHelper*> self, std::string key,
                                       std::vector<Engine::Routine> routines);
    static Engine::Routine CountDownAsync(Engine::Routine routine, std::shared_ptr<int> remaining);
    static Engine::Routine WaitForKeyAsync(std::shared_ptr<Table> table, std::string key);

    Engine::Ref<Engine::Component> m_Behaviour;
    std::shared_ptr<Table> m_Dictionary = std::make_shared<Table>();
    // Routines reach this object through it; it reads as nullptr once the object is gone.
    std::shared_ptr<CoroutineHelper*> m_Self;

public:
    ~CoroutineHelper();
    CoroutineHelper(const CoroutineHelper&) = delete;
    CoroutineHelper& operator=(const CoroutineHelper&) = delete;
};

}  // namespace KavoUtils
