// The board finds every resource it loads by name in the sample data set:
// sprites (each rectangle holding a picture of the texture file), effects,
// particle originals, static texts, named integers, placed buttons,
// cursors, the tip window's graphics, fonts and sounds. Run through the
// engine's own loaders on the built game folder.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/cur.h"
#include "engine/core/ini.h"
#include "engine/media/fx.h"
#include "engine/gui/gui_button.h"
#include "engine/gui/win.h"
#include "engine/media/fnt.h"
#include "engine/gui/gui_static.h"
#include "engine/media/vid.h"
#include "engine/media/vid_ps.h"
#include "tests/engine/gui/widget_test.h"

namespace {

// Names given one by one, or as a printf pattern over first..last.
struct Names {
    // A plain name is copied as it stands and is not run through printf; with a range the pattern
    // has to hold one %i, which takes the number.
    const char* pattern;
    // The defaults put last below first, and that is the mark of a plain name. A range of one
    // number is still a range: 0, 0 gives the single name ending in 0.
    int first = 0, last = -1;
};

// The names come out in the order given, and a repeated name stays repeated.
std::vector<std::string> Expand(std::initializer_list<Names> list) {
    std::vector<std::string> out;
    for (const Names& n : list) {
        if (n.last < n.first) {
            out.emplace_back(n.pattern);
            continue;
        }
        // Both ends belong to the range: {"yaschik_%i", 0, 2} gives yaschik_0, yaschik_1 and
        // yaschik_2.
        for (int i = n.first; i <= n.last; ++i) {
            // A name of 128 characters or more would be cut short here and then looked up under
            // the wrong name, so patterns must stay well below that.
            char name[128];
            std::snprintf(name, sizeof name, n.pattern, i);
            out.emplace_back(name);
        }
    }
    return out;
}

// How many of the numbered names the data holds, the most the game data's
// a1_constants may ask for: tile_line_max_areas + 1 flight paths of each
// kind, max_lines_elements and max_lines_oskolkov_* scatter paths,
// max_sprites_oskolkov_* shard pictures of each kind.
constexpr int kFlyAreas = 4, kScatterPaths = 8, kShards = 4;

// The two shard families count differently: Oskol_* runs from 1 to kShards, oskol_kamen_* from 0
// to kShards - 1, so both come to four pictures. Raising kShards asks the data for more of both.
const std::vector<std::string> kSprites = Expand({
    {"sota"}, {"tile_0_0"}, {"tile_1_0"}, {"tile_2_0"}, {"videlenniy"}, {"videlenniy_2"},
    {"yaschik_%i", 0, 2}, {"zamok_0"}, {"zamok_1"}, {"opuskanec"}, {"opuscanec_light"}, {"opuscanec_arrow"},
    {"elementi_0_%i", 0, 6}, {"elementi_light_0_%i", 0, 6}, {"kamen_%i", 0, 4}, {"kamen_light_%i", 0, 4},
    {"izumrud_%i", 0, 2}, {"a1_izumrud_%i_halo", 1, 3}, {"time"}, {"time_polet"}, {"ochki"},
    {"bon_u"}, {"bon_u_r"}, {"bon_d_r"}, {"bon_d"}, {"bon_d_l"}, {"bon_u_l"}, {"bon_u_r_d_l"}, {"bon_u_d"},
    {"bon_d_r_u_l"}, {"bon_krest"}, {"bon_vokrug"}, {"bon_vse"}, {"bon_u_sb"}, {"bon_u_r_sb"}, {"bon_d_r_sb"},
    {"bon_d_sb"}, {"bon_d_l_sb"}, {"bon_u_l_sb"}, {"bon_u_r_d_l_sb"}, {"bon_u_d_sb"}, {"bon_d_r_u_l_sb"},
    {"bon_krest_sb"}, {"bon_vokrug_sb"}, {"bon_vse_sb"},
    {"Strelka_V"}, {"Strelka_V_P"}, {"Strelka_N_P"}, {"Strelka_N"}, {"Strelka_N_L"}, {"Strelka_V_L"},
    {"molniya_u"}, {"molniya_u_r"}, {"molniya_d_r"}, {"molniya_d"}, {"molniya_d_l"}, {"molniya_u_l"},
    {"molniya_ger"}, {"hero_lightning"}, {"hero_lightning_flash"}, {"Spr_Pokaz_Tiles"},
    {"up_0"}, {"left_0"}, {"down_0"}, {"right_0"}, {"a1_shadow_up"}, {"a1_timer"}, {"a1_timer_warning"},
    {"a1_timer_cover"}, {"a1_timer_point"}, {"a1_timer_timeless_cover"}, {"a1_timer_bubble_%i", 1, 5},
    {"castle_emerald"},
    {"geroy_elementi_slot_%i", 0, 7}, {"geroy_elementi_fill_%i", 0, 7}, {"geroy_elementi_active_%i", 0, 7},
    {"geroy_slot_active"}, {"geroy_slot_active_back"}, {"geroy_slot_active_reminder"}, {"geroy_active_sprite"},
    {"Zevs"}, {"Ikar"}, {"Odissey"}, {"Ahilles"}, {"Yason"}, {"Persey"}, {"Tesey"}, {"Gerakl"},
    {"a1_herotext_back"},
    {"korzina_%i", 0, 4}, {"korzina_light_%i", 0, 4},
    {"Oskol_Zamok_%i", 1, kShards}, {"Oskol_Yaschik_1_%i", 1, kShards}, {"Oskol_Yaschik_2_%i", 1, kShards},
    {"Oskol_Yaschik_3_%i", 1, kShards}, {"oskol_kamen_0_%i", 0, kShards - 1}, {"oskol_kamen_1_%i", 0, kShards - 1},
    {"oskol_kamen_2_%i", 0, kShards - 1}, {"oskol_kamen_3_%i", 0, kShards - 1},
    {"oskol_kamen_4_%i", 0, kShards - 1},
});

// Effects have their own name space, so a name such as opuscanec_light stands here and among the
// sprites and is checked in both. The ranges need not agree: five timer bubbles exist as sprites,
// three as effects.
const std::vector<std::string> kEffects = Expand({
    {"no_fx"}, {"opuscanec_light"}, {"opuscanec_arrow"}, {"kamen_light_%i", 0, 4}, {"elementi_light"},
    {"Polet_El_Geroyu"}, {"Polet_Izumrud"}, {"Polet_Time"}, {"Polet_Bon_Time"}, {"opuscanec_fly"},
    {"opuscanec_fly_%i", 1, kFlyAreas}, {"tile_fly_%i", 1, kFlyAreas}, {"Padenie_El"}, {"Polet_Molnii"},
    {"Polet_Molnii_limited"}, {"Polet_Ger_Molniya_fast"}, {"Polet_Ger_Izumr"},
    {"Razlet_El_Tiles_%i", 1, kScatterPaths}, {"Razlet_Oskolkov_Lock_%i", 1, kScatterPaths},
    {"text_score_turn"}, {"text_combo"}, {"text_score_opuscanec"}, {"text_score_izumrud"},
    {"text_castle_izumrud"}, {"text_bonus_time"}, {"text_score_tile"}, {"add_life_text"}, {"a1_text_mosaic_go"},
    {"a1_text_go"}, {"a1_text_no_moves"},
    {"geroy_active_sprite"}, {"hero_lightning_flash"}, {"a1_izumrud_halo"}, {"add_life"},
    {"a1_timer_bubble_%i", 1, 3},
    {"a1_freetext_startlevel"}, {"a1_freetext_levelcomplete"}, {"a1_freetext_loselife"}, {"a1_freetext_gameover"},
    {"a1_freetext_timebonus_%i", 1, 3}, {"a1_freetext_mosaic_levelcomplete"}, {"a1_freetext_mosaic_loselife"},
    {"a1_herotext_start"}, {"a1_herotext_click"}, {"a1_herotext_finish"},
    {"sound_warning_timer"}, {"a1_timer_warning"}, {"emerald_reached"}, {"a1_castle_emerald"}, {"hero_lightning"},
    {"geroy_slot_active_reminder"}, {"a1_ingame_menu_open"}, {"a1_ingame_menu_close"}, {"Padenie_el_tile"},
    {"Padenie_el_tile_fast"}, {"Padenie_el_tile_2"}, {"Element_Podskazka"}, {"Peretasovka_Polya"},
    {"Poyavlenie_Tiles"}, {"Ugasanie_Tiles"}, {"Pokaz_Tiles"}, {"Pokaz_Tiles_2"},
});

// These are looked up among the originals and not started, so the test proves that the name
// exists, not how the particles look.
const std::vector<std::string> kParticles = Expand({
    {"a1_hero_heracles_emerald_train"}, {"a1_hero_heracles_emerald_add"}, {"a1_molniya_geroy_add"},
    {"a1_molniya_train"}, {"a1_molniya_flash"}, {"a1_bonus_destroyer_add_1"}, {"a1_bonus_destroyer_add_2"},
    {"a1_create_izumrud_%i", 0, 2}, {"a1_element_del_%i", 1, 7}, {"a1_element_train_%i", 1, 7},
    {"a1_geroy_add"}, {"a1_opuscanec_train"}, {"a1_opuscanec_add"}, {"a1_izumrud%i_train", 1, 3},
    {"a1_korzina_add"}, {"a1_tile_score"}, {"a1_korzina_%i", 0, 4}, {"a1_bonus_score_add"},
    {"a1_bonus_time_add"}, {"a1_award_lives"}, {"a1_lose_life"},
});

// These names carry their number as part of the text and are looked up whole. The spelling does
// not follow from the effect's: the effect add_life_text stands beside the text text_add_life_0.
const std::vector<std::string> kTexts = Expand({
    {"a1_score_0"}, {"a1_lives_0"}, {"a1_level_0"}, {"a1_emeralds_0"}, {"a1_emeralds_max_0"},
    {"a1_freetext_startlevel_1"}, {"a1_freetext_levelcomplete_0"}, {"a1_freetext_loselife_0"},
    {"a1_freetext_gameover_0"}, {"a1_freetext_mosaic_levelcomplete_0"}, {"a1_freetext_mosaic_loselife_0"},
    {"a1_freetext_timebonus_0"}, {"a1_herotext_%i", 0, 7}, {"a1_herotext_click_%i", 0, 7},
    {"text_score_turn_0"}, {"text_combo_0"}, {"text_score_opuscanec_0"}, {"text_score_izumrud_0"},
    {"text_castle_izumrud_0"}, {"text_bonus_time_0"}, {"text_score_tile_0"}, {"text_add_life_0"},
    {"a1_text_go_0"}, {"a1_text_no_moves_0"},
});

// Named integers the board reads, none of which may be 0.
const std::vector<std::string> kLongs = Expand({
    {"a1_timer_growth_k_%i", 0, 2}, {"a1_timer_warning_0"}, {"a1_max_locations_0"},
    {"a1_max_level_in_location_%i", 0, 3}, {"a1_timebonus_vel_k_%i", 0, 2}, {"a1_score_timebonus_d_0"},
    {"a1_max_avatars_0"}, {"a1_max_levels_0"}, {"a1_tantal_open_levels_0"}, {"a21_max_wallpapers_0"},
    {"a1_min_procent_pokaza_tile_0"},
});

// For a sound the test asks whether the settings give it a file name; the file itself is not
// opened.
const std::vector<std::string> kSounds = Expand({
    {"cell_selected"}, {"turn_%i", 1, 5}, {"zeus_used"}, {"heroes_used"}, {"heroes_used_2"}, {"theseus_used"},
    {"heracles_used"}, {"hero_available"}, {"menu_in"}, {"menu_move_normal"}, {"start"}, {"mosaic_start"},
    {"big_text_appear"}, {"big_text_go"}, {"level_win"}, {"lose_life"}, {"gameover"}, {"gameover_2"},
    {"time_bonus"}, {"time_warning"}, {"time_add"}, {"score_add"}, {"screen1"}, {"destroyer_delete_element"},
    {"destroyer_delete"}, {"bonus_delete"}, {"emerald_appear"}, {"emerald_delete"}, {"emerald_add"},
    {"opuscanec_delete"}, {"tile_delete"}, {"tile_add"}, {"lock_delete"}, {"box_delete_1"}, {"box_delete_2"},
    {"stone_delete"}, {"element_fall"}, {"no_moves"}, {"music_endlevel"}, {"music_1"}, {"music_2"},
});

// Pixels from stbi_load have to go back through stbi_image_free, so the default delete of
// unique_ptr must not be used on them.
struct ImageFree {
    void operator()(unsigned char* p) const { stbi_image_free(p); }
};
// One decoded texture file, four bytes a pixel. A null rgba means that the file has not been
// decoded yet, and w and h mean nothing until then.
struct Image {
    int w = 0, h = 0;
    std::unique_ptr<unsigned char, ImageFree> rgba;
};

using BoardSampleData = testsupport::SampleDataTest;

// Each name goes from sprite record to texture name, to file path, to decoded pixels, and the
// sprite's rectangle is then measured on those pixels.
TEST_F(BoardSampleData, EverySpriteLoadsAndShowsAPicture) {
    // Decoded files are kept by path for the length of the test, so a texture shared by many
    // sprites is read from disk once.
    std::map<std::string, Image> files;
    for (const std::string& name : kSprites) {
        SCOPED_TRACE(name);
        const VID_SpriteId id = VID_LoadSprite(name.c_str());
        // The id is the index into VID_Sprites on the next line, so a failed load has to end the
        // test here instead of merely being noted.
        ASSERT_GE(id, 0);
        const VID_Sprite& s = VID_Sprites[id];
        char path[256];
        // The sprite knows its texture by name; the textures settings turn that name into a path.
        // INI_Failed is asked straight after, before another read can change its answer.
        INI_GetStr(path, "textures", "TEXTURES", s.texture_name, INI_NO_INDEX, INI_NO_INDEX);
        ASSERT_FALSE(INI_Failed()) << s.texture_name;
        std::string file = path;
        // Paths may be written with backslashes, which do not separate folders outside Windows.
        // Changing them before the lookup also gives one file one key in the map.
        for (char& c : file)
            if (c == '\\') c = '/';
        // The first use of a path creates an empty Image, which the null test below then fills. It
        // is a reference, so the decoded pixels stay in the map for the next sprite.
        Image& image = files[file];
        if (!image.rgba) {
            int channels = 0;
            // The final 4 makes stb_image deliver RGBA whatever the file holds, which the alpha
            // lookup below relies on. The file's own channel count lands in channels and is not
            // used.
            image.rgba.reset(stbi_load(file.c_str(), &image.w, &image.h, &channels, 4));
            ASSERT_TRUE(image.rgba) << file;
        }
        // The rectangle (with the frames that run right of it) lies on the
        // picture and holds something to see: a misplaced row shows as empty.
        const int x0 = static_cast<int>(s.rect_x), y0 = static_cast<int>(s.rect_y);
        // Frames lie side by side, so the width is multiplied by their number: five frames 20 wide
        // cover 100 pixels. The height stays that of one frame.
        const int w = static_cast<int>(s.rect_w) * VID_GetFrames(id), h = static_cast<int>(s.rect_h);
        // These two must stop the test before the pixel loop, which would otherwise read beyond
        // the decoded picture. A rectangle may end exactly on the edge, hence less or equal.
        ASSERT_LE(x0 + w, image.w);
        ASSERT_LE(y0 + h, image.h);
        int seen = 0;
        // A pixel counts as seen when its alpha, the fourth byte, is above 24, so faint haze is
        // ignored. In a picture 64 wide, the alpha of (3, 2) is at (2 * 64 + 3) * 4 + 3 = 527.
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                seen += image.rgba.get()[(static_cast<std::size_t>(y) * image.w + x) * 4 + 3] > 24;
        // More than a hundredth of the area has to be visible. The division drops the fraction: 12
        // by 12 gives 144 / 100 = 1, so two pixels are needed, and below 100 pixels of area one is
        // enough.
        EXPECT_GT(seen, w * h / 100) << "an empty rectangle at " << x0 << ", " << y0;
    }
    // Loaders may log a problem and still return a usable id, so the log is searched once after
    // all sprites have been loaded.
    EXPECT_EQ(log.Text().find("ERROR"), std::string::npos) << log.Text();
}

// What the board's drawing takes for granted about some pictures.
TEST_F(BoardSampleData, PicturesTheBoardStretchesClipsOrSwapsMatch) {
    // The hero lightning is scaled by distance / 243.
    EXPECT_EQ(VID_GetW(VID_LoadSprite("hero_lightning")), 243);
    // A flying time bonus keeps the resting one's frame.
    EXPECT_EQ(VID_GetFrames(VID_LoadSprite("time_polet")), VID_GetFrames(VID_LoadSprite("time")));
    // The warning bar takes the normal bar's place and clip.
    const VID_SpriteId bar = VID_LoadSprite("a1_timer"), warning = VID_LoadSprite("a1_timer_warning");
    // Size and draw offset are both compared: with equal sizes but another offset, the bar would
    // jump when the warning picture replaces it.
    EXPECT_EQ(VID_GetW(warning), VID_GetW(bar));
    EXPECT_EQ(VID_GetH(warning), VID_GetH(bar));
    EXPECT_EQ(VID_GetDrawX(warning), VID_GetDrawX(bar));
    EXPECT_EQ(VID_GetDrawY(warning), VID_GetDrawY(bar));
    // Bubbles rise inside the bar.
    for (int i = 1; i <= 3; ++i) {
        const std::string name = "a1_timer_bubble_" + std::to_string(i);
        // A fresh effect for each bubble keeps the position of the previous one from being read by
        // mistake.
        CFX bubble;
        bubble.StartByName(name.c_str(), -1000, -1000, -1000, -1000);
        // The bubble's x as started is compared with the bar's left edge and with that edge plus
        // the bar's width; both edges count as inside.
        EXPECT_GE(bubble.GetX(), VID_GetDrawX(bar)) << name;
        EXPECT_LE(bubble.GetX(), VID_GetDrawX(bar) + VID_GetW(bar)) << name;
    }
    // A hero's fill is clipped from the medallion's own rectangle.
    for (int id = 0; id < 8; ++id) {
        const std::string n = std::to_string(id);
        const VID_SpriteId slot = VID_LoadSprite(("geroy_elementi_slot_" + n).c_str());
        // The slot picture is the measure for the other two of the same hero, so a failure names
        // the picture that differs from it.
        for (const char* other : {"geroy_elementi_fill_", "geroy_elementi_active_"}) {
            const VID_SpriteId s = VID_LoadSprite((other + n).c_str());
            EXPECT_EQ(VID_GetW(s), VID_GetW(slot)) << other << id;
            EXPECT_EQ(VID_GetH(s), VID_GetH(slot)) << other << id;
        }
    }
}

// Each kind of resource is asked for through the lookup that belongs to it. Most checks are
// EXPECT, so one run lists many missing names at once; ASSERT is kept for steps that later lines
// build on.
TEST_F(BoardSampleData, EveryEffectParticleTextValueAndWidgetResolves) {
    for (const std::string& name : kEffects) {
        CFX fx;
        fx.StartByName(name.c_str(), -1000, -1000, -1000, -1000);
        // A missing effect is recognised by its log line. The newline is part of the search
        // because names are prefixes of others: without it a missing opuscanec_fly_1 would also be
        // reported for opuscanec_fly.
        EXPECT_EQ(log.Text().find("fx not found: " + name + "\n"), std::string::npos) << name;
    }
    for (const std::string& name : kParticles) EXPECT_GE(VID_FindOriginalPS(name.c_str()), 0) << name;
    for (const std::string& name : kTexts) {
        EXPECT_GE(GUI_STATIC_FindText(name.c_str()), 0) << name;
    }
    for (const std::string& name : kLongs) {
        // This has to hold before the value is read, or a missing name could not be told from a
        // stored 0.
        ASSERT_GE(GUI_STATIC_FindLong(name.c_str()), 0) << name;
        // FindLong takes the full name, GetLong the name and the number apart. The cut is at the
        // last underscore, since the name has others: a1_max_level_in_location_3 becomes
        // a1_max_level_in_location and 3.
        const std::string key = name.substr(0, name.rfind('_'));
        EXPECT_NE(GUI_STATIC_GetLong(key.c_str(), std::stoi(name.substr(name.rfind('_') + 1))), 0) << name;
    }
    for (const char* name : {"a1_stat_menu", "a1_stat_geroy_0", "a1_stat_geroy_1", "a1_stat_geroy_2"}) {
        CGuiButton button;
        button.Create(name, -1, -1000, -1000);
        EXPECT_TRUE(button.IsCreated()) << name;
    }
    // The cursor module is set up first, and the two lookups then work on what it holds.
    CUR_Init();
    for (const char* name : {"cursor_menu", "cursor_geroy"}) EXPECT_GE(CUR_Find(name), 0) << name;
    // Loading the tip window's graphics needs a working window module, so a failed start ends the
    // test here.
    ASSERT_EQ(WIN_Init(), 1);
    EXPECT_EQ(WIN_LoadGraphics("WINDOW_TIP"), 1);
    EXPECT_NE(FNT_Find("font_medium_white"), nullptr);
    for (const std::string& name : kSounds) {
        char file[256];
        // Index 0 asks for the first entry under the sound's name, unlike the textures above,
        // which are read without an index.
        INI_GetStr(file, "sounds", "SOUNDS", name.c_str(), 0, INI_NO_INDEX);
        EXPECT_FALSE(INI_Failed()) << name;
    }
    // This last look at the log covers everything the test has touched, including buttons, cursors
    // and fonts.
    EXPECT_EQ(log.Text().find("ERROR"), std::string::npos) << log.Text();
}

}  // namespace
