// The test drive's script reader and runner (see drive.h).
#include "platform/hge/drive.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

namespace drive {

namespace {

// Turns script text into a flat list of commands and plays that list between frames. Parse splits
// each line into words and appends commands, using KeyCode for key names. Load swaps in a new
// list, and BeforeFrame runs it from next_ until a wait is set or the list is used up. AfterFrame
// has to be called once per frame, or a wait never ends. Once the list is used up, Follow appends
// what was added to the same file.
struct NamedKey {
    const char* name;
    int code;
};

// Names are upper case because KeyCode compares an upper-cased copy. Letters, digits, F keys and
// numpad digits are absent since KeyCode computes them.
const NamedKey kKeys[] = {
    {"BACKSPACE", 0x08}, {"BACK", 0x08}, {"TAB", 0x09}, {"ENTER", 0x0D}, {"RETURN", 0x0D},
    {"SHIFT", 0x10}, {"CTRL", 0x11}, {"CONTROL", 0x11}, {"ALT", 0x12}, {"PAUSE", 0x13},
    {"CAPSLOCK", 0x14}, {"ESCAPE", 0x1B}, {"ESC", 0x1B}, {"SPACE", 0x20}, {"PAGEUP", 0x21},
    {"PAGEDOWN", 0x22}, {"END", 0x23}, {"HOME", 0x24}, {"LEFT", 0x25}, {"UP", 0x26},
    {"RIGHT", 0x27}, {"DOWN", 0x28}, {"INSERT", 0x2D}, {"DELETE", 0x2E}, {"LWIN", 0x5B},
    {"RWIN", 0x5C}, {"APPS", 0x5D}, {"MULTIPLY", 0x6A}, {"ADD", 0x6B}, {"SUBTRACT", 0x6D},
    {"DECIMAL", 0x6E}, {"DIVIDE", 0x6F}, {"NUMLOCK", 0x90}, {"SCROLLLOCK", 0x91},
    {"SEMICOLON", 0xBA}, {"EQUALS", 0xBB}, {"COMMA", 0xBC}, {"MINUS", 0xBD}, {"PERIOD", 0xBE},
    {"SLASH", 0xBF}, {"GRAVE", 0xC0}, {"LBRACKET", 0xDB}, {"BACKSLASH", 0xDC}, {"RBRACKET", 0xDD},
    {"QUOTE", 0xDE},
};

// Succeeds only when the whole word is a number, so "12x" fails. Base 0 takes the base from the
// prefix: "0x1B" is 27, and "010" is octal 8.
bool ToInt(const std::string& s, int* out) {
    if (s.empty()) return false;
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 0);
    if (*end != '\0') return false;
    *out = static_cast<int>(v);
    return true;
}

// Case matters here, unlike in key names. The -1 fails the caller's "> 0" test, which rejects the
// line.
int ButtonCode(const std::string& s) {
    if (s == "left") return 1;
    if (s == "right") return 2;
    if (s == "middle") return 4;
    return -1;
}

}  // namespace

int KeyCode(const std::string& name) {
    std::string up;
    for (char c : name) up += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // One letter or digit names its key; longer numbers are codes.
    if (up.size() == 1 && ((up[0] >= 'A' && up[0] <= 'Z') || (up[0] >= '0' && up[0] <= '9'))) return up[0];
    int v = 0;
    // A number is settled here, whatever its value: "300" gives -1 and is not tried as a name.
    if (ToInt(name, &v)) return (v > 0 && v < 256) ? v : -1;
    // "F2" gives 0x70 + 2 - 1 = 0x71. A lone "F" has already returned as the letter.
    if (up.size() >= 2 && up[0] == 'F' && ToInt(up.substr(1), &v) && v >= 1 && v <= 24) return 0x70 + v - 1;
    if (up.size() == 7 && up.compare(0, 6, "NUMPAD") == 0 && std::isdigit(static_cast<unsigned char>(up[6])))
        return 0x60 + (up[6] - '0');
    for (const NamedKey& k : kKeys)
        if (up == k.name) return k.code;
    return -1;
}

// Stops at the first unreadable line, with the commands of earlier lines already in `out`. Callers
// therefore pass a scratch vector and drop it on failure.
bool Parse(const std::string& text, const std::string& file_name, std::vector<Command>* out, std::string* error) {
    std::istringstream in(text);
    std::string raw;
    int line_no = 0;
    while (std::getline(in, raw)) {
        ++line_no;
        // Without a '#', find gives npos and substr keeps the whole line. A snapshot name can hold
        // neither '#' nor spaces.
        std::string line = raw.substr(0, raw.find('#'));
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty()) continue;

        auto fail = [&]() {
            *error = file_name + ":" + std::to_string(line_no) + ": cannot read \"" + raw + "\"";
            return false;
        };
        auto add = [&](Command::Kind kind, int a = 0, int b = 0, std::string t = std::string()) {
            out->push_back(Command{kind, a, b, std::move(t), line_no});
        };
        int a = 0, b = 0;
        const std::string& verb = w[0];
        // Each branch tests verb, word count and operands together, so a known verb with a bad
        // operand falls through to fail().
        if (verb == "fixed_ms" && w.size() == 2 && ToInt(w[1], &a) && a >= 0) {
            add(Command::FixedMs, a);
        } else if (verb == "wait" && w.size() == 2 && ToInt(w[1], &a) && a >= 0) {
            add(Command::Wait, a);
        } else if (verb == "move" && w.size() == 3 && ToInt(w[1], &a) && ToInt(w[2], &b)) {
            add(Command::Move, a, b);
        } else if ((verb == "press" || verb == "release") && w.size() == 2 && ButtonCode(w[1]) > 0) {
            add(verb == "press" ? Command::Press : Command::Release, ButtonCode(w[1]));
        } else if (verb == "click" && w.size() == 3 && ToInt(w[1], &a) && ToInt(w[2], &b)) {
            add(Command::Move, a, b);
            add(Command::Press, 1);
            // The wait lets one frame run with the button down; otherwise press and release would
            // both land before the same frame.
            add(Command::Wait, 1);
            add(Command::Release, 1);
        } else if (verb == "key" && w.size() == 3 && (w[1] == "down" || w[1] == "up") && KeyCode(w[2]) > 0) {
            add(w[1] == "down" ? Command::KeyDown : Command::KeyUp, KeyCode(w[2]));
        } else if (verb == "tap" && w.size() == 2 && KeyCode(w[1]) > 0) {
            add(Command::KeyDown, KeyCode(w[1]));
            add(Command::Wait, 1);
            add(Command::KeyUp, KeyCode(w[1]));
        } else if (verb == "wheel" && w.size() == 2 && ToInt(w[1], &a)) {
            add(Command::Wheel, a);
        } else if (verb == "focus" && w.size() == 2 && (w[1] == "lost" || w[1] == "gained")) {
            add(w[1] == "lost" ? Command::FocusLost : Command::FocusGained);
        } else if (verb == "snapshot" && w.size() == 2) {
            add(Command::Snapshot, 0, 0, w[1]);
        } else if (verb == "close" && w.size() == 1) {
            add(Command::Close);
        } else {
            return fail();
        }
    }
    return true;
}

bool Drive::Load(const std::string& file, std::string* error) {
    std::ifstream in(file);
    if (!in) {
        *error = file + ": cannot open the drive script";
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::vector<Command> commands;
    // Parsing into a local list leaves the current commands untouched when the script is bad.
    if (!Parse(ss.str(), file, &commands, error)) return false;
    Set(std::move(commands));
    // A non-empty file_ is what lets BeforeFrame call Follow; commands given through Set alone are
    // not followed.
    file_ = file;
    read_ = static_cast<std::streamoff>(ss.str().size());
    for (char c : ss.str()) lines_ += c == '\n';
    return true;
}

void Drive::Follow() {
    std::ifstream in(file_, std::ios::binary);
    if (!in || !in.seekg(read_)) return;
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string added = ss.str();
    const std::size_t end = added.rfind('\n');
    if (end == std::string::npos) return;  // a line still being written waits
    // If "wait 2\nta" was added, only the 7 bytes of "wait 2\n" are taken; "ta" is read again next
    // time.
    const std::string whole = added.substr(0, end + 1);
    std::vector<Command> commands;
    // Blank lines in place of those read before keep the file's line numbers.
    if (!Parse(std::string(static_cast<std::size_t>(lines_), '\n') + whole, file_, &commands, &error_)) return;
    // The counters move only after a successful parse, so they match the commands taken in.
    for (char c : whole) lines_ += c == '\n';
    read_ += static_cast<std::streamoff>(whole.size());
    // Appending keeps next_ valid: it already points at the first new command.
    commands_.insert(commands_.end(), commands.begin(), commands.end());
}

void Drive::BeforeFrame(const Actions& act) {
    // Once an added line has failed, error_ stays set and the file is not read again.
    if (wait_ == 0 && next_ >= commands_.size() && !file_.empty() && error_.empty()) Follow();
    while (wait_ == 0 && next_ < commands_.size()) {
        const Command& c = commands_[next_++];
        switch (c.kind) {
            case Command::FixedMs: act.fixed_ms(c.a); break;
            // "wait 2" ends the loop, and commands resume after two AfterFrame calls. "wait 0"
            // goes straight on to the next command.
            case Command::Wait: wait_ = c.a; break;
            case Command::Move: act.move(c.a, c.b); break;
            case Command::Press: act.button(c.a, true); break;
            case Command::Release: act.button(c.a, false); break;
            case Command::KeyDown: act.key(c.a, true); break;
            case Command::KeyUp: act.key(c.a, false); break;
            case Command::Wheel: act.wheel(c.a); break;
            case Command::FocusLost: act.focus(false); break;
            case Command::FocusGained: act.focus(true); break;
            case Command::Snapshot: act.snapshot(c.text); break;
            case Command::Close: act.close(); return;  // the close ends this frame's commands
        }
    }
}

}  // namespace drive
