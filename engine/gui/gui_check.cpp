// Check boxes (see gui_check.h).
#include "engine/gui/gui_check.h"

#include "engine/core/main.h"
#include "engine/media/fnt.h"

// Turns table entries into check box types and placed boxes, and runs the box that is drawn and
// clicked. GUI_CHECK_Init has to fill both tables before Create can find a row by name. Create
// loads the type's sprites and copies what the box needs out of both rows, so later frames no
// longer read the tables. Update turns pointer and button into strip movement and a new state.
// Draw shows that state and settles the position that the next Update tests the pointer against.
GUI_CHECK_Type GUI_CHECK_Types[GUI_CHECK_MAX_TYPES];
GUI_CHECK_Local GUI_CHECK_Locals[GUI_CHECK_MAX_LOCALS];

namespace {

const char* const kModule = "Q_GUI_CHECK";

void ReadType(GUI_EntryReader& r, GUI_CHECK_Type& t) {
    t.head.Read(r);
    const int n = r.Int(17);
    // Without a state a click would step past every sprite the box has.
    if (!r.Missing() && n < 1) r.Refuse(17, "(the number of states) is below 1");
    // The clamp keeps the loop inside the arrays of ten: with 12 states only 0 to 9 are read, the
    // last from positions 36 and 37.
    t.states = n < 1 ? 1 : n > GUI_CHECK_MAX_STATES ? GUI_CHECK_MAX_STATES : n;
    for (int i = 0; i < t.states; ++i) {
        r.Text(18 + i * 2, t.normal_name[i]);
        r.Text(19 + i * 2, t.pressed_name[i]);
        t.normal[i] = t.pressed[i] = -1;
    }
    t.sprites_loaded = false;
}

void ReadLocal(GUI_EntryReader& r, GUI_CHECK_Local& l) {
    GUI_ReadPlacedHead(r, l);
    GUI_ReadTextAndFonts(r, l.caption, l.font);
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
    return GUI_LoadRowSprites(GUI_CHECK_Types, type, [](GUI_CHECK_Type& t) {
        for (int s = 0; s < t.states; ++s)
            if (!GUI_LoadSprite(t.normal[s], t.normal_name[s]) || !GUI_LoadSprite(t.pressed[s], t.pressed_name[s]))
                return false;
        return true;
    });
}

void CGuiCheck::Create(const char* name, int window, int offset_x, int offset_y) {
    const int l = GUI_CHECK_FindLocal(name);
    if (l < 0) return;
    const GUI_CHECK_Local& local = GUI_CHECK_Locals[l];
    const int t = GUI_CHECK_FindType(local.type);
    // The sprites must be loaded before the ids are copied below, because a freshly read row holds
    // -1 for them.
    if (t < 0 || !GUI_CHECK_LoadTypeSprites(local.type)) return;
    const GUI_CHECK_Type& type = GUI_CHECK_Types[t];

    head_ = type.head;
    for (int look = 0; look < 3; ++look) GUI_CopyText(font_[look], local.font[look]);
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
    area_.Reset();
    // "On" is state 1, which a one-state box does not have.
    state_ = local.on && states_ > 1 ? 1 : 0;

    UpdatePosition();
    created_ = true;
}

// State 0's normal sprite sets the middle whatever the current state is, so a click to a state
// with a sprite of another size does not shift the box. A width of 33 gives 16.
void CGuiCheck::UpdatePosition() { place_.Update(VID_GetW(normal_[0]) / 2, VID_GetH(normal_[0]) / 2); }

// Create picks the state anew, so a state set before it is lost.
void CGuiCheck::SetState(int state) { state_ = state < 0 || state >= states_ ? 0 : state; }

void CGuiCheck::Update() {
    if (!created_) return;
    HandleInput();
    area_.strip.Advance(head_.timing, MAIN_FrameDelta);
}

void CGuiCheck::HandleInput() {
    area_.Handle(head_.hit.HasPointer(place_.draw_x, place_.draw_y), act_.IsDown(), head_.timing);
    // With three states the clicks give 0, 1, 2, 0; a one-state box stays at 0 but still reports
    // the click.
    if (area_.clicked) state_ = state_ + 1 >= states_ ? 0 : state_ + 1;
}

void CGuiCheck::Draw() {
    if (!created_ || !visible_) return;
    UpdatePosition();
    const int x = place_.draw_x, y = place_.draw_y;
    GUI_DrawStrip(area_.strip, normal_[state_], pressed_sprite_[state_], x, y);
    // The caption is printed as it stands, never read as a format.
    const int look = area_.strip.Look();
    if (caption_on_)
        FNT_PrintText(static_cast<float>(x + head_.caption_dx[look]), static_cast<float>(y + head_.caption_dy[look]),
                      font_[look], FNT_ALIGN_LEFT, caption_);
}
