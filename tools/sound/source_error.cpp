/*
 * Wraps a YAML map so that values are read with type and range checks, and turns faults into
 * messages with file, line and key path. Load opens the file and yields the top-level wrapper; Sub
 * and Item make nested ones that extend the path, so a fault deep in a list is reported as, say,
 * tracks[0].notes[2].pitch. Getters with a fallback use it only when the key is absent; an unfit
 * value throws instead.
 */
#include "source_error.h"

#include <algorithm>
#include <cmath>

namespace Sound {

namespace {

std::string Where(const std::string& file, const YAML::Node& node) {
    // Marks count lines from 0, hence the added 1 below; a node without a position gives the bare
    // file name.
    const YAML::Mark mark = node.Mark();
    if (mark.is_null()) {
        return file;
    }
    return file + ":" + std::to_string(mark.line + 1);
}

std::string FormatNumber(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

}  // namespace

SourceError::SourceError(const std::string& file, const YAML::Node& node, const std::string& key,
                         const std::string& reason)
    : std::runtime_error(Where(file, node) + ": " + key + ": " + reason) {}

SourceError::SourceError(const std::string& file, const std::string& reason)
    : std::runtime_error(file + ": " + reason) {}

Fields Fields::Load(const std::string& file) {
    YAML::Node root;
    try {
        root = YAML::LoadFile(file);
    } catch (const YAML::Exception& e) {
        // A file that cannot be opened has no mark, so its message carries no line.
        throw SourceError(e.mark.is_null() ? file : file + ":" + std::to_string(e.mark.line + 1), e.msg);
    }
    return Fields(file, root, "");
}

Fields::Fields(std::string file, YAML::Node map, std::string path)
    : m_File(std::move(file)), m_Map(std::move(map)), m_Path(std::move(path)) {
    // Checked on construction because the lookups in the other methods rely on a map. An empty
    // file fails here too, as (top).
    if (!m_Map.IsMap()) {
        throw SourceError(m_File, m_Map, m_Path.empty() ? "(top)" : m_Path, "expected a map of keys");
    }
}

// A key written with no value counts as present, so a bare "gate:" is refused as not a number
// rather than given the fallback.
bool Fields::Has(const std::string& key) const {
    return static_cast<bool>(m_Map[key]);
}

std::string Fields::Key(const std::string& key) const {
    return m_Path.empty() ? key : m_Path + "." + key;
}

void Fields::Fail(const std::string& key, const std::string& reason) const {
    // A missing key has no line of its own, so the enclosing map's position stands in.
    const YAML::Node node = Has(key) ? m_Map[key] : m_Map;
    throw SourceError(m_File, node, Key(key), reason);
}

double Fields::ToNumber(const YAML::Node& node, const std::string& key, double min, double max) const {
    double value = 0;
    // YAML can spell infinity and not-a-number; the latter would pass both range comparisons
    // below, so finiteness is tested first.
    if (!node.IsScalar() || !YAML::convert<double>::decode(node, value) || !std::isfinite(value)) {
        throw SourceError(m_File, node, Key(key), "expected a number");
    }
    if (value < min || value > max) {
        throw SourceError(m_File, node, Key(key),
                          FormatNumber(value) + " is outside " + FormatNumber(min) + " .. " + FormatNumber(max));
    }
    return value;
}

// The fallback is returned without a range check, so a caller's default has to make sense by
// itself.
double Fields::Number(const std::string& key, double fallback, double min, double max) const {
    return Has(key) ? ToNumber(m_Map[key], key, min, max) : fallback;
}

double Fields::RequiredNumber(const std::string& key, double min, double max) const {
    if (!Has(key)) {
        Fail(key, "missing");
    }
    return ToNumber(m_Map[key], key, min, max);
}

std::string Fields::Text(const std::string& key, const std::string& fallback) const {
    if (!Has(key)) {
        return fallback;
    }
    if (!m_Map[key].IsScalar()) {
        Fail(key, "expected text");
    }
    return m_Map[key].Scalar();
}

std::string Fields::RequiredText(const std::string& key) const {
    if (!Has(key)) {
        Fail(key, "missing");
    }
    return Text(key, "");
}

bool Fields::Flag(const std::string& key, bool fallback) const {
    if (!Has(key)) {
        return fallback;
    }
    bool value = false;
    if (!YAML::convert<bool>::decode(m_Map[key], value)) {
        Fail(key, "expected true or false");
    }
    return value;
}

// A single number becomes a contour of one point and an empty list is refused, so a contour read
// from the file has at least one point.
std::vector<double> Fields::Contour(const std::string& key, std::vector<double> fallback, double min,
                                    double max) const {
    if (!Has(key)) {
        return fallback;
    }
    const YAML::Node node = m_Map[key];
    if (node.IsScalar()) {
        return {ToNumber(node, key, min, max)};
    }
    if (!node.IsSequence() || node.size() == 0) {
        Fail(key, "expected a number or a list of numbers");
    }
    std::vector<double> points;
    for (const YAML::Node& point : node) {
        points.push_back(ToNumber(point, key, min, max));
    }
    return points;
}

// Gives an undefined node for a missing key, so callers test the result before using it.
YAML::Node Fields::Child(const std::string& key) const {
    return m_Map[key];
}

Fields Fields::Sub(const std::string& key) const {
    return Fields(m_File, m_Map[key], Key(key));
}

Fields Fields::Item(const YAML::Node& node, const std::string& name) const {
    return Fields(m_File, node, Key(name));
}

// Without this check a misspelt optional key would silently leave its setting at the fallback. The
// first unknown key ends the scan and is reported at its own line.
void Fields::OnlyKeys(std::initializer_list<const char*> known) const {
    for (const auto& entry : m_Map) {
        const std::string key = entry.first.Scalar();
        const bool isKnown = std::any_of(known.begin(), known.end(), [&](const char* k) { return key == k; });
        if (!isKnown) {
            throw SourceError(m_File, entry.first, Key(key), "unknown key");
        }
    }
}

}  // namespace Sound
