// Buttons (see gui_button.h).
#include "engine/gui/gui_button.h"

#include "engine/core/main.h"
#include "engine/media/fnt.h"

// Reads button types and placed buttons into two tables and runs the button widget on top of them.
// GUI_BUTTON_Init has to fill the tables before Create, which finds a placed button and its type
// by name, loads the type's sprites and copies what it needs into the widget. Each frame Update
// moves the strip and turns the pointer into events, and Draw then places the button, ages its
// particle systems and picks the look from the strip and the effects. The sprites belong to the
// type's row and are shared by its buttons, so a button never deletes them.
GUI_BUTTON_Type GUI_BUTTON_Types[GUI_BUTTON_MAX_TYPES];
GUI_BUTTON_Local GUI_BUTTON_Locals[GUI_BUTTON_MAX_LOCALS];

namespace {

const char* const kModule = "Q_GUI_BUTTON";

void ReadType(GUI_EntryReader& r, GUI_BUTTON_Type& t) {
    t.head.Read(r);
    r.Text(17, t.sprite1_name);
    r.Text(18, t.sprite2_name);
    r.OptionalText(19, t.hover_fx);
    r.OptionalText(20, t.leave_fx);
    t.fx_colour_sprites = r.OptionalBool(21);
    t.fx_full_sprites = r.OptionalBool(22);
    t.fx_colour_caption = r.OptionalBool(23);
    t.fx_full_caption = r.OptionalBool(24);
    // Only the names are read here; the sprites load when a button first needs them. Nothing is
    // deleted either, so free a type's loaded sprites before reading the tables again, or their
    // ids are lost.
    t.sprites_loaded = false;
    t.sprite1 = t.sprite2 = -1;
}

void ReadLocal(GUI_EntryReader& r, GUI_BUTTON_Local& l) {
    GUI_ReadPlacedHead(r, l);
    GUI_ReadTextAndFonts(r, l.caption, l.font);
    l.visible = r.Bool(9);
    r.OptionalText(10, l.ps_always);
    r.OptionalText(11, l.ps_hover);
    r.OptionalText(12, l.ps_press);
}

}  // namespace

// Returns 1 whatever the tables held; a missing entry shows only when it is looked up by name.
int GUI_BUTTON_Init() {
    const GUI_TableWalk types{"gui", "BUTTONS", kModule, "GUI_BUTTON_Init", "gui buttons", "sd buttons", "sd button"};
    GUI_ReadTable(types, GUI_BUTTON_Types, ReadType);
    // A broken placed button is left out on its own: the ones after it still load.
    const GUI_TableWalk locals{"gui_ld",     "BUTTONS",    kModule,    "GUI_BUTTON_Init", "gui local buttons",
                               "ld buttons", "ld button"};
    GUI_ReadTable(locals, GUI_BUTTON_Locals, ReadLocal);
    return 1;
}

int GUI_BUTTON_FindType(const char* name) { return GUI_FindRow(GUI_BUTTON_Types, name); }
int GUI_BUTTON_FindLocal(const char* name) { return GUI_FindRow(GUI_BUTTON_Locals, name); }

int GUI_BUTTON_LoadTypeSprites(const char* type) {
    return GUI_LoadRowSprites(GUI_BUTTON_Types, type, [](GUI_BUTTON_Type& t) {
        // The second sprite is not tried when the first one fails.
        return GUI_LoadSprite(t.sprite1, t.sprite1_name) && GUI_LoadSprite(t.sprite2, t.sprite2_name);
    });
}

// Buttons made from this type keep their own copies of the two ids, so call this only when none of
// them will be drawn again. A type whose sprites are not loaded counts as success.
int GUI_BUTTON_FreeTypeSprites(const char* type) {
    const int i = GUI_BUTTON_FindType(type);
    if (i < 0) return 0;
    GUI_BUTTON_Type& t = GUI_BUTTON_Types[i];
    if (!t.sprites_loaded) return 1;
    VID_DeleteSprite(t.sprite1);
    if (t.sprite2 != t.sprite1) VID_DeleteSprite(t.sprite2);  // one sprite may serve both strips
    t.sprite1 = t.sprite2 = -1;
    t.sprites_loaded = false;
    return 1;
}

CGuiButton::~CGuiButton() {
    // A button that outlives the engine (a module static) leaves it alone;
    // the act goes with act_ under the same rule.
    if (!MAIN_EngineAlive) return;
    systems_.Clear();
    presses_.Clear();
}

// The lookups and the sprite load all come before the first assignment, so a failure leaves an
// earlier set-up whole. The ids are copied after the load because until then the row holds -1.
void CGuiButton::Create(const char* name, int window, int offset_x, int offset_y) {
    const int l = GUI_BUTTON_FindLocal(name);
    if (l < 0) return;
    const GUI_BUTTON_Local& local = GUI_BUTTON_Locals[l];
    const int t = GUI_BUTTON_FindType(local.type);
    if (t < 0 || !GUI_BUTTON_LoadTypeSprites(local.type)) return;
    const GUI_BUTTON_Type& type = GUI_BUTTON_Types[t];

    type_ = t;
    local_ = l;
    head_ = type.head;
    for (int look = 0; look < 3; ++look) GUI_CopyText(font_[look], local.font[look]);
    sprite1_ = type.sprite1;
    sprite2_ = type.sprite2;
    place_.Set(window, offset_x, offset_y, local.x, local.y, local.placement == 0);
    GUI_CopyText(caption_, local.caption);
    caption_on_ = caption_[0] != '\0';
    visible_ = local.visible;

    act_.Arm();
    strip_.Reset();
    // A button set up a second time must not inherit a hover or a half-finished press from its
    // former place.
    over_ = pressed_ = press_seen_ = press_began_over_ = false;
    entered_ = left_ = clicked_ = hovered_ = false;

    has_hover_fx_ = type.hover_fx[0] != '\0';
    has_leave_fx_ = type.leave_fx[0] != '\0';
    fx_colour_sprites_ = type.fx_colour_sprites;
    fx_full_sprites_ = type.fx_full_sprites;
    fx_colour_caption_ = type.fx_colour_caption;
    fx_full_caption_ = type.fx_full_caption;
    // Loaded stopped: they run from their start on every enter and leave.
    if (has_hover_fx_) {
        hover_fx_.StartByName(type.hover_fx, -1000, -1000, -1000, -1000);
        hover_fx_.Stop();
    }
    if (has_leave_fx_) {
        leave_fx_.StartByName(type.leave_fx, -1000, -1000, -1000, -1000);
        leave_fx_.Stop();
    }

    // Old systems go first, because the slot numbers kept below refer only to the ones added now.
    systems_.Clear();
    presses_.Clear();
    always_slot_ = hover_slot_ = -1;
    has_always_ = local.ps_always[0] != '\0';
    has_hover_ps_ = local.ps_hover[0] != '\0';
    has_press_ps_ = local.ps_press[0] != '\0';
    GUI_CopyText(ps_press_, local.ps_press);
    if (has_always_) always_slot_ = systems_.Add(local.ps_always, 0, 0, false);
    if (has_hover_ps_) {
        hover_slot_ = systems_.Add(local.ps_hover, 0, 0, false);
        // Added and stopped at once, so the slot is ready for HandleInput to start when the
        // pointer enters.
        systems_.StopPS(hover_slot_, true);
    }

    // Comes after the systems are added, since it moves the always system from (0, 0) to the
    // button's centre.
    UpdatePosition();
    created_ = true;
}

// The centre uses whole halves: draw_x 300 and a width of 101 give 350. Only the always system
// follows it; the hover and press systems take the centre at the moment they start.
void CGuiButton::UpdatePosition() {
    const int w = VID_GetW(sprite1_), h = VID_GetH(sprite1_);
    place_.Update(w / 2, h / 2);
    centre_x_ = place_.draw_x + w / 2;
    centre_y_ = place_.draw_y + h / 2;
    if (has_always_) systems_.MoveToInt(always_slot_, centre_x_, centre_y_, true);
}

// Call it after Create, which hands the table's own x and y to the place. On a created button the
// hit area moves at once, ready for the next Update.
void CGuiButton::SetPos(int x, int y) {
    place_.x = x;
    place_.y = y;
    if (created_) UpdatePosition();
}

void CGuiButton::SetText(const char* text) {
    GUI_CopyText(caption_, text);
    caption_on_ = true;
}

void CGuiButton::Update() {
    if (!created_) return;
    // "hovered" stays as the last input left it: the effects below read it,
    // and the input may be skipped in this frame.
    entered_ = left_ = clicked_ = false;
    const GUI_StripStep step = strip_.Advance(head_.timing, MAIN_FrameDelta);
    // Each effect's clock runs only on its own side of the hover: the hover effect while the
    // pointer is over, the leave effect while it is not.
    if (has_hover_fx_ && hovered_) hover_fx_.Update(-1);
    if (has_leave_fx_ && !hovered_) leave_fx_.Update(-1);
    // While the strip runs on, the pointer waits for it.
    if (step.moved) return;
    HandleInput();
}

// over_ and pressed_ remember the state between calls, so entering, pressing and clicking are each
// reported once and not on every frame. press_seen_ marks a held press as already judged, and
// press_began_over_ keeps the verdict.
void CGuiButton::HandleInput() {
    hovered_ = false;
    const bool down = act_.IsDown();
    const bool in = head_.hit.HasPointer(place_.draw_x, place_.draw_y);
    // Judged only on the first call that sees the press. If it began outside and slides in, the
    // button hovers but neither presses nor clicks on release.
    if (down && !press_seen_) {
        press_seen_ = true;
        press_began_over_ = in;  // a press begun elsewhere never presses the button
    }
    if (in) {
        hovered_ = true;
        if (!over_) {
            over_ = true;
            strip_.HoverIn(head_.timing);
            if (has_hover_fx_) hover_fx_.Reload();
            entered_ = true;
            if (has_hover_ps_) systems_.Start(hover_slot_, centre_x_, centre_y_);
        }
        if (down) {
            if (!pressed_ && press_began_over_) {
                pressed_ = true;
                strip_.Press();
                if (has_press_ps_) presses_.Add(ps_press_, centre_x_, centre_y_, false);
            }
        } else {
            // pressed_ is set only by a press that began here, so a release with no press behind
            // it gives no click.
            if (pressed_ && press_began_over_) {
                pressed_ = false;
                strip_.Release();
                clicked_ = true;
            }
            press_seen_ = press_began_over_ = false;
        }
        return;
    }
    if (over_) {
        over_ = false;
        // Leaving with the press still on counts as a click, reported in the same Update as the
        // leave. This also covers a release and a move outside that fall between two calls. The
        // strip jumps back instead of playing its way out.
        if (pressed_) {
            pressed_ = false;
            strip_.Reset();
            clicked_ = true;
        } else {
            strip_.HoverOut(head_.timing);
        }
        if (has_leave_fx_) leave_fx_.Reload();
        left_ = true;
        if (has_hover_ps_) systems_.StopPS(hover_slot_, false);
    }
    // The press is remembered only while it is held: returning over the
    // button while holding presses it again, a later press starts afresh.
    if (!down) press_seen_ = press_began_over_ = false;
}

// The base is the sprite's middle for a centred button and its top-left corner otherwise, so the
// caption offsets count from that point.
void CGuiButton::PrintCaption(int look, int base_x, int base_y) const {
    FNT_PrintText(static_cast<float>(base_x + head_.caption_dx[look]),
                  static_cast<float>(base_y + head_.caption_dy[look]), font_[look], FNT_ALIGN_CENTER, caption_);
}

void CGuiButton::PrintTinted(int look, int base_x, int base_y, int a, CFX& fx, bool transform) {
    FNT_SetColor(font_[look], a, fx.GetRed(), fx.GetGreen(), fx.GetBlue());
    if (transform) FNT_SetFX(&fx);
    PrintCaption(look, base_x, base_y);
    // Colour and effect are set on the font side and not passed with the text, so they are taken
    // off again here; otherwise the next text in this font would be printed with them.
    FNT_SetColor(font_[look], -1000, -1000, -1000, -1000);
    FNT_ResetFX();
}

void CGuiButton::Draw() {
    if (!created_) return;
    UpdatePosition();
    systems_.Update();
    presses_.Update();
    // Tested only after the updates above, so a hidden button still follows its window and its
    // particle systems keep their time.
    if (!visible_) return;

    const int w = VID_GetW(sprite1_), h = VID_GetH(sprite1_);
    int bx = place_.draw_x, by = place_.draw_y;
    // With the hot spot in the middle, the effect's scales and angle work around the centre. The
    // base moves by half the size to match: draw_x 300 and a width of 100 draw at 350, and the
    // left edge stays at 300.
    if (place_.centred) {
        VID_SetSpriteHotSpotCenter(sprite1_);
        VID_SetSpriteHotSpotCenter(sprite2_);
        bx += w / 2;
        by += h / 2;
    }
    const float px = static_cast<float>(bx), py = static_cast<float>(by);
    const bool pressing = strip_.state == GUI_STRIP_RELEASE || strip_.state == GUI_STRIP_PRESS;
    // The look the effects fade to: the end of the strip of the state.
    const VID_SpriteId look_sprite = pressing ? sprite2_ : sprite1_;
    const int look_frame = pressing ? head_.timing.LastPress() : head_.timing.LastHover();
    const int look = pressing ? GUI_LOOK_PRESS : GUI_LOOK_HOVER;

    if (has_hover_fx_ && hovered_) {
        CFX& e = hover_fx_;
        const int a = e.GetAlpha();
        // The normal look is drawn opaque and the target look over it with the effect's alpha: at
        // 0 only the normal look shows, at 255 the target look is at full strength.
        if (fx_full_sprites_) {
            VID_DrawEx(sprite1_, px, py, 0, e.GetHScale(), e.GetVScale(), e.GetAngle(), 255, 255, 255, 255);
            VID_DrawEx(look_sprite, px, py, look_frame, e.GetHScale(), e.GetVScale(), e.GetAngle(), a, e.GetRed(),
                       e.GetGreen(), e.GetBlue());
        } else if (fx_colour_sprites_) {
            VID_DrawInt(sprite1_, bx, by, 0);
            VID_DrawEx(look_sprite, px, py, look_frame, 1, 1, 0, a, e.GetRed(), e.GetGreen(), e.GetBlue());
        } else {
            // The effect does not touch the sprites here, so the end look appears at once, without
            // the strip's frames in between.
            VID_DrawInt(look_sprite, bx, by, look_frame);
        }
        // Drawn between sprites and caption, so these particles never cover the text.
        systems_.Render();
        if (caption_on_) {
            if (fx_full_caption_ || fx_colour_caption_) {
                // The two captions share the alpha: with a at 200 the normal one gets 55 and the
                // target one 200. At 255 the normal one would be invisible and is skipped.
                if (255 - a > 0) PrintTinted(GUI_LOOK_NORMAL, bx, by, 255 - a, e, fx_full_caption_);
                PrintTinted(look, bx, by, a, e, fx_full_caption_);
            } else {
                PrintCaption(look, bx, by);
            }
        }
    } else if (has_leave_fx_) {
        CFX& e = leave_fx_;
        const int a = e.GetAlpha();
        if (e.IsFinished()) {
            VID_DrawInt(sprite1_, bx, by, 0);
            systems_.Render();
            if (caption_on_) PrintCaption(GUI_LOOK_NORMAL, bx, by);
        } else {
            if (fx_full_sprites_ || fx_colour_sprites_) {
                // With colour only, scales of 1 and an angle of 0 stand in, so the same two calls
                // serve both settings.
                const float hs = fx_full_sprites_ ? e.GetHScale() : 1, vs = fx_full_sprites_ ? e.GetVScale() : 1;
                const float angle = fx_full_sprites_ ? e.GetAngle() : 0;
                VID_DrawEx(sprite1_, px, py, 0, hs, vs, angle, 255, e.GetRed(), e.GetGreen(), e.GetBlue());
                // The normal look stays opaque underneath while the former look fades out over it;
                // at 0 there is nothing left to draw.
                if (a > 0)
                    VID_DrawEx(look_sprite, px, py, look_frame, hs, vs, angle, a, e.GetRed(), e.GetGreen(),
                               e.GetBlue());
            } else {
                VID_DrawInt(sprite1_, bx, by, 0);
            }
            systems_.Render();
            if (caption_on_) {
                if (fx_full_caption_ || fx_colour_caption_) {
                    PrintTinted(GUI_LOOK_NORMAL, bx, by, 255 - a, e, fx_full_caption_);
                    if (a > 0) PrintTinted(look, bx, by, a, e, fx_full_caption_);
                } else {
                    PrintCaption(GUI_LOOK_NORMAL, bx, by);
                }
            }
        }
    } else {
        // Without an effect to blend, the strip's current frame is drawn as it is, and the caption
        // takes its font and offset from the strip's look.
        GUI_DrawStrip(strip_, sprite1_, sprite2_, bx, by);
        systems_.Render();
        if (caption_on_) PrintCaption(strip_.Look(), bx, by);
    }

    // Press systems come last and so lie over the caption too.
    presses_.Render();
    if (place_.centred) {
        // The sprites are shared by the buttons of this type, and one placed by its top-left
        // corner needs the hot spot back at (0, 0).
        VID_SetSpriteHotSpot(sprite1_, 0, 0);
        VID_SetSpriteHotSpot(sprite2_, 0, 0);
    }
}
