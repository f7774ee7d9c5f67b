// Sliders (see gui_slider.h).
#include "engine/gui/gui_slider.h"

#include <cstdlib>

#include "engine/core/main.h"
#include "engine/input/cur.h"

// Loads slider types and placed sliders from two data tables and runs the slider widget built from
// them. Create looks up a placed slider by name, then its type, loads the sprites and copies what
// it needs into the widget. Each frame Update turns pointer movement into a knob offset and the
// offset into a value, while SetRange goes the other way, from value to offset. Draw recomputes
// the draw position, and the next Update tests the pointer against it. GUI_SLIDER_Init has to fill
// the tables before Create can find anything.
GUI_SLIDER_Type GUI_SLIDER_Types[GUI_SLIDER_MAX_TYPES];
GUI_SLIDER_Local GUI_SLIDER_Locals[GUI_SLIDER_MAX_LOCALS];

namespace {

const char* const kModule = "Q_GUI_SLIDER";

// Positions are read in rising order, because the reader gives up at the first missing one. The
// sprite ids stay at -1 until GUI_SLIDER_LoadTypeSprites fills them.
void ReadType(GUI_EntryReader& r, GUI_SLIDER_Type& t) {
    t.hover_out = r.Int(1);
    t.hover_in = r.Int(2);
    t.frames = r.Int(3);
    t.hit.Read(r, 4);
    t.knob_dx = r.Int(8);
    t.knob_dy = r.Int(9);
    t.track = r.Int(10);
    r.Text(11, t.bar_name);
    r.Text(12, t.knob_name);
    t.sprites_loaded = false;
    t.bar = t.knob = -1;
}

void ReadLocal(GUI_EntryReader& r, GUI_SLIDER_Local& l) {
    GUI_ReadPlacedHead(r, l);
    l.min = r.Int(5);
    l.max = r.Int(6);
    l.value = r.Int(7);
    l.visible = r.Bool(8);
}

int Limit(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace

int GUI_SLIDER_Init() {
    const GUI_TableWalk types{"gui", "SLIDERS", kModule, "GUI_SLIDER_Init", "gui sliders", "sd sliders", "sd slider"};
    GUI_ReadTable(types, GUI_SLIDER_Types, ReadType);
    // A broken placed slider is left out on its own: the ones after it still load.
    const GUI_TableWalk locals{"gui_ld",     "SLIDERS",    kModule,    "GUI_SLIDER_Init", "gui local sliders",
                               "ld sliders", "ld slider"};
    GUI_ReadTable(locals, GUI_SLIDER_Locals, ReadLocal);
    return 1;
}

int GUI_SLIDER_FindType(const char* name) { return GUI_FindRow(GUI_SLIDER_Types, name); }
int GUI_SLIDER_FindLocal(const char* name) { return GUI_FindRow(GUI_SLIDER_Locals, name); }

int GUI_SLIDER_LoadTypeSprites(const char* type) {
    return GUI_LoadRowSprites(GUI_SLIDER_Types, type, [](GUI_SLIDER_Type& t) {
        // The && stops at the first failure, so the knob is not tried when the bar does not load.
        return GUI_LoadSprite(t.bar, t.bar_name) && GUI_LoadSprite(t.knob, t.knob_name);
    });
}

void CGuiSlider::Create(const char* name, int window, int offset_x, int offset_y) {
    const int l = GUI_SLIDER_FindLocal(name);
    if (l < 0) return;
    const GUI_SLIDER_Local& local = GUI_SLIDER_Locals[l];
    const int t = GUI_SLIDER_FindType(local.type);
    if (t < 0 || !GUI_SLIDER_LoadTypeSprites(local.type)) return;
    const GUI_SLIDER_Type& type = GUI_SLIDER_Types[t];

    // This widget only hovers its strip and never presses or releases it, so the 1s just fill
    // parts it does not use.
    timing_ = GUI_StripTiming{type.hover_out, type.hover_in, 1, 1, type.frames, 1};
    hit_ = type.hit;
    knob_dx_ = type.knob_dx;
    knob_dy_ = type.knob_dy;
    track_ = type.track < 0 ? 0 : type.track;
    bar_ = type.bar;
    knob_ = type.knob;
    place_.Set(window, offset_x, offset_y, local.x, local.y, local.placement == 0);

    // A value the range refuses leaves the slider at 0 with nothing to choose.
    min_ = max_ = range_ = value_ = knob_offset_ = 0;
    step_ = 0;
    SetRange(local.min, local.max, local.value);
    // SetRange accepts only min <= value < max, which makes the range at least 1, so 0 here means
    // it refused.
    if (range_ == 0)
        LOG_Message(LOG_WARNING, kModule, "CGuiSlider::Create", "ld slider \"%s\": value %i is not in %i..%i",
                    local.name, local.value, local.min, local.max - 1);
    visible_ = local.visible;
    half_knob_ = VID_GetW(knob_) / 2;

    act_.Arm();
    strip_.Reset();
    over_ = dragging_ = false;
    last_x_ = 0;
    entered_ = left_ = released_ = false;
    // Gives HandleInput a position to test against before the first Draw.
    UpdatePosition();
    created_ = true;
}

// A refused call keeps the old range and value. With min 0, max 11, value 5 and a track of 100,
// the range is 11, the step 100 / 10 = 10 and the knob offset 50.
void CGuiSlider::SetRange(int min, int max, int value) {
    if (value < min || value >= max) return;
    max_ = max;
    value_ = value;
    range_ = std::abs(max - min);
    min_ = min;
    // One value (or none) has no steps to spread over the track.
    step_ = range_ > 1 ? static_cast<float>(track_) / static_cast<float>(range_ - 1) : 0.0f;
    const float at = step_ * static_cast<float>(value);
    knob_offset_ = at <= 0 ? 0 : (at >= static_cast<float>(track_) ? track_ : static_cast<int>(at));
}

// After Create met a refused range, min_ and max_ are both 0, so no value gets through.
void CGuiSlider::SetValue(int value) {
    if (value >= min_ && value < max_) SetRange(min_, max_, value);
}

// Rounding down means the last value needs the very end of the track: with range 4 and track 100,
// offset 99 gives 3 * 99 / 100 = 2 and offset 100 gives 3.
void CGuiSlider::UpdateValue() {
    const long long steps = range_ > 1 ? range_ - 1 : 0;
    // Both are at least 0, so the division rounds down.
    value_ = track_ > 0 ? static_cast<int>(steps * knob_offset_ / track_) : 0;
    knob_offset_ = Limit(knob_offset_, 0, track_);
}

void CGuiSlider::UpdatePosition() { place_.Update(VID_GetW(bar_) / 2, VID_GetH(bar_) / 2); }

void CGuiSlider::Update() {
    if (!created_) return;
    HandleInput();
    strip_.Advance(timing_, MAIN_FrameDelta);
}

void CGuiSlider::HandleInput() {
    entered_ = left_ = released_ = false;
    const int px = CUR_GetX();
    const bool down = act_.IsDown();
    if (hit_.HasPointer(place_.draw_x + knob_offset_, place_.draw_y)) {
        if (down && !dragging_) {
            dragging_ = true;
            last_x_ = px;
        } else if (!down && dragging_) {
            dragging_ = false;
            UpdateValue();
            released_ = true;
        } else if (!down && !over_) {
            over_ = true;
            strip_.HoverIn(timing_);
            entered_ = true;
        }
    } else {
        // A drag ends wherever the button is let go.
        if (dragging_ && !down) {
            dragging_ = false;
            UpdateValue();
            released_ = true;
        }
        // A hover outlasts the pointer leaving the knob for as long as the drag runs.
        if (!dragging_ && over_) {
            over_ = false;
            strip_.HoverOut(timing_);
            left_ = true;
        }
    }
    if (!dragging_) return;
    // The span of pointer positions in which the knob's middle can follow; beyond either end the
    // knob snaps to that end.
    const int left = place_.draw_x + knob_dx_ + half_knob_, right = left + track_;
    if (px < left) {
        knob_offset_ = 0;
    } else if (px > right) {
        knob_offset_ = track_;
    } else {
        // Adds the pointer's travel instead of jumping to its position, so a knob grabbed
        // off-centre stays put until the pointer moves.
        knob_offset_ = Limit(knob_offset_ + px - last_x_, 0, track_);
        last_x_ = px;
    }
    UpdateValue();
}

void CGuiSlider::Draw() {
    if (!created_ || !visible_) return;
    UpdatePosition();
    const int x = place_.draw_x, y = place_.draw_y;
    VID_DrawInt(bar_, x, y, 0);
    if (knob_offset_ > 0) {
        // The filled look, cut off just past the knob's middle.
        const int w = VID_GetW(bar_), h = VID_GetH(bar_);
        // With a bar 120 wide, a track of 100 and the knob at 50, the fill is 50 + 120 - 100 - 1 =
        // 69 pixels.
        const int fill = knob_offset_ + w - track_ - 1;
        if (fill > 0) {
            VID_SetSpriteRect(bar_, VID_GetFrames(bar_) >= 2 ? w : 0, 0, fill, h);
            VID_DrawInt(bar_, x, y, 0);
            VID_SetSpriteRect(bar_, -1000, -1000, -1000, -1000);
        }
    }
    VID_DrawInt(knob_, x + knob_dx_ + knob_offset_, y + knob_dy_, strip_.state == GUI_STRIP_IDLE ? 0 : strip_.frame);
}
