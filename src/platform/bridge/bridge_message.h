#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// A message from the native side to a scene object by its name: every component on the first root of that name
/// whose type has an operation of that name is called with the text. False when no such object or operation was
/// found. Runs on the calling thread, which must be the main one.
bool SendBridgeMessage(std::string_view objectName, std::string_view method, const std::string& text);

}  // namespace Engine
