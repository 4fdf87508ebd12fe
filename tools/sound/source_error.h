#pragma once

#include <stdexcept>
#include <string>

#include <yaml-cpp/yaml.h>

namespace Sound {

/// A fault in a sound source, located by file, line and key; Render turns it into its error text.
class SourceError : public std::runtime_error {
public:
    SourceError(const std::string& file, const YAML::Node& node, const std::string& key, const std::string& reason);
    SourceError(const std::string& file, const std::string& reason);
};

/// Reads the fields of one YAML map and names the file, line and key of anything wrong with them.
class Fields {
public:
    Fields(std::string file, YAML::Node map, std::string path);
    /// The fields of a whole source file; a file that is no YAML fails with its line.
    static Fields Load(const std::string& file);

    const std::string& File() const { return m_File; }
    const YAML::Node& Map() const { return m_Map; }
    bool Has(const std::string& key) const;

    double Number(const std::string& key, double fallback, double min, double max) const;
    double RequiredNumber(const std::string& key, double min, double max) const;
    std::string Text(const std::string& key, const std::string& fallback) const;
    std::string RequiredText(const std::string& key) const;
    bool Flag(const std::string& key, bool fallback) const;
    /// A number or a list of numbers: the points of a contour spread evenly over time.
    std::vector<double> Contour(const std::string& key, std::vector<double> fallback, double min, double max) const;
    /// A map or list inside this one.
    YAML::Node Child(const std::string& key) const;
    Fields Sub(const std::string& key) const;
    Fields Item(const YAML::Node& node, const std::string& name) const;

    /// Fails on any key that is not among the known ones, so that a misspelt key is never silently ignored.
    void OnlyKeys(std::initializer_list<const char*> known) const;
    [[noreturn]] void Fail(const std::string& key, const std::string& reason) const;

private:
    std::string Key(const std::string& key) const;
    double ToNumber(const YAML::Node& node, const std::string& key, double min, double max) const;

    std::string m_File;
    YAML::Node m_Map;
    std::string m_Path;  // dotted path of this map inside the file, for error texts
};

}  // namespace Sound
