// Edit boxes (see gui_edit.h).
#include "engine/gui/gui_edit.h"

#include <cstring>

#include "engine/core/main.h"
#include "engine/input/input.h"
#include "engine/media/fnt.h"

// Reads edit box types and placed boxes from the tables, makes the key acts, and runs the text
// entry of a box. GUI_EDIT_Init comes first, since Create looks its rows up by name and typing
// needs the acts. Create copies the rows into the box, so edits to the text never reach the table.
// In Update the pointer part decides whether the box is active, and only an active box goes on to
// typing, deleting and the end keys. The events it sets last until the next Update, and Draw
// chooses font and caret from the same flags.
GUI_EDIT_Type GUI_EDIT_Types[GUI_EDIT_MAX_TYPES];
GUI_EDIT_Local GUI_EDIT_Locals[GUI_EDIT_MAX_LOCALS];

namespace {

const char* const kModule = "Q_GUI_EDIT";

// The keys that type, in the order in which the last of several pressed in
// one frame wins: engine key index and character.
struct CharKey {
    int index;
    char ch;
};
const CharKey kCharKeys[] = {
    {10, '0'}, {1, '1'},  {2, '2'},  {3, '3'},  {4, '4'},  {5, '5'},  {6, '6'},  {7, '7'},  {8, '8'},  {9, '9'},
    {11, '-'}, {29, 'A'}, {47, 'B'}, {45, 'C'}, {31, 'D'}, {17, 'E'}, {32, 'F'}, {33, 'G'}, {34, 'H'}, {22, 'I'},
    {35, 'J'}, {36, 'K'}, {37, 'L'}, {49, 'M'}, {48, 'N'}, {23, 'O'}, {24, 'P'}, {15, 'Q'}, {18, 'R'}, {30, 'S'},
    {19, 'T'}, {21, 'U'}, {46, 'V'}, {16, 'W'}, {44, 'X'}, {20, 'Y'}, {43, 'Z'}, {56, ' '},
};
constexpr int kCharKeyCount = static_cast<int>(sizeof kCharKeys / sizeof kCharKeys[0]);

// One set of acts for every box; -1 until made.
struct SharedActs {
    ACT_Act chars[kCharKeyCount];
    ACT_Act backspace = -1, shift = -1, esc = -1, enter = -1;
    // An initialiser of {-1} would set the first element only and leave the others 0, which Down
    // and Up would take for a real act.
    SharedActs() {
        for (ACT_Act& a : chars) a = -1;
    }
};
SharedActs g_acts;

// A negative first_repeat_ms leaves the act's first repeat time untouched, and a negative key2
// means there is no second key. Key index 0 is valid, which is why the test is >= 0.
ACT_Act MakeAct(int repeat_ms, int first_repeat_ms, int key1, int key2 = -1) {
    const ACT_Act a = ACT_Create(repeat_ms);
    if (a < 0) return -1;
    ACT_Add(a, INPUT_KEYBOARD, key1);
    if (key2 >= 0) ACT_Add(a, INPUT_KEYBOARD, key2);
    if (first_repeat_ms >= 0) ACT_SetFirstRepeatTime(a, first_repeat_ms);
    return a;
}

void MakeSharedActs() {
    // Each key reports on its press, after 300 ms held and then every 30 ms.
    for (int i = 0; i < kCharKeyCount; ++i) g_acts.chars[i] = MakeAct(30, 300, kCharKeys[i].index);
    g_acts.backspace = MakeAct(30, 300, 13);
    // Two keys feed one act, so either of them counts; the Enter act below is built the same way.
    g_acts.shift = MakeAct(0, -1, 41, 53);
    g_acts.esc = MakeAct(300, -1, 0);
    g_acts.enter = MakeAct(300, -1, 27, 105);
}

// An act that could not be made is -1 and reads as not pressed, so a failure costs that one key
// and the others still work.
bool Down(ACT_Act a) { return a >= 0 && ACT_IsDown(a); }
bool Up(ACT_Act a) { return a >= 0 && ACT_IsUp(a); }

void ReadType(GUI_EntryReader& r, GUI_EDIT_Type& t) {
    t.left_aligned = r.Int(1);
    for (int look = 0; look < 3; ++look) {
        // The looks take positions 2 and 3, 4 and 5, then 6 and 7.
        t.text_dx[look] = r.Int(2 + look * 2);
        t.text_dy[look] = r.Int(3 + look * 2);
    }
    // The caret's pair is stored dy first, unlike the text offsets above.
    t.caret_dy = r.Int(8);
    t.caret_dx = r.Int(9);
    t.timing.hover_out = r.Int(10);
    t.timing.hover_in = r.Int(11);
    t.timing.hover_frames = r.Int(12);
    // The entry has no values for a press strip, so these fields get fixed ones.
    t.timing.release = t.timing.press = 1;
    t.timing.press_frames = 1;
    t.hit.Read(r, 13);
    r.Text(17, t.box_name);
    r.Text(18, t.caret_name);
    t.sprites_loaded = false;
    t.box = t.caret = -1;
}

void ReadLocal(GUI_EntryReader& r, GUI_EDIT_Local& l) {
    GUI_ReadPlacedHead(r, l);
    GUI_ReadTextAndFonts(r, l.text, l.font);
    // Typing stops once the text is at least this wide, so with 0 even an empty box takes no
    // character.
    l.max_width = r.Int(9);
    l.digits_only = r.Int(10);
    l.visible = r.Bool(11);
}

// The start of the last character of a UTF-8 text of n bytes (n > 0).
int LastCharStart(const char* text, int n) {
    // Bytes of the form 10xxxxxx continue a character, so the walk goes back over them to its
    // first byte. For "a" followed by the two bytes C3 A9, n is 3 and the result is 1. The i > 0
    // test ends the walk on a text made of such bytes alone.
    int i = n - 1;
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
    return i;
}

}  // namespace

int GUI_EDIT_Init() {
    const GUI_TableWalk types{"gui", "EDITS", kModule, "GUI_EDIT_Init", "gui edits", "sd edits", "sd edit"};
    GUI_ReadTable(types, GUI_EDIT_Types, ReadType);
    // A broken placed box is left out on its own: the others, and the key
    // acts every box types with, are still made.
    const GUI_TableWalk locals{"gui_ld", "EDITS", kModule, "GUI_EDIT_Init", "gui local edits", "ld edits", "ld edit"};
    GUI_ReadTable(locals, GUI_EDIT_Locals, ReadLocal);
    MakeSharedActs();
    return 1;
}

int GUI_EDIT_FindType(const char* name) { return GUI_FindRow(GUI_EDIT_Types, name); }
int GUI_EDIT_FindLocal(const char* name) { return GUI_FindRow(GUI_EDIT_Locals, name); }

int GUI_EDIT_LoadTypeSprites(const char* type) {
    return GUI_LoadRowSprites(GUI_EDIT_Types, type, [](GUI_EDIT_Type& t) {
        return GUI_LoadSprite(t.box, t.box_name) && GUI_LoadSprite(t.caret, t.caret_name);
    });
}

void CGuiEdit::Create(const char* name, int window, int offset_x, int offset_y) {
    const int l = GUI_EDIT_FindLocal(name);
    if (l < 0) return;
    const GUI_EDIT_Local& local = GUI_EDIT_Locals[l];
    const int t = GUI_EDIT_FindType(local.type);
    if (t < 0 || !GUI_EDIT_LoadTypeSprites(local.type)) return;
    const GUI_EDIT_Type& type = GUI_EDIT_Types[t];

    left_aligned_ = type.left_aligned;
    for (int look = 0; look < 3; ++look) {
        text_dx_[look] = type.text_dx[look];
        text_dy_[look] = type.text_dy[look];
        GUI_CopyText(font_[look], local.font[look]);
    }
    caret_dx_ = type.caret_dx;
    caret_dy_ = type.caret_dy;
    timing_ = type.timing;
    hit_ = type.hit;
    box_ = type.box;
    caret_ = type.caret;
    place_.Set(window, offset_x, offset_y, local.x, local.y, local.placement == 0);
    GUI_CopyText(text_, local.text);
    max_width_ = local.max_width;
    digits_only_ = local.digits_only != 0;
    visible_ = local.visible;

    act_.Arm();
    strip_.Reset();
    over_ = pressed_ = false;
    char caret_fx[VID_FX_NAME_SIZE] = "";
    VID_GetCntName(caret_, caret_fx, sizeof caret_fx);
    // The caret sprite names the effect that animates it; Draw takes the caret's frame from this
    // effect.
    caret_fx_.StartByName(caret_fx, -1000, -1000, -1000, -1000);
    clicked_ = entered_ = hovered_ = active_ = false;
    // Create puts the end keys and the letter case back to their defaults, so SetKeys and SetCase
    // have to be called after it.
    ending_ = esc_ends_ = enter_ends_ = true;
    lower_without_shift_ = upper_with_shift_ = true;

    UpdatePosition();
    created_ = true;
}

void CGuiEdit::UpdatePosition() { place_.Update(VID_GetW(box_) / 2, VID_GetH(box_) / 2); }

// The box has no press strip: a press, a click and activation show its
// hovered look at once.
void CGuiEdit::ShowHovered() {
    strip_.timer = 0;
    strip_.frame = timing_.LastHover();
    strip_.state = GUI_STRIP_HOVER_IN;
}

void CGuiEdit::SetPos(int x, int y) {
    place_.x = x;
    place_.y = y;
    // Before Create there is no box sprite to measure, so the position is worked out only for a
    // created box.
    if (created_) UpdatePosition();
}

void CGuiEdit::Center() {
    // This sets a flag and leaves x and y alone, so a second call does not move the box again.
    place_.centred = true;
    if (created_) UpdatePosition();
}

void CGuiEdit::GetText(char* out, int size) const { GUI_CopyText(out, size, text_); }

// The width limit is not applied here. A wider text is kept and shown, but typing adds nothing
// until Backspace has brought it below the limit.
void CGuiEdit::SetText(const char* text) { GUI_CopyText(text_, text); }

void CGuiEdit::SetActive(bool active) {
    if (!active) {
        // entered_ is not set, so an entry ended by the caller is not reported as one ended by a
        // key.
        active_ = false;
        return;
    }
    active_ = true;
    // Marked as hovered even if the pointer is elsewhere; the next Update then plays the hover-out
    // strip, while the box stays active.
    over_ = true;
    pressed_ = false;
    ShowHovered();
    caret_fx_.Reload();
}

void CGuiEdit::SetKeys(bool ending, bool /*unused*/, bool esc, bool enter) {
    ending_ = ending;
    esc_ends_ = esc;
    enter_ends_ = enter;
}

void CGuiEdit::SetCase(bool lower_without_shift, bool upper_with_shift) {
    lower_without_shift_ = lower_without_shift;
    upper_with_shift_ = upper_with_shift;
}

void CGuiEdit::Update() {
    if (!created_) return;
    HandleInput();
    caret_fx_.Update(-1);
    strip_.Advance(timing_, MAIN_FrameDelta);
}

void CGuiEdit::HandleInput() {
    clicked_ = entered_ = hovered_ = false;
    const bool down = act_.IsDown();
    if (hit_.HasPointer(place_.draw_x, place_.draw_y)) {
        hovered_ = true;
        // Where the press began is not checked: a button already held when the pointer arrives
        // also sets pressed_, and its release here is a click.
        if (down) {
            if (!pressed_) {
                pressed_ = true;
                ShowHovered();
            }
        } else if (pressed_) {
            pressed_ = false;
            ShowHovered();
            caret_fx_.Reload();
            clicked_ = true;
            // Leaving the box or clicking elsewhere does not end the entry. A caller that wants
            // one active box at a time has to deactivate the others itself.
            active_ = true;
        } else if (!over_) {
            over_ = true;
            strip_.HoverIn(timing_);
        }
    } else if (pressed_) {
        // A press that leaves the box is dropped without a trace.
        pressed_ = over_ = false;
        strip_.Reset();
    } else if (over_) {
        over_ = false;
        strip_.HoverOut(timing_);
    }
    if (!active_) return;

    // Typing runs before Backspace, so when both report in one frame the new character is the one
    // removed.
    Type();
    if (Down(g_acts.backspace)) Backspace();
    if (!ending_) return;
    const bool esc = esc_ends_ && Up(g_acts.esc);
    const bool enter = enter_ends_ && Up(g_acts.enter);
    if (esc || enter) {
        // Esc and Enter end the entry alike: both keep the text as typed, and entered_ does not
        // tell them apart.
        active_ = false;
        entered_ = true;
    }
}

void CGuiEdit::Type() {
    // The width is tested before the new character is added, so the last one may cross the limit:
    // at 96 of 100 pixels a glyph of 10 still goes in, and the next is refused.
    const int length = static_cast<int>(std::strlen(text_));
    // The width stop measures in the idle font; the length stop keeps
    // narrow glyphs from running past the text's room.
    if (length >= GUI_NAME_SIZE - 1 || FNT_GetWidthText(font_[GUI_EDIT_IDLE], text_) >= max_width_) return;
    const bool shift = Down(g_acts.shift);
    char typed = 0;
    for (int i = 0; i < kCharKeyCount; ++i) {
        if (!Down(g_acts.chars[i])) continue;
        const char c = kCharKeys[i].ch;
        // The minus sign counts as a digit, at any place in the text, so a digits-only box accepts
        // it.
        const bool digit = (c >= '0' && c <= '9') || c == '-';
        if (!digit && digits_only_) continue;
        // The loop goes on after a hit, so the later table row wins: A and B in one frame give B.
        // Keys barred by digits_only_ are skipped before this and cannot displace a digit.
        typed = c;
    }
    if (typed == 0) return;
    if (typed >= 'A' && typed <= 'Z') {
        // By default A gives "a" without Shift and "A" with it. With both flags off the two are
        // swapped. Digits, the minus sign and space do not depend on Shift.
        const bool upper = shift ? upper_with_shift_ : !lower_without_shift_;
        if (!upper) typed = static_cast<char>(typed - 'A' + 'a');
    }
    // The length stop above leaves room for this character and the terminator after it.
    text_[length] = typed;
    text_[length + 1] = '\0';
}

void CGuiEdit::Backspace() {
    const int n = static_cast<int>(std::strlen(text_));
    if (n == 0) return;
    // The n == 1 test sends a lone "$" through the plain case, so text_[n - 2] below is never read
    // before the start of the text.
    if (text_[n - 1] != '$' || n == 1) {
        // One character, all the bytes of it.
        text_[LastCharStart(text_, n)] = '\0';
        return;
    }
    // A group enclosed in "$" goes as a whole: "$$" both, "$xy$" back to
    // and with its opening "$", or everything when there is none.
    if (text_[n - 2] == '$') {
        text_[n - 2] = '\0';
        return;
    }
    // The search starts before the closing "$". "ab$red$" finds index 2 and leaves "ab"; "red$"
    // finds none, ends at -1 and leaves an empty text.
    int open = n - 2;
    while (open >= 0 && text_[open] != '$') --open;
    text_[open < 0 ? 0 : open] = '\0';
}

int CGuiEdit::TextAlign() const { return left_aligned_ != 0 ? FNT_ALIGN_LEFT : FNT_ALIGN_CENTER; }

void CGuiEdit::Draw() {
    if (!created_ || !visible_) return;
    UpdatePosition();
    const int x = place_.draw_x, y = place_.draw_y;
    VID_DrawInt(box_, x, y, strip_.state == GUI_STRIP_IDLE ? 0 : strip_.frame);
    // The text is printed and measured as it stands: it is what the player typed.
    if (active_) {
        const int tx = x + text_dx_[GUI_EDIT_ACTIVE], ty = y + text_dy_[GUI_EDIT_ACTIVE];
        FNT_PrintText(static_cast<float>(tx), static_cast<float>(ty), font_[GUI_EDIT_ACTIVE], TextAlign(), text_);
        // Measured in the active font, the one just printed with, so that the caret meets the end
        // of the text; the typing limit uses the idle font.
        int w = FNT_GetWidthText(font_[GUI_EDIT_ACTIVE], text_);
        // A centred text reaches only half its width to the right of its point: 40 pixels wide at
        // 200, it ends at 220.
        if (left_aligned_ == 0) w /= 2;
        VID_DrawInt(caret_, tx + w + caret_dx_, y + caret_dy_, caret_fx_.GetFrame());
        return;
    }
    const int look = strip_.state == GUI_STRIP_IDLE ? GUI_EDIT_IDLE : GUI_EDIT_HOVER;
    FNT_PrintText(static_cast<float>(x + text_dx_[look]), static_cast<float>(y + text_dy_[look]), font_[look],
                  TextAlign(), text_);
}
