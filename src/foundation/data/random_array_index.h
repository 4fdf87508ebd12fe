#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/event.h"

namespace Engine {
class Data;
}

namespace KavoUtils {

/// A shuffled sequence of the indices 0..n-1, reshuffled after every pass, that never starts a pass with the
/// index that ended the one before.
class RandomArrayIndex {
public:
    enum class ResizeExtrasMode { Used = 1, Unused = 2, Random = 3 };

    /// The persisted form.
    struct Json {
        int Current = 0;
        std::optional<std::vector<int>> Indices;
    };

    explicit RandomArrayIndex(int count);

    /// The current value. Fails with std::out_of_range on an empty sequence.
    int Current() const;
    operator int() const { return Current(); }
    /// Steps, then reads.
    int Next();
    /// Reads, then steps; returns the value read before stepping.
    int Advance();
    void Increment();
    /// Grows or shrinks to newCount values; extras decide where new values fall in the running pass.
    void Resize(int newCount, ResizeExtrasMode extrasHandling);

    Json ToJson() const;
    std::string ToJsonString(bool prettyPrint = false) const;
    static RandomArrayIndex FromJson(const std::string& jsonString);
    static RandomArrayIndex FromJson(const Json& json);

    /// Raised after every shuffle, with this sequence.
    Engine::Event<RandomArrayIndex&> DidShuffle;

    int CurrentIndex() const { return m_CurrentIndex; }
    const std::vector<int>& Indices() const { return m_Indices; }
    int Count() const { return static_cast<int>(m_Indices.size()); }

protected:
    void SetCurrentIndex(int index) { m_CurrentIndex = index; }
    void SetIndices(std::vector<int> indices) { m_Indices = std::move(indices); }
    /// Swaps every position with one drawn from the whole list. Not uniform over orders, on purpose: the
    /// sequences it gives are the ones saved games already hold.
    void Shuffle();

private:
    RandomArrayIndex() = default;
    /// Turns whatever was read back into a permutation of 0..n-1.
    void Validate();
    void Shrink(int newCount);
    void Grow(int newCount, ResizeExtrasMode extrasHandling);

    std::vector<int> m_Indices;
    int m_CurrentIndex = 0;
};

}  // namespace KavoUtils
