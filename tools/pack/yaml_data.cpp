/*
 * Parses YAML text and copies the node tree recursively into Engine::Data. ReadYamlFile loads the
 * bytes and passes them to ReadYamlText, which runs Convert on the root and turns parser
 * exceptions into PackError. Convert leaves the typing of scalars to ReadScalar.
 */
#include "tools/pack/yaml_data.h"

#include <yaml-cpp/yaml.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tools/pack/pack_error.h"

namespace Pack {

namespace {

// The check of the first character keeps words such as "nan" or "inf" from strtod. The whole text
// must then be consumed, so "12px" stays text, and "1e999" does too because overflow sets errno.
bool ReadNumber(const std::string& text, double& out) {
    if (text.empty())
        return false;
    char first = text[0];
    if (!(first == '-' || first == '+' || first == '.' || (first >= '0' && first <= '9')))
        return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtod(text.c_str(), &end);
    return errno == 0 && end == text.c_str() + text.size();
}

Engine::Data ReadScalar(const YAML::Node& node) {
    const std::string& text = node.Scalar();
    // yaml-cpp gives quoted scalars the tag "!", so this test must come first: "true" or "12" in
    // quotes stays text.
    if (node.Tag() == "!")
        return Engine::Data(text);
    if (text == "~" || text == "null" || text.empty())
        return Engine::Data();
    if (text == "true")
        return Engine::Data(true);
    if (text == "false")
        return Engine::Data(false);
    double number = 0;
    if (ReadNumber(text, number))
        return Engine::Data(number);
    return Engine::Data(text);
}

Engine::Data Convert(const YAML::Node& node, const std::string& file) {
    Engine::Data data;
    // yaml-cpp counts lines from 0, messages from 1.
    int line = node.Mark().line + 1;
    switch (node.Type()) {
        case YAML::NodeType::Scalar:
            data = ReadScalar(node);
            break;
        case YAML::NodeType::Sequence:
            data = Engine::Data::MakeArray();
            for (const YAML::Node& item : node)
                data.Append(Convert(item, file));
            break;
        case YAML::NodeType::Map:
            data = Engine::Data::MakeObject();
            for (const auto& pair : node) {
                std::string key = pair.first.Scalar();
                // yaml-cpp keeps both pairs of a repeated key, so without this test the later
                // value would silently replace the earlier. Keys compare as text, so 1 and "1"
                // clash.
                if (data.Has(key))
                    throw PackError(file, pair.first.Mark().line + 1, key, "repeated key");
                data[key] = Convert(pair.second, file);
            }
            break;
        // A null node, such as a key with nothing after its colon, keeps the default Data.
        default:
            break;
    }
    // Comes after the switch because its branches assign a whole new value to data.
    data.SetLine(line);
    return data;
}

}  // namespace

Engine::Data ReadYamlText(const std::string& text, const std::string& displayName) {
    try {
        return Convert(YAML::Load(text), displayName);
    } catch (const YAML::Exception& e) {
        throw PackError(displayName, e.mark.line + 1, "", e.msg);
    }
}

Engine::Data ReadYamlFile(const std::string& path, const std::string& displayName) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw PackError(displayName, 0, "", "cannot read the file");
    std::stringstream text;
    text << in.rdbuf();
    return ReadYamlText(text.str(), displayName);
}

}  // namespace Pack
