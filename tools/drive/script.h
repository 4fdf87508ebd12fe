#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/math/types.h"

namespace Drive {

/// Where a pointer goes: a pixel from the bottom left, or the name or path of an active node, else the label of a
/// developer GUI button that the last frame showed.
struct At {
    std::optional<Engine::Vector2> Pixel;
    std::string Node;
};

enum class CommandKind { Wait, Until, Tap, Down, Move, Up, Cancel, Back, Pause, Resume, Shot, Tree, Monkey };

/// One line of a script, checked for its shape but not yet run.
struct Command {
    CommandKind Kind = CommandKind::Wait;
    int Line = 0;      // from 1, for messages
    std::string Text;  // the line as written
    int Frames = 0;    // wait, until (its limit), move (its length), monkey
    int Finger = 0;    // down, move, up, cancel
    At Where;          // tap, down, move
    std::string Name;  // until: the scene; shot: the file
};

/// A parsed script, or the first line at fault.
struct Script {
    std::vector<Command> Commands;
    std::string Error;  // "line N: ..." when a line is wrong

    /// One command a line; blank lines and lines starting with '#' are skipped.
    static Script Parse(const std::string& text);
};

}  // namespace Drive
