// The test drive: a script of input and time that the frame loop carries out
// between frames (OLTRAVIA_DRIVE=<file>). It only feeds what a player could:
// pointer moves, buttons, keys, the wheel, focus changes and the window's close
// button, plus frame snapshots. The file holds one command a line, '#' starts a
// comment:
//   fixed_ms N        every following frame lasts N ms of game time (default 16)
//   wait N            run N frames before the next command
//   move X Y          pointer to game pixel (X, Y)
//   press B           button B down (left, right, middle)
//   release B         button B up
//   click X Y         move, press left, one frame, release left
//   key down K        key K down: a virtual-key code of two or more digits (0x1B, 27) or a
//                     name (ESCAPE, F2, A, 7: one letter or digit is that key)
//   key up K          key K up
//   tap K             key down, one frame, key up
//   wheel N           N wheel steps (negative: towards the player)
//   focus lost        the window loses the input focus
//   focus gained      the window gets it back
//   snapshot FILE     the last drawn frame as a PNG file
//   close             the window's close button
// When the script ends the game runs on, on the fixed clock; lines added to
// the file meanwhile (each ended by a line feed) are carried out then, so a
// test can answer what the frames it snapshotted show.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace drive {

struct Command {
    enum Kind { FixedMs, Wait, Move, Press, Release, KeyDown, KeyUp, Wheel, FocusLost, FocusGained, Snapshot, Close };
    Kind kind;
    int a = 0;
    int b = 0;
    std::string text;
    int line = 0;
};

// What the drive can do to the running game.
struct Actions {
    std::function<void(int)> fixed_ms;
    std::function<void(int, int)> move;
    std::function<void(int, bool)> button;  // virtual-key code of the button, down?
    std::function<void(int, bool)> key;     // virtual-key code, down?
    std::function<void(int)> wheel;
    std::function<void(bool)> focus;        // gained?
    std::function<void(const std::string&)> snapshot;
    std::function<void()> close;
};

// Reads a script; on a line it cannot read, `error` names the file and line.
bool Parse(const std::string& text, const std::string& file_name, std::vector<Command>* out, std::string* error);

// A virtual-key code from a number (0x1B, 27) or a key name (one letter or
// digit is that key); -1 when unknown.
int KeyCode(const std::string& name);

class Drive {
public:
    bool Load(const std::string& file, std::string* error);
    void Set(std::vector<Command> commands) { commands_ = std::move(commands); next_ = 0; wait_ = 0; }
    // Carries out the commands due before the next frame, once the loaded
    // ones are done also those of lines added to the file since.
    void BeforeFrame(const Actions& act);
    // An added line could not be read: what Load would have said.
    const std::string& Error() const { return error_; }
    // Counts one frame off a running wait.
    void AfterFrame() { if (wait_ > 0) --wait_; }
    bool Done() const { return next_ >= commands_.size() && wait_ == 0; }

private:
    // Takes in the whole lines added to the file since it was last read.
    void Follow();

    std::vector<Command> commands_;
    std::size_t next_ = 0;
    int wait_ = 0;
    std::string file_;
    std::streamoff read_ = 0;  // bytes of whole lines taken in so far
    int lines_ = 0;
    std::string error_;
};

}  // namespace drive
