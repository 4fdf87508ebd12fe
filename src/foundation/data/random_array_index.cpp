/*
 * Hands out the numbers below a count in shuffled order, one pass after another. The state is a
 * permutation plus an index into it; stepping past the end reshuffles and starts again at the
 * front. Resizing edits the permutation in place, keeping the running pass and, where it survives,
 * the current value. State read from JSON is repaired before use, because the other methods rely
 * on the list being a permutation.
 */
#include "foundation/data/random_array_index.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/data.h"
#include "platform/device/random.h"

namespace KavoUtils {

constexpr int PRETTY_INDENT = 2;  // spaces

// A count of zero or less gives an empty sequence; the constructor accepts it, but reading or
// stepping then throws.
RandomArrayIndex::RandomArrayIndex(int count) {
    for (int i = 0; i < count; ++i)
        m_Indices.push_back(i);
    Shuffle();
}

int RandomArrayIndex::Current() const {
    if (m_CurrentIndex < 0 || m_CurrentIndex >= Count())
        throw std::out_of_range("RandomArrayIndex: no current value");
    return m_Indices[static_cast<size_t>(m_CurrentIndex)];
}

int RandomArrayIndex::Next() {
    Increment();
    return Current();
}

int RandomArrayIndex::Advance() {
    int value = Current();
    Increment();
    return value;
}

void RandomArrayIndex::Increment() {
    // Read before the index moves, so an empty sequence throws with its state unchanged.
    int previous = Current();
    if (++m_CurrentIndex < Count())
        return;
    m_CurrentIndex = 0;
    Shuffle();
    // If a pass ended on 2 and the new order is 2, 0, 1, the swap makes it 1, 0, 2. Values are
    // distinct, so one swap is enough; a single value has to repeat.
    if (Current() == previous && Count() > 1)
        std::swap(m_Indices.front(), m_Indices.back());
}

void RandomArrayIndex::Shuffle() {
    int count = Count();
    for (int i = 0; i < count; ++i) {
        int j = Engine::Random::Range(0, count);
        if (j != i)
            std::swap(m_Indices[static_cast<size_t>(i)], m_Indices[static_cast<size_t>(j)]);
    }
    DidShuffle(*this);
}

// The first valid use of a value keeps its place; duplicates and out-of-range values are replaced
// by the smallest unused ones. For example 2, 2, 7, 0 becomes 2, 1, 3, 0.
void RandomArrayIndex::Validate() {
    int n = Count();
    std::vector<bool> used(static_cast<size_t>(n), false);
    std::vector<bool> missing(static_cast<size_t>(n), false);
    for (int i = 0; i < n; ++i) {
        int value = m_Indices[static_cast<size_t>(i)];
        if (value >= 0 && value < n && !used[static_cast<size_t>(value)])
            used[static_cast<size_t>(value)] = true;
        else
            missing[static_cast<size_t>(i)] = true;
    }
    int candidate = 0;
    for (int i = 0; i < n; ++i) {
        if (!missing[static_cast<size_t>(i)])
            continue;
        // Stays in range because there are as many positions to fill as unused values.
        while (used[static_cast<size_t>(candidate)])
            ++candidate;
        m_Indices[static_cast<size_t>(i)] = candidate;
        used[static_cast<size_t>(candidate)] = true;
    }
    // For n = 0 the upper bound wins: -1, unless the index was negative.
    if (m_CurrentIndex < 0)
        m_CurrentIndex = 0;
    else if (m_CurrentIndex > n - 1)
        m_CurrentIndex = n - 1;
}

void RandomArrayIndex::Resize(int newCount, ResizeExtrasMode extrasHandling) {
    newCount = std::max(newCount, 0);
    if (newCount == Count())
        return;
    if (newCount < Count())
        Shrink(newCount);
    else
        Grow(newCount, extrasHandling);
}

void RandomArrayIndex::Shrink(int newCount) {
    bool hadCurrent = m_CurrentIndex >= 0 && m_CurrentIndex < Count();
    int current = hadCurrent ? m_Indices[static_cast<size_t>(m_CurrentIndex)] : -1;
    std::vector<int> kept;
    int keptBeforeCurrent = 0;
    for (int i = 0; i < Count(); ++i) {
        int value = m_Indices[static_cast<size_t>(i)];
        if (value >= newCount)
            continue;
        kept.push_back(value);
        if (i < m_CurrentIndex)
            ++keptBeforeCurrent;
    }
    m_Indices = std::move(kept);
    // Handled first, since the modulo below would divide by zero.
    if (newCount == 0) {
        m_CurrentIndex = 0;
    } else if (hadCurrent && current < newCount) {
        auto at = std::find(m_Indices.begin(), m_Indices.end(), current);
        m_CurrentIndex = std::clamp(static_cast<int>(at - m_Indices.begin()), 0, newCount - 1);
    } else {
        // The current value was dropped, so the next survivor takes over. Shrinking 3, 0, 4, 1, 2
        // to three values while on 4 keeps 0, 1, 2 and moves to index 1. With no survivor after
        // it, the index wraps to 0.
        m_CurrentIndex = keptBeforeCurrent % newCount;
    }
}

void RandomArrayIndex::Grow(int newCount, ResizeExtrasMode extrasHandling) {
    int count = Count();
    // The share of the running pass already used.
    float used = count == 0 ? 0.5f : static_cast<float>(2 * m_CurrentIndex + 1) / static_cast<float>(2 * count);
    for (int value = count; value < newCount; ++value) {
        if (m_Indices.empty()) {
            // Nothing to place it among: it becomes the whole pass.
            m_Indices.push_back(value);
            m_CurrentIndex = 0;
            continue;
        }
        ResizeExtrasMode mode = extrasHandling;
        if (mode == ResizeExtrasMode::Random)
            mode = Engine::Random::Value() > used ? ResizeExtrasMode::Unused : ResizeExtrasMode::Used;
        if (mode == ResizeExtrasMode::Used) {
            m_Indices.insert(m_Indices.begin(), value);
            // The insertion at the front pushed the current value one place back; the index
            // follows it.
            ++m_CurrentIndex;
            continue;
        }
        int length = Count();
        // With the current value last there is no range to draw from, so the new value is
        // appended.
        int position =
            m_CurrentIndex + 1 < length ? Engine::Random::Range(m_CurrentIndex + 1, length) : m_CurrentIndex + 1;
        m_Indices.insert(m_Indices.begin() + position, value);
    }
}

RandomArrayIndex::Json RandomArrayIndex::ToJson() const {
    return {m_CurrentIndex, m_Indices};
}

std::string RandomArrayIndex::ToJsonString(bool prettyPrint) const {
    Engine::Data record = Engine::Data::MakeObject();
    record["current"] = Engine::Data(m_CurrentIndex);
    Engine::Data& indices = record["indices"] = Engine::Data::MakeArray();
    for (int value : m_Indices)
        indices.Append(Engine::Data(value));
    return record.ToJson(prettyPrint ? PRETTY_INDENT : -1);
}

RandomArrayIndex RandomArrayIndex::FromJson(const std::string& jsonString) {
    Json json;
    // Text that does not parse, or has no indices array, leaves Indices unset and yields an empty
    // sequence.
    if (std::optional<Engine::Data> data = Engine::Data::ParseJson(jsonString)) {
        json.Current = data->Get("current").AsInt();
        if (const Engine::Data* indices = data->Find("indices"); indices && indices->IsArray()) {
            json.Indices.emplace();
            for (const Engine::Data& value : indices->Elements())
                json.Indices->push_back(value.AsInt());
        }
    }
    return FromJson(json);
}

RandomArrayIndex RandomArrayIndex::FromJson(const Json& json) {
    RandomArrayIndex sequence;
    if (!json.Indices)
        return sequence;
    sequence.m_Indices = *json.Indices;
    sequence.m_CurrentIndex = json.Current;
    // Must follow both assignments, as it checks the index against the restored list. Nothing is
    // shuffled here, so a saved pass resumes in its order.
    sequence.Validate();
    return sequence;
}

}  // namespace KavoUtils
