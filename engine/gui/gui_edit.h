// Edit boxes: 100 edit types (look and timing) from gui.EDITS, 100 placed
// boxes from gui_ld.EDITS, and the one-line text entry itself: a box sprite
// with a hover strip, a text in an idle, a hovered and an active font and a
// blinking caret. A click makes the box active; it then takes digits, the
// minus sign, letters and space from one set of key acts shared by every
// box, up to a pixel width, deletes with Backspace and ends on the release
// of Esc or Enter.
#pragma once

#include "engine/gui/gui_widget.h"
#include "engine/media/fx.h"
#include "engine/media/vid.h"

constexpr int GUI_EDIT_MAX_TYPES = 100;
constexpr int GUI_EDIT_MAX_LOCALS = 100;

// Offsets and fonts are kept per look: idle, hovered, active.
enum GUI_EditLook { GUI_EDIT_IDLE = 0, GUI_EDIT_HOVER = 1, GUI_EDIT_ACTIVE = 2 };

struct GUI_EDIT_Type {
    bool used;
    bool sprites_loaded;
    char name[GUI_NAME_SIZE];
    VID_SpriteId box;    // frame 0 the idle look, then the hover strip
    VID_SpriteId caret;  // its frame animation makes the caret blink
    int left_aligned;    // 0: texts centred on their point; else they start there
    int text_dx[3], text_dy[3];
    int caret_dy, caret_dx;  // the caret's dx is added after the text
    GUI_StripTiming timing;  // hover-out, hover-in and the hover strip only
    GUI_HitRect hit;
    char box_name[GUI_NAME_SIZE];
    char caret_name[GUI_NAME_SIZE];
};

struct GUI_EDIT_Local {
    bool used;
    char name[GUI_NAME_SIZE];
    char type[GUI_NAME_SIZE];
    int x, y;
    int placement;  // 0: (x, y) is the middle of the box sprite; else its top-left corner
    char text[GUI_NAME_SIZE];
    char font[3][GUI_NAME_SIZE];  // idle, hovered, active
    int max_width;                // pixels of the idle font
    int digits_only;
    bool visible;
};

extern GUI_EDIT_Type GUI_EDIT_Types[GUI_EDIT_MAX_TYPES];
extern GUI_EDIT_Local GUI_EDIT_Locals[GUI_EDIT_MAX_LOCALS];

// Reads both tables and makes the shared key acts; 1.
int GUI_EDIT_Init();
int GUI_EDIT_FindType(const char* name);
int GUI_EDIT_FindLocal(const char* name);
// Loads the type's box and caret sprites once; 0 for a type that does not exist or a sprite that fails.
int GUI_EDIT_LoadTypeSprites(const char* type);

class CGuiEdit {
public:
    CGuiEdit() = default;
    ~CGuiEdit() = default;  // the act goes with act_ while the engine lives
    CGuiEdit(const CGuiEdit&) = delete;
    CGuiEdit& operator=(const CGuiEdit&) = delete;

    // Sets the box up from a placed box, following a live window (window
    // >= 0) or else moved by the offset (below 0 or -1000: none); inactive,
    // Esc and Enter end the entry, default letter case. When the placed
    // box, its type or the type's sprites are missing nothing changes.
    void Create(const char* name, int window, int offset_x, int offset_y);
    // Pointer, typing and caret, once a frame; then read the events.
    void Update();
    void Draw();
    void SetPos(int x, int y);
    // From now on (x, y) is the middle of the box sprite.
    void Center();
    void GetText(char* out, int size) const;
    template <int N>
    void GetText(char (&out)[N]) const {
        GetText(out, N);
    }
    const char* GetText() const { return text_; }
    // Kept up to 99 bytes, never cutting a character in two.
    void SetText(const char* text);
    void SetActive(bool active);
    // Whether an end key ends the entry at all, and which: Esc, Enter. The
    // second flag has no use and is kept for the callers' sake.
    void SetKeys(bool ending, bool unused, bool esc, bool enter);
    // Letters are lower case without Shift unless the first flag is off,
    // upper case with Shift while the second is on.
    void SetCase(bool lower_without_shift, bool upper_with_shift);

    bool IsClicked() const { return clicked_; }
    bool IsEntered() const { return entered_; }
    bool IsHover() const { return hovered_; }

    // Inspection.
    bool IsCreated() const { return created_; }
    bool IsActive() const { return active_; }
    int GetState() const { return strip_.state; }
    int GetFrame() const { return strip_.frame; }
    int GetDrawX() const { return place_.draw_x; }
    int GetDrawY() const { return place_.draw_y; }

private:
    void UpdatePosition();
    void ShowHovered();
    void HandleInput();
    void Type();
    void Backspace();
    int TextAlign() const;

    bool created_ = false;
    int left_aligned_ = 0;
    int text_dx_[3] = {}, text_dy_[3] = {};
    int caret_dx_ = 0, caret_dy_ = 0;
    GUI_StripTiming timing_{};
    GUI_HitRect hit_{};
    VID_SpriteId box_ = -1, caret_ = -1;
    GUI_Place place_;
    char text_[GUI_NAME_SIZE] = "";
    int max_width_ = 0;
    bool digits_only_ = false;
    char font_[3][GUI_NAME_SIZE] = {};
    bool visible_ = false;
    GUI_Strip strip_;
    bool over_ = false, pressed_ = false, active_ = false;
    bool clicked_ = false, entered_ = false, hovered_ = false;
    CFX caret_fx_;
    GUI_MouseAct act_;
    bool ending_ = true, esc_ends_ = true, enter_ends_ = true;
    bool lower_without_shift_ = true, upper_with_shift_ = true;
};
