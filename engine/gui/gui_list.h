// List selectors: 10 list types (look and timing) from gui.LISTS, 20 placed
// lists from gui_ld.LISTS, and the list widget itself: one of up to ten
// texts, printed between two arrows over a background. The left arrow
// selects the previous text, wrapping from the first to the last; the right
// arrow the next, wrapping from the last to the first. Each arrow has its
// own hover and press strips.
#pragma once

#include "engine/gui/gui_widget.h"
#include "engine/media/vid.h"

constexpr int GUI_LIST_MAX_TYPES = 10;
constexpr int GUI_LIST_MAX_LOCALS = 20;
constexpr int GUI_LIST_MAX_ITEMS = 10;

enum GUI_ListArrow { GUI_ARROW_LEFT = 0, GUI_ARROW_RIGHT = 1 };

struct GUI_LIST_Type {
    bool used;
    bool sprites_loaded;
    char name[GUI_NAME_SIZE];
    // Offsets from the list's draw position.
    int text_dx, text_dy;  // the item, printed centred there
    int arrow_dx[2], arrow_dy[2];
    int back_dx, back_dy;
    GUI_StripTiming timing[2];
    GUI_HitRect hit[2];                   // from the draw position too
    char arrow_name[2][GUI_NAME_SIZE];    // the hover strip
    char pressed_name[2][GUI_NAME_SIZE];  // the press strip
    char back_name[GUI_NAME_SIZE];
    VID_SpriteId arrow[2], pressed[2], back;
};

struct GUI_LIST_Local {
    bool used;
    char name[GUI_NAME_SIZE];
    char type[GUI_NAME_SIZE];
    int x, y;
    int placement;  // 0: (x, y) is the middle between the arrows; else the draw position
    char font[GUI_NAME_SIZE];
    int count;  // 1..10
    int selected;
    bool visible;
    char items[GUI_LIST_MAX_ITEMS][GUI_NAME_SIZE];
};

extern GUI_LIST_Type GUI_LIST_Types[GUI_LIST_MAX_TYPES];
extern GUI_LIST_Local GUI_LIST_Locals[GUI_LIST_MAX_LOCALS];

int GUI_LIST_Init();
int GUI_LIST_FindType(const char* name);
int GUI_LIST_FindLocal(const char* name);
// Loads the type's five sprites once; 0 for a type that does not exist or at the first sprite that fails.
int GUI_LIST_LoadTypeSprites(const char* type);

class CGuiList {
public:
    CGuiList() = default;
    CGuiList(const CGuiList&) = delete;
    CGuiList& operator=(const CGuiList&) = delete;

    // Sets the list up from a placed list, following a live window
    // (window >= 0) or else moved by the offset (below 0 or -1000: none).
    // When the placed list, its type or the type's sprites are missing
    // nothing changes.
    void Create(const char* name, int window, int offset_x, int offset_y);
    // Pointer, then both arrows' strips, once a frame; then read the events.
    void Update();
    void Draw();

    int GetSelected() const { return selected_; }
    // Ignored unless 0 <= index < the item count.
    void SetSelected(int index);

    // The event happened this frame on either arrow.
    bool IsMouseEnter() const;
    bool IsMouseLeave() const;
    bool IsClicked() const;
    bool IsHover() const;

    // Inspection.
    bool IsCreated() const { return created_; }
    int GetCount() const { return count_; }
    int GetState(int arrow) const { return arrows_[arrow].area.strip.state; }
    int GetFrame(int arrow) const { return arrows_[arrow].area.strip.frame; }
    int GetDrawX() const { return place_.draw_x; }
    int GetDrawY() const { return place_.draw_y; }

private:
    struct Arrow {
        GUI_StripTiming timing{};
        int dx = 0, dy = 0;
        GUI_HitRect hit{};
        VID_SpriteId sprite = -1, pressed = -1;
        GUI_PressArea area;  // the strip, the pointer flags and this frame's events
    };

    void UpdatePosition();
    void HandleInput();
    void HandleArrow(Arrow& a, int step, bool down);

    bool created_ = false;
    int text_dx_ = 0, text_dy_ = 0, back_dx_ = 0, back_dy_ = 0;
    VID_SpriteId back_ = -1;
    Arrow arrows_[2];
    GUI_Place place_;
    char items_[GUI_LIST_MAX_ITEMS][GUI_NAME_SIZE] = {};
    int count_ = 0;
    int selected_ = 0;
    char font_[GUI_NAME_SIZE] = "";
    bool text_on_ = false;
    bool visible_ = false;
    GUI_MouseAct act_;
};
