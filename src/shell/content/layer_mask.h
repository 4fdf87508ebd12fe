#pragma once

#include <optional>
#include <string>
#include <vector>

namespace KavoApp::Content {

/// Layer names looked up in a content's own layer table (its tag manager's layers) rather than the app's.
class LayerMask {
public:
    using Map = std::vector<std::optional<std::string>>;
    /// The first index whose entry is the name; -1 when none is.
    static int NameToLayer(const Map& map, const std::string& name);
    /// Logs an error for a layer outside 0 to 31; "" for a negative layer or one beyond the table.
    static std::string LayerToName(const Map& map, int layer);
    /// The engine's mask of the layers whose engine names match the content's layers of these names.
    static int GetMask(const Map& map, const std::vector<std::string>& names);
};

}  // namespace KavoApp::Content
