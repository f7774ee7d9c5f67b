// Check boxes: 100 check types from gui.CHECKS, 100 placed boxes from
// gui_ld.CHECKS, and the check box itself: up to ten states that each click
// steps through, wrapping to 0 after the last, each with a normal and a
// pressed sprite strip for hover and press, and one caption printed in an
// idle, a hover or a press font. A press counts wherever it began, so a
// press moved onto the box and released there is a click.
#pragma once

#include "engine/gui/gui_widget.h"
#include "engine/media/vid.h"

constexpr int GUI_CHECK_MAX_TYPES = 100;
constexpr int GUI_CHECK_MAX_LOCALS = 100;
constexpr int GUI_CHECK_MAX_STATES = 10;

// Caption offsets and fonts are kept per look: idle, hover, press.
enum GUI_CheckLook { GUI_CHECK_IDLE = 0, GUI_CHECK_HOVER = 1, GUI_CHECK_PRESS = 2 };

struct GUI_CHECK_Type {
    bool used;
    bool sprites_loaded;
    char name[GUI_NAME_SIZE];
    GUI_TypeHead head;  // caption offsets per look, strip timing, hit rectangle
    int states;         // 1..10
    char normal_name[GUI_CHECK_MAX_STATES][GUI_NAME_SIZE];   // frame 0 and the hover strip
    char pressed_name[GUI_CHECK_MAX_STATES][GUI_NAME_SIZE];  // the press strip
    VID_SpriteId normal[GUI_CHECK_MAX_STATES];
    VID_SpriteId pressed[GUI_CHECK_MAX_STATES];
};

struct GUI_CHECK_Local {
    bool used;
    char name[GUI_NAME_SIZE];
    char type[GUI_NAME_SIZE];
    int x, y;
    int placement;  // 0: (x, y) is the middle of state 0's normal sprite; else its top-left corner
    char caption[GUI_NAME_SIZE];
    char font[3][GUI_NAME_SIZE];  // idle, hover, press
    bool on;                      // starts in state 1
    bool visible;
};

extern GUI_CHECK_Type GUI_CHECK_Types[GUI_CHECK_MAX_TYPES];
extern GUI_CHECK_Local GUI_CHECK_Locals[GUI_CHECK_MAX_LOCALS];

// Reads both tables; 1.
int GUI_CHECK_Init();
int GUI_CHECK_FindType(const char* name);
int GUI_CHECK_FindLocal(const char* name);
// Loads the type's sprites once; 0 for a type that does not exist or at the first sprite that fails.
int GUI_CHECK_LoadTypeSprites(const char* type);

class CGuiCheck {
public:
    CGuiCheck() = default;
    ~CGuiCheck() = default;  // the act goes with act_ while the engine lives
    CGuiCheck(const CGuiCheck&) = delete;
    CGuiCheck& operator=(const CGuiCheck&) = delete;

    // Sets the box up from a placed box, following a live window (window
    // >= 0) or else moved by the offset (below 0 or -1000: none), in its
    // initial state. When the placed box, its type or the type's sprites
    // are missing nothing changes.
    void Create(const char* name, int window, int offset_x, int offset_y);
    // Pointer, then strip, once a frame; then read the events.
    void Update();
    void Draw();
    int GetState() const { return state_; }
    // A state outside 0..n-1 gives 0.
    void SetState(int state);

    bool IsMouseEnter() const { return area_.entered; }
    bool IsMouseLeave() const { return area_.left; }
    bool IsClicked() const { return area_.clicked; }
    bool IsHover() const { return area_.hovered; }

    // Inspection.
    bool IsCreated() const { return created_; }
    int GetStates() const { return states_; }
    int GetStripState() const { return area_.strip.state; }
    int GetFrame() const { return area_.strip.frame; }
    int GetDrawX() const { return place_.draw_x; }
    int GetDrawY() const { return place_.draw_y; }

private:
    void UpdatePosition();
    void HandleInput();

    bool created_ = false;
    GUI_TypeHead head_{};
    int states_ = 1;
    VID_SpriteId normal_[GUI_CHECK_MAX_STATES] = {};
    VID_SpriteId pressed_sprite_[GUI_CHECK_MAX_STATES] = {};
    GUI_Place place_;
    char caption_[GUI_NAME_SIZE] = "";
    bool caption_on_ = false;
    char font_[3][GUI_NAME_SIZE] = {};
    bool visible_ = false;
    GUI_PressArea area_;  // the strip, the pointer flags and this frame's events
    int state_ = 0;
    GUI_MouseAct act_;
};
