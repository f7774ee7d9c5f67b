// Sliders: 10 slider types (look and timing) from gui.SLIDERS, 10 placed
// sliders from gui_ld.SLIDERS, and the slider widget itself: a knob dragged
// along a horizontal bar sets a whole number. The bar is drawn empty and,
// when its sprite has a second frame, filled up to the knob; the knob has a
// hover strip. Values count from 0: a drag gives 0 .. range - 1 where the
// range is |max - min|; min and max only limit what may be set.
#pragma once

#include "engine/gui/gui_widget.h"
#include "engine/media/vid.h"

constexpr int GUI_SLIDER_MAX_TYPES = 10;
constexpr int GUI_SLIDER_MAX_LOCALS = 10;

struct GUI_SLIDER_Type {
    bool used;
    bool sprites_loaded;
    char name[GUI_NAME_SIZE];
    int hover_out, hover_in;  // knob strip, ms per frame
    int frames;               // of the knob's hover strip
    GUI_HitRect hit;                 // from the knob's position
    int knob_dx, knob_dy;            // the knob's position at value 0, from the draw position
    int track;                       // pixels the knob runs right from there
    char bar_name[GUI_NAME_SIZE];    // frame 0 empty; frame 1, when there is one, filled
    char knob_name[GUI_NAME_SIZE];
    VID_SpriteId bar, knob;
};

struct GUI_SLIDER_Local {
    bool used;
    char name[GUI_NAME_SIZE];
    char type[GUI_NAME_SIZE];
    int x, y;
    int placement;  // 0: (x, y) is the middle of the bar; else its top-left corner
    int min, max;   // values min .. max - 1 may be set
    int value;
    bool visible;
};

extern GUI_SLIDER_Type GUI_SLIDER_Types[GUI_SLIDER_MAX_TYPES];
extern GUI_SLIDER_Local GUI_SLIDER_Locals[GUI_SLIDER_MAX_LOCALS];

int GUI_SLIDER_Init();
int GUI_SLIDER_FindType(const char* name);
int GUI_SLIDER_FindLocal(const char* name);
// Loads the bar and knob sprites once; 0 for a type that does not exist or a sprite that fails.
int GUI_SLIDER_LoadTypeSprites(const char* type);

class CGuiSlider {
public:
    CGuiSlider() = default;
    CGuiSlider(const CGuiSlider&) = delete;
    CGuiSlider& operator=(const CGuiSlider&) = delete;

    // Sets the slider up from a placed slider, following a live window
    // (window >= 0) or else moved by the offset (below 0 or -1000: none).
    // When the placed slider, its type or the type's sprites are missing
    // nothing changes.
    void Create(const char* name, int window, int offset_x, int offset_y);
    // Pointer and drag, then the knob strip, once a frame; then read the events.
    void Update();
    void Draw();

    // Ignored unless min <= value < max.
    void SetRange(int min, int max, int value);
    void SetValue(int value);
    int GetValue() const { return value_; }

    bool IsMouseEnter() const { return entered_; }
    bool IsMouseLeave() const { return left_; }
    // A drag of the knob ended this frame; the value is the one it ended on.
    bool IsReleased() const { return released_; }
    bool IsDragging() const { return dragging_; }

    // Inspection.
    bool IsCreated() const { return created_; }
    int GetKnobOffset() const { return knob_offset_; }
    int GetState() const { return strip_.state; }
    int GetFrame() const { return strip_.frame; }
    int GetDrawX() const { return place_.draw_x; }
    int GetDrawY() const { return place_.draw_y; }

private:
    void UpdatePosition();
    void UpdateValue();
    void HandleInput();

    bool created_ = false;
    GUI_StripTiming timing_{};
    GUI_HitRect hit_{};
    int knob_dx_ = 0, knob_dy_ = 0, track_ = 0;
    VID_SpriteId bar_ = -1, knob_ = -1;
    GUI_Place place_;
    int min_ = 0, max_ = 0, range_ = 0, value_ = 0;
    int knob_offset_ = 0;
    float step_ = 0;  // pixels per value
    int half_knob_ = 0;
    bool visible_ = false;
    GUI_Strip strip_;
    bool over_ = false, dragging_ = false;
    int last_x_ = 0;
    bool entered_ = false, left_ = false, released_ = false;
    GUI_MouseAct act_;
};
