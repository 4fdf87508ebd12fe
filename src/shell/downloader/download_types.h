/*
 * Defines the states and errors of a download and a small queue of shared items. The queue
 * compares pointers, not contents, and answers null when there is nothing to take.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace KavoApp::ContentDownloader {

// The values index the name table in ToString, so a new or moved entry needs the same change
// there.
enum class ContentDownloadState : int32_t {
    Unknown = 0,
    Refreshing = 1,
    Queued = 2,
    Downloading = 3,
    Complete = 4,
    Error = 5
};

enum class ContentDownloadError : int32_t {
    None = 0,
    InsufficientDiskSpace = 1,  // reserved: nothing produces it
    RunOutOfDiskSpace = 2,
    NoInternet = 3,
    NoWifi = 4,
    LostInternet = 5,
    LostWifi = 6,
    UnknownError = 7
};

const char* ToString(ContentDownloadState state);
const char* ToString(ContentDownloadError error);

/// The project navigator's name for a download error.
class ContentDownloadErrorExtensions {
public:
    static std::string ToAnalyticsError(ContentDownloadError error);
};

/// An ordered list of items without duplicates, by identity.
template <class T>
class DownloadQueue {
public:
    // An item already queued keeps its place: adding B first to A, B leaves A, B. To move it,
    // remove it before adding. Items should not be null, since null is the answer for an empty
    // queue.
    void AddFirst(const std::shared_ptr<T>& item) {
        if (!Contains(item))
            m_Items.insert(m_Items.begin(), item);
    }
    void AddLast(const std::shared_ptr<T>& item) {
        if (!Contains(item))
            m_Items.push_back(item);
    }
    std::shared_ptr<T> RemoveFirst() {
        if (m_Items.empty())
            return nullptr;
        // Copied before the erase, which destroys the queue's own pointer.
        std::shared_ptr<T> first = m_Items.front();
        m_Items.erase(m_Items.begin());
        return first;
    }
    std::shared_ptr<T> RemoveLast() {
        if (m_Items.empty())
            return nullptr;
        std::shared_ptr<T> last = m_Items.back();
        m_Items.pop_back();
        return last;
    }
    std::shared_ptr<T> GetFirst() const { return m_Items.empty() ? nullptr : m_Items.front(); }
    std::shared_ptr<T> GetLast() const { return m_Items.empty() ? nullptr : m_Items.back(); }
    // An item that is not queued is ignored.
    void Remove(const std::shared_ptr<T>& item) { std::erase(m_Items, item); }
    void Clear() { m_Items.clear(); }
    // Returns a copy, so a caller can walk it while the queue changes.
    std::vector<std::shared_ptr<T>> ToArray() const { return m_Items; }
    bool IsEmpty() const { return m_Items.empty(); }
    bool Contains(const std::shared_ptr<T>& item) const {
        return std::find(m_Items.begin(), m_Items.end(), item) != m_Items.end();
    }

private:
    std::vector<std::shared_ptr<T>> m_Items;
};

}  // namespace KavoApp::ContentDownloader
