/*
 * Turns a script's text into commands, stopping at the first bad line. Parse walks the lines,
 * ParseLine looks up the command word in SHAPES and checks the number of arguments, and
 * ReadArguments converts them. Between these an empty string means success and anything else is
 * the message. Whether a scene or node exists is not checked here.
 */
#include "drive/script.h"

#include <charconv>
#include <sstream>

namespace Drive {
namespace {

constexpr int DEFAULT_UNTIL_FRAMES = 1800;  // 30 s at 60 frames a second
constexpr int MAX_FINGER = 1000;            // script fingers are 0 to this; the monkey's lie above

// Splits at white space with no quoting, so "tap Play Button" has two arguments and is refused.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

// The whole text must be the number: "12x" parses as 12 but stops short of the end and fails, as
// does a number too big for an int. A minus sign passes, so callers check the range.
bool ParseInt(const std::string& text, int& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

bool ParseFloat(std::string_view text, float& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// "X,Y" in pixels, else a node's name or path.
At ParseAt(const std::string& text) {
    At at;
    // "120,45.5" is a pixel. "Panel,2" and "1,2,3" are names, because one side of the first comma
    // is not a plain number.
    size_t comma = text.find(',');
    Engine::Vector2 pixel;
    if (comma != std::string::npos && ParseFloat(std::string_view(text).substr(0, comma), pixel.x) &&
        ParseFloat(std::string_view(text).substr(comma + 1), pixel.y))
        at.Pixel = pixel;
    else
        at.Node = text;
    return at;
}

// Argument counts leave out the command word itself.
struct Shape {
    const char* Word;
    CommandKind Kind;
    const char* Usage;  // the arguments, for messages
    size_t MinArgs;
    size_t MaxArgs;
};

// The first row with the word wins. A new command that takes arguments also needs a case in
// ReadArguments, whose default accepts them unread.
constexpr Shape SHAPES[] = {
    {"wait", CommandKind::Wait, "FRAMES", 1, 1},
    {"until", CommandKind::Until, "SCENE [FRAMES]", 1, 2},
    {"tap", CommandKind::Tap, "AT", 1, 1},
    {"down", CommandKind::Down, "FINGER AT", 2, 2},
    {"move", CommandKind::Move, "FINGER AT [FRAMES]", 2, 3},
    {"up", CommandKind::Up, "FINGER", 1, 1},
    {"cancel", CommandKind::Cancel, "FINGER", 1, 1},
    {"back", CommandKind::Back, "", 0, 0},
    {"pause", CommandKind::Pause, "", 0, 0},
    {"resume", CommandKind::Resume, "", 0, 0},
    {"shot", CommandKind::Shot, "FILE.png", 1, 1},
    {"tree", CommandKind::Tree, "", 0, 0},
    {"monkey", CommandKind::Monkey, "FRAMES", 1, 1},
};

// Fills in the command from its arguments; says what is wrong otherwise.
std::string ReadArguments(Command& command, const std::vector<std::string>& args) {
    // Writes into the command even when it then refuses the number; Parse discards the command in
    // that case.
    auto frames = [&command](const std::string& text, int minimum) {
        if (!ParseInt(text, command.Frames) || command.Frames < minimum)
            return "expected a whole number of frames from " + std::to_string(minimum) + ", not \"" + text + "\"";
        return std::string();
    };
    auto finger = [&command](const std::string& text) {
        if (!ParseInt(text, command.Finger) || command.Finger < 0 || command.Finger > MAX_FINGER)
            return "expected a finger from 0 to " + std::to_string(MAX_FINGER) + ", not \"" + text + "\"";
        return std::string();
    };
    // The cases index args without checks, relying on the MinArgs test in ParseLine.
    switch (command.Kind) {
        case CommandKind::Wait:
            return frames(args[0], 0);
        case CommandKind::Monkey:
            return frames(args[0], 1);
        case CommandKind::Until:
            command.Name = args[0];
            // Set first, so that a second argument can replace it: "until Menu" waits up to 1800
            // frames, "until Menu 60" up to 60.
            command.Frames = DEFAULT_UNTIL_FRAMES;
            return args.size() > 1 ? frames(args[1], 1) : std::string();
        case CommandKind::Tap:
            command.Where = ParseAt(args[0]);
            return {};
        case CommandKind::Down:
        case CommandKind::Move:
            command.Where = ParseAt(args[1]);
            // Down allows two arguments, so it keeps 1 frame; "move 0 100,200 30" goes on to set
            // 30.
            command.Frames = 1;
            if (std::string error = finger(args[0]); !error.empty())
                return error;
            return args.size() > 2 ? frames(args[2], 1) : std::string();
        case CommandKind::Up:
        case CommandKind::Cancel:
            return finger(args[0]);
        case CommandKind::Shot:
            command.Name = args[0];
            if (!command.Name.ends_with(".png"))
                return "expected a file name ending in .png, not \"" + command.Name + "\"";
            return {};
        default:
            return {};
    }
}

// Text must hold at least one word, since words[0] is read unchecked; Parse drops blank lines
// before this.
std::string ParseLine(Command& command) {
    std::vector<std::string> words = Words(command.Text);
    for (const Shape& shape : SHAPES) {
        if (words[0] != shape.Word)
            continue;
        command.Kind = shape.Kind;
        std::vector<std::string> args(words.begin() + 1, words.end());
        // The space is added only when there are arguments to show, so a bare command reads
        // expected "back".
        if (args.size() < shape.MinArgs || args.size() > shape.MaxArgs)
            return std::string("expected \"") + shape.Word + (*shape.Usage ? " " : "") + shape.Usage + "\"";
        return ReadArguments(command, args);
    }
    return "unknown command \"" + words[0] + "\"";
}

}  // namespace

Script Script::Parse(const std::string& text) {
    Script script;
    std::istringstream stream(text);
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
        // Counts skipped lines too, so the number matches what an editor shows.
        ++number;
        // getline removes only the newline, which leaves the carriage return of Windows line ends.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        size_t first = line.find_first_not_of(" \t");
        // A '#' further along is an ordinary word: "wait 5 # rest" fails for too many arguments.
        if (first == std::string::npos || line[first] == '#')
            continue;
        Command command;
        command.Line = number;
        command.Text = line.substr(first);
        if (std::string error = ParseLine(command); !error.empty()) {
            script.Error = "line " + std::to_string(number) + ": " + error + ": " + command.Text;
            // No commands remain beside an error, so the lines before the bad one cannot be run by
            // mistake.
            script.Commands.clear();
            return script;
        }
        script.Commands.push_back(std::move(command));
    }
    return script;
}

}  // namespace Drive
