// List selectors (see gui_list.h).
#include "engine/gui/gui_list.h"

#include "engine/core/main.h"
#include "engine/media/fnt.h"

// Loads list types and placed lists, and runs the selector that steps through a list's texts with
// two arrows. GUI_LIST_Init fills the tables that Create searches by name, and Create copies the
// rows into the widget, so its selection is its own. In Update both arrows are given the same
// button state and the list's draw position, and a click on either moves the selection they share.
// Draw refreshes that position and prints the selected text over the background and the arrows.
GUI_LIST_Type GUI_LIST_Types[GUI_LIST_MAX_TYPES];
GUI_LIST_Local GUI_LIST_Locals[GUI_LIST_MAX_LOCALS];

namespace {

const char* const kModule = "Q_GUI_LIST";

void ReadType(GUI_EntryReader& r, GUI_LIST_Type& t) {
    t.text_dx = r.Int(1);
    t.text_dy = r.Int(2);
    // Index 0 is the left arrow and 1 the right one: the offsets lie at 3 and 4, then 5 and 6.
    for (int a = 0; a < 2; ++a) {
        t.arrow_dx[a] = r.Int(3 + a * 2);
        t.arrow_dy[a] = r.Int(4 + a * 2);
    }
    t.back_dx = r.Int(7);
    t.back_dy = r.Int(8);
    for (int a = 0; a < 2; ++a) {
        GUI_StripTiming& s = t.timing[a];
        s.hover_out = r.Int(9 + a * 4);
        s.hover_in = r.Int(10 + a * 4);
        s.release = r.Int(11 + a * 4);
        s.press = r.Int(12 + a * 4);
    }
    // The frame counts follow the times of both arrows in the entry, so they need a loop of their
    // own: 17 and 18, then 19 and 20.
    for (int a = 0; a < 2; ++a) {
        t.timing[a].hover_frames = r.Int(17 + a * 2);
        t.timing[a].press_frames = r.Int(18 + a * 2);
    }
    for (int a = 0; a < 2; ++a) t.hit[a].Read(r, 21 + a * 4);
    for (int a = 0; a < 2; ++a) {
        r.Text(29 + a * 2, t.arrow_name[a]);
        r.Text(30 + a * 2, t.pressed_name[a]);
    }
    r.Text(33, t.back_name);
    t.sprites_loaded = false;
    t.arrow[0] = t.arrow[1] = t.pressed[0] = t.pressed[1] = t.back = -1;
}

void ReadLocal(GUI_EntryReader& r, GUI_LIST_Local& l) {
    GUI_ReadPlacedHead(r, l);
    r.Text(5, l.font);
    l.count = r.Int(6);
    // Taken as it stands; Create checks it against the count.
    l.selected = r.Int(7);
    l.visible = r.Bool(8);
    // A list needs a text to show; texts past the tenth are not read.
    if (l.count < 1) r.Refuse(6, "(the number of items) is below 1");
    // Must come before the loop, which would otherwise write past items: a count of 14 becomes 10,
    // read from positions 9 to 18.
    if (l.count > GUI_LIST_MAX_ITEMS) l.count = GUI_LIST_MAX_ITEMS;
    for (int i = 0; i < l.count; ++i) r.Text(9 + i, l.items[i]);
}

}  // namespace

int GUI_LIST_Init() {
    const GUI_TableWalk types{"gui", "LISTS", kModule, "GUI_LIST_Init", "gui lists", "sd lists", "sd list"};
    GUI_ReadTable(types, GUI_LIST_Types, ReadType);
    // A broken placed list is left out on its own: the ones after it still load.
    const GUI_TableWalk locals{"gui_ld", "LISTS", kModule, "GUI_LIST_Init", "gui local lists", "ld lists", "ld list"};
    GUI_ReadTable(locals, GUI_LIST_Locals, ReadLocal);
    return 1;
}

int GUI_LIST_FindType(const char* name) { return GUI_FindRow(GUI_LIST_Types, name); }
int GUI_LIST_FindLocal(const char* name) { return GUI_FindRow(GUI_LIST_Locals, name); }

int GUI_LIST_LoadTypeSprites(const char* type) {
    // In the order of their positions, 29 to 33.
    return GUI_LoadRowSprites(GUI_LIST_Types, type, [](GUI_LIST_Type& t) {
        return GUI_LoadSprite(t.arrow[0], t.arrow_name[0]) && GUI_LoadSprite(t.pressed[0], t.pressed_name[0]) &&
               GUI_LoadSprite(t.arrow[1], t.arrow_name[1]) && GUI_LoadSprite(t.pressed[1], t.pressed_name[1]) &&
               GUI_LoadSprite(t.back, t.back_name);
    });
}

void CGuiList::Create(const char* name, int window, int offset_x, int offset_y) {
    const int l = GUI_LIST_FindLocal(name);
    if (l < 0) return;
    const GUI_LIST_Local& local = GUI_LIST_Locals[l];
    const int t = GUI_LIST_FindType(local.type);
    if (t < 0 || !GUI_LIST_LoadTypeSprites(local.type)) return;
    const GUI_LIST_Type& type = GUI_LIST_Types[t];

    text_dx_ = type.text_dx;
    text_dy_ = type.text_dy;
    back_dx_ = type.back_dx;
    back_dy_ = type.back_dy;
    back_ = type.back;
    for (int i = 0; i < 2; ++i) {
        Arrow& a = arrows_[i];
        // Starts from a fresh arrow, so a second Create does not keep the strip or the press of
        // the list before it.
        a = Arrow();
        a.timing = type.timing[i];
        a.dx = type.arrow_dx[i];
        a.dy = type.arrow_dy[i];
        a.hit = type.hit[i];
        a.sprite = type.arrow[i];
        a.pressed = type.pressed[i];
    }
    place_.Set(window, offset_x, offset_y, local.x, local.y, local.placement == 0);

    count_ = local.count < GUI_LIST_MAX_ITEMS ? local.count : GUI_LIST_MAX_ITEMS;
    if (count_ < 1) count_ = 1;  // the tables never hold such a list
    // Slots past the count are emptied, so no text of an earlier list stays behind.
    for (int i = 0; i < GUI_LIST_MAX_ITEMS; ++i) GUI_CopyText(items_[i], i < count_ ? local.items[i] : "");
    // The index counts from 0: with three items 2 is kept, while 3 or -1 gives 0.
    selected_ = local.selected >= 0 && local.selected < count_ ? local.selected : 0;
    GUI_CopyText(font_, local.font);
    text_on_ = items_[0][0] != '\0';
    visible_ = local.visible;

    act_.Arm();
    // Needs the arrows' offsets and hit areas, so it has to follow the loop that copies them.
    UpdatePosition();
    created_ = true;
}

void CGuiList::UpdatePosition() {
    // Centred on the middle between the arrows, and on half the height of
    // the right arrow's hit area below the arrows' mean top.
    const Arrow &l = arrows_[GUI_ARROW_LEFT], &r = arrows_[GUI_ARROW_RIGHT];
    // With the left arrow at (0, 0), the right one at (200, 0) and a hit height of 30, the middle
    // is (100, 15).
    place_.Update((r.dx - l.dx) / 2, (r.hit.h + r.dy - l.dy) / 2);
}

void CGuiList::SetSelected(int index) {
    // An index out of range keeps the present selection and does not fall back to 0. Before Create
    // count_ is 0, so no index is accepted.
    if (index >= 0 && index < count_) selected_ = index;
}

// The arrows are joined by "or", so a pointer that goes from one straight to the other can give an
// enter and a leave in the same frame.
bool CGuiList::IsMouseEnter() const { return arrows_[0].area.entered || arrows_[1].area.entered; }
bool CGuiList::IsMouseLeave() const { return arrows_[0].area.left || arrows_[1].area.left; }
bool CGuiList::IsClicked() const { return arrows_[0].area.clicked || arrows_[1].area.clicked; }
bool CGuiList::IsHover() const { return arrows_[0].area.hovered || arrows_[1].area.hovered; }

void CGuiList::Update() {
    if (!created_) return;
    HandleInput();
    for (Arrow& a : arrows_) a.area.strip.Advance(a.timing, MAIN_FrameDelta);
}

void CGuiList::HandleInput() {
    // The button is read once and passed to both arrows, so they judge the same frame alike.
    const bool down = act_.IsDown();
    HandleArrow(arrows_[GUI_ARROW_LEFT], -1, down);
    HandleArrow(arrows_[GUI_ARROW_RIGHT], 1, down);
}

void CGuiList::HandleArrow(Arrow& a, int step, bool down) {
    // The hit area is measured from the list's draw position, not from the arrow's own offset, so
    // moving an arrow in the table means moving its hit area too.
    a.area.Handle(a.hit.HasPointer(place_.draw_x, place_.draw_y), down, a.timing);
    // Adding count_ keeps the left operand from going negative, as % would then give a negative
    // index. With five items, left from 0 is (0 - 1 + 5) % 5 = 4, and right from 4 is 10 % 5 = 0.
    // Create makes count_ at least 1, so the division is defined.
    if (a.area.clicked) selected_ = (selected_ + step + count_) % count_;
}

void CGuiList::Draw() {
    if (!created_ || !visible_) return;
    UpdatePosition();
    const int x = place_.draw_x, y = place_.draw_y;
    // Drawn first, so that the arrows and the text lie on top of it.
    VID_DrawInt(back_, x + back_dx_, y + back_dy_, 0);
    for (const Arrow& a : arrows_) GUI_DrawStrip(a.area.strip, a.sprite, a.pressed, x + a.dx, y + a.dy);
    // Items are texts to show, never formats.
    if (text_on_)
        FNT_PrintText(static_cast<float>(x + text_dx_), static_cast<float>(y + text_dy_), font_, FNT_ALIGN_CENTER,
                      items_[selected_]);
}
