// Buttons: 100 button types (look and timing) from gui.BUTTONS, 300 placed
// buttons from gui_ld.BUTTONS, and the button widget itself: a hover strip
// and a press strip, optional hover and leave effects that cross-fade the
// normal and the hovered look, a caption in three fonts, and particle
// systems that run always, while hovered and on each press. A press begun
// on the button clicks when it is released over the button or when the
// pointer leaves the button while it is held.
#pragma once

#include "engine/gui/gui_widget.h"
#include "engine/media/fx.h"
#include "engine/media/ps_holder.h"
#include "engine/media/vid.h"

constexpr int GUI_BUTTON_MAX_TYPES = 100;
constexpr int GUI_BUTTON_MAX_LOCALS = 300;

// Caption offsets and fonts are kept per look: normal, hover, press.
enum GUI_ButtonLook { GUI_LOOK_NORMAL = 0, GUI_LOOK_HOVER = 1, GUI_LOOK_PRESS = 2 };

struct GUI_BUTTON_Type {
    bool used;
    bool sprites_loaded;
    char name[GUI_NAME_SIZE];
    VID_SpriteId sprite1;  // normal look at frame 0, then the hover strip
    VID_SpriteId sprite2;  // the press strip
    GUI_TypeHead head;     // caption offsets per look, strip timing, hit rectangle
    char sprite1_name[GUI_NAME_SIZE];
    char sprite2_name[GUI_NAME_SIZE];
    char hover_fx[GUI_NAME_SIZE];  // "" for none
    char leave_fx[GUI_NAME_SIZE];
    bool fx_colour_sprites;  // the effect's colour applies to the sprites
    bool fx_full_sprites;    // its scales, angle and colour apply to the sprites
    bool fx_colour_caption;  // its colour applies to the caption
    bool fx_full_caption;    // its colour, scales and angle apply to the caption
};

struct GUI_BUTTON_Local {
    bool used;
    char name[GUI_NAME_SIZE];
    char type[GUI_NAME_SIZE];
    int x, y;
    int placement;  // 0: (x, y) is the middle of sprite 1; else its top-left corner
    char caption[GUI_NAME_SIZE];
    char font[3][GUI_NAME_SIZE];  // normal, hover, press
    bool visible;
    char ps_always[GUI_NAME_SIZE];  // particle systems, "" for none
    char ps_hover[GUI_NAME_SIZE];
    char ps_press[GUI_NAME_SIZE];
};

extern GUI_BUTTON_Type GUI_BUTTON_Types[GUI_BUTTON_MAX_TYPES];
extern GUI_BUTTON_Local GUI_BUTTON_Locals[GUI_BUTTON_MAX_LOCALS];

int GUI_BUTTON_Init();
int GUI_BUTTON_FindType(const char* name);
int GUI_BUTTON_FindLocal(const char* name);
// Loads the type's two sprites once; 0 for a type that does not exist or a sprite that fails.
int GUI_BUTTON_LoadTypeSprites(const char* type);
// Deletes them when loaded; 0 only for a type that does not exist.
int GUI_BUTTON_FreeTypeSprites(const char* type);

class CGuiButton {
public:
    CGuiButton() = default;
    ~CGuiButton();
    CGuiButton(const CGuiButton&) = delete;
    CGuiButton& operator=(const CGuiButton&) = delete;

    // Sets the button up from a placed button, following a live window
    // (window >= 0) or else moved by the offset (below 0 or -1000: none).
    // When the placed button, its type or the type's sprites are missing
    // nothing changes.
    void Create(const char* name, int window, int offset_x, int offset_y);
    // Strip, effects and pointer, once a frame; then read the events.
    void Update();
    void Draw();
    void SetPos(int x, int y);
    // The caption is printed as it stands; it is on even when empty.
    void SetText(const char* text);

    bool IsMouseEnter() const { return entered_; }
    bool IsMouseLeave() const { return left_; }
    bool IsClicked() const { return clicked_; }
    bool IsHover() const { return hovered_; }

    // Inspection.
    bool IsCreated() const { return created_; }
    int GetState() const { return strip_.state; }
    int GetFrame() const { return strip_.frame; }
    int GetDrawX() const { return place_.draw_x; }
    int GetDrawY() const { return place_.draw_y; }

private:
    void UpdatePosition();
    void HandleInput();
    void PrintCaption(int look, int base_x, int base_y) const;
    void PrintTinted(int look, int base_x, int base_y, int a, CFX& fx, bool transform);

    bool created_ = false;
    int type_ = -1;
    int local_ = -1;
    GUI_TypeHead head_{};
    VID_SpriteId sprite1_ = -1, sprite2_ = -1;
    GUI_Place place_;
    int centre_x_ = 0, centre_y_ = 0;
    char caption_[GUI_NAME_SIZE] = "";
    bool caption_on_ = false;
    char font_[3][GUI_NAME_SIZE] = {};
    bool visible_ = false;
    GUI_Strip strip_;
    bool over_ = false, pressed_ = false, press_seen_ = false, press_began_over_ = false;
    bool entered_ = false, left_ = false, clicked_ = false, hovered_ = false;
    GUI_MouseAct act_;
    bool has_hover_fx_ = false, has_leave_fx_ = false;
    bool fx_colour_sprites_ = false, fx_full_sprites_ = false, fx_colour_caption_ = false, fx_full_caption_ = false;
    CFX hover_fx_;
    CFX leave_fx_;
    CPSHolder systems_;  // the always and hover systems
    CPSHolder presses_;  // one system per press
    int always_slot_ = -1, hover_slot_ = -1;
    bool has_always_ = false, has_hover_ps_ = false, has_press_ps_ = false;
    char ps_press_[GUI_NAME_SIZE] = "";
};
