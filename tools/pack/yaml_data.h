#pragma once

#include <string>

#include "platform/core/data.h"

namespace Pack {

/// Reads a YAML source into Engine::Data, every value carrying the line it was written on. Quoted scalars stay
/// text; plain ones become null, booleans or numbers where they read as such. Throws PackError with the file and
/// line on bad YAML or a repeated key.
Engine::Data ReadYamlFile(const std::string& path, const std::string& displayName);
Engine::Data ReadYamlText(const std::string& text, const std::string& displayName);

}  // namespace Pack
