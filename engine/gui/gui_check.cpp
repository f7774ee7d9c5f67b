// Check boxes (see gui_check.h).
#include "engine/gui/gui_check.h"

#include "engine/core/cal.h"
#include "engine/core/cur.h"
#include "engine/core/main.h"
#include "engine/media/fnt.h"

GUI_CHECK_Type GUI_CHECK_Types[GUI_CHECK_MAX_TYPES];
GUI_CHECK_Local GUI_CHECK_Locals[GUI_CHECK_MAX_LOCALS];

namespace {

const char* const kModule = "Q_GUI_CHECK";

void ReadType(GUI_EntryReader& r, GUI_CHECK_Type& t) {
    for (int look = 0; look < 3; ++look) {
        t.caption_dx[look] = r.Int(1 + look * 2);
        t.caption_dy[look] = r.Int(2 + look * 2);
    }
    t.timing.hover_out = r.Int(7);
    t.timing.hover_in = r.Int(8);
    t.timing.release = r.Int(9);
    t.timing.press = r.Int(10);
    t.timing.hover_frames = r.Int(11);
    t.timing.press_frames = r.Int(12);
    t.hit_x = r.Int(13);
    t.hit_y = r.Int(14);
    t.hit_w = r.Int(15);
    t.hit_h = r.Int(16);
    const int n = r.Int(17);
    // Without a state a click would step past every sprite the box has.
    if (!r.Missing() && n < 1) r.Refuse(17, "(the number of states) is below 1");
    t.states = n < 1 ? 1 : n > GUI_CHECK_MAX_STATES ? GUI_CHECK_MAX_STATES : n;
    for (int i = 0; i < t.states; ++i) {
        r.Text(18 + i * 2, t.normal_name[i]);
        r.Text(19 + i * 2, t.pressed_name[i]);
        t.normal[i] = t.pressed[i] = -1;
    }
    t.sprites_loaded = false;
}

void ReadLocal(GUI_EntryReader& r, GUI_CHECK_Local& l) {
    r.Text(1, l.type);
    l.x = r.Int(2);
    l.y = r.Int(3);
    l.placement = r.Int(4);
    r.Text(5, l.caption);
    for (int look = 0; look < 3; ++look) r.Text(6 + look, l.font[look]);
    l.on = r.Bool(9);
    l.visible = r.Bool(10);
}

}  // namespace

int GUI_CHECK_Init() {
    const GUI_TableWalk types{"gui", "CHECKS", kModule, "GUI_CHECK_Init", "gui checks", "sd checks", "sd check"};
    GUI_ReadTable(types, GUI_CHECK_Types, ReadType);
    // A broken placed box is left out on its own: the ones after it still load.
    const GUI_TableWalk locals{"gui_ld",    "CHECKS",   kModule, "GUI_CHECK_Init", "gui local checks",
                               "ld checks", "ld check"};
    GUI_ReadTable(locals, GUI_CHECK_Locals, ReadLocal);
    return 1;
}

int GUI_CHECK_FindType(const char* name) { return GUI_FindRow(GUI_CHECK_Types, name); }
int GUI_CHECK_FindLocal(const char* name) { return GUI_FindRow(GUI_CHECK_Locals, name); }

int GUI_CHECK_LoadTypeSprites(const char* type) {
    const int i = GUI_CHECK_FindType(type);
    if (i < 0) return 0;
    GUI_CHECK_Type& t = GUI_CHECK_Types[i];
    if (t.sprites_loaded) return 1;
    for (int s = 0; s < t.states; ++s) {
        t.normal[s] = VID_LoadSprite(t.normal_name[s]);
        if (VID_IsLoadFailed()) return 0;
        t.pressed[s] = VID_LoadSprite(t.pressed_name[s]);
        if (VID_IsLoadFailed()) return 0;
    }
    t.sprites_loaded = true;
    return 1;
}

void CGuiCheck::Create(const char* name, int window, int offset_x, int offset_y) {
    const int l = GUI_CHECK_FindLocal(name);
    if (l < 0) return;
    const GUI_CHECK_Local& local = GUI_CHECK_Locals[l];
    const int t = GUI_CHECK_FindType(local.type);
    if (t < 0 || !GUI_CHECK_LoadTypeSprites(local.type)) return;
    const GUI_CHECK_Type& type = GUI_CHECK_Types[t];

    for (int look = 0; look < 3; ++look) {
        caption_dx_[look] = type.caption_dx[look];
        caption_dy_[look] = type.caption_dy[look];
        GUI_CopyText(font_[look], local.font[look]);
    }
    timing_ = type.timing;
    hit_x_ = type.hit_x;
    hit_y_ = type.hit_y;
    hit_w_ = type.hit_w;
    hit_h_ = type.hit_h;
    states_ = type.states;
    for (int s = 0; s < states_; ++s) {
        normal_[s] = type.normal[s];
        pressed_sprite_[s] = type.pressed[s];
    }
    place_.Set(window, offset_x, offset_y, local.x, local.y, local.placement == 0);
    GUI_CopyText(caption_, local.caption);
    caption_on_ = caption_[0] != '\0';
    visible_ = local.visible;

    act_.Arm();
    strip_.Reset();
    over_ = pressed_ = false;
    // "On" is state 1, which a one-state box does not have.
    state_ = local.on && states_ > 1 ? 1 : 0;
    entered_ = left_ = clicked_ = hovered_ = false;

    UpdatePosition();
    created_ = true;
}

void CGuiCheck::UpdatePosition() { place_.Update(VID_GetW(normal_[0]) / 2, VID_GetH(normal_[0]) / 2); }

void CGuiCheck::SetState(int state) { state_ = state < 0 || state >= states_ ? 0 : state; }

void CGuiCheck::Update() {
    if (!created_) return;
    HandleInput();
    strip_.Advance(timing_, MAIN_FrameDelta);
}

void CGuiCheck::HandleInput() {
    entered_ = left_ = clicked_ = hovered_ = false;
    const bool down = act_.IsDown();
    const bool in = CAL_IsPointInRect(CUR_GetX(), CUR_GetY(), place_.draw_x + hit_x_, place_.draw_y + hit_y_, hit_w_,
                                      hit_h_);
    if (in) {
        hovered_ = true;
        if (down) {
            if (!pressed_) {
                pressed_ = true;
                strip_.frame = 0;
                strip_.timer = 0;
                strip_.state = GUI_STRIP_PRESS;
            }
        } else if (pressed_) {
            pressed_ = false;
            strip_.timer = 0;
            strip_.state = GUI_STRIP_RELEASE;
            state_ = state_ + 1 >= states_ ? 0 : state_ + 1;
            clicked_ = true;
        } else if (!over_) {
            over_ = true;
            strip_.timer = 0;
            strip_.state = GUI_STRIP_HOVER_IN;
            if (strip_.frame > timing_.LastHover()) strip_.frame = timing_.LastHover();
            entered_ = true;
        }
        return;
    }
    if (pressed_) {
        // A press taken off the box is dropped without a click.
        pressed_ = over_ = false;
        strip_.Reset();
    } else if (over_) {
        over_ = false;
        strip_.timer = 0;
        strip_.state = GUI_STRIP_HOVER_OUT;
        // The release strip may stand past the hover strip's end.
        if (strip_.frame > timing_.LastHover()) strip_.frame = timing_.LastHover();
        left_ = true;
    }
}

void CGuiCheck::Draw() {
    if (!created_ || !visible_) return;
    UpdatePosition();
    const int x = place_.draw_x, y = place_.draw_y;
    int look = GUI_CHECK_IDLE;
    switch (strip_.state) {
        case GUI_STRIP_IDLE: VID_DrawInt(normal_[state_], x, y, 0); break;
        case GUI_STRIP_HOVER_OUT:
        case GUI_STRIP_HOVER_IN:
            VID_DrawInt(normal_[state_], x, y, strip_.frame);
            look = GUI_CHECK_HOVER;
            break;
        default:
            VID_DrawInt(pressed_sprite_[state_], x, y, strip_.frame);
            look = GUI_CHECK_PRESS;
            break;
    }
    // The caption is printed as it stands, never read as a format.
    if (caption_on_)
        FNT_PrintText(static_cast<float>(x + caption_dx_[look]), static_cast<float>(y + caption_dy_[look]),
                      font_[look], FNT_ALIGN_LEFT, caption_);
}
