// Draws the myths screen's pictures: pictures/myths.png holds the nine
// tablets (440 x 340, rows of three), each a medallion over a short
// retelling of its myth, and under them the chain (60 x 24) laid across a
// sealed myth's button;
// pictures/myths_back.png is the hall behind them (800 x 600).
#include <cairo.h>

#include <cmath>
#include <string>

#include "tools/story_art.h"

namespace {

using namespace tools;

// The sheet in main is worked out from these two: 3 * 440 = 1320 wide and 3 * 340 + 24 = 1044
// high, the last 24 rows being the chain's strip. Tablet takes its borders and text width from
// them too, but the emblem's height and the text's start are fixed numbers.
constexpr int kTabletW = 440, kTabletH = 340;

// A story's index is its myth number: it picks the case in Emblem and the cell on the sheet.
// Reordering the texts alone would pair them with the wrong medallions, and main's loop counts to
// a fixed 9, so a shorter table would be read past its end.
const char* const kStories[] = {
    "Cronus swallowed his children for fear of a prophecy. Rhea hid the infant Zeus in a cave on Crete and gave "
    "Cronus a stone wrapped in cloth. Grown, Zeus freed his brothers and sisters, and after ten years of war the "
    "Titans were cast down.",
    "Daedalus built wings of feathers and wax to fly with his son from Crete. \"Keep between the sea and the "
    "sun,\" he warned. But Icarus rose higher and higher, the wax melted, and he fell into the sea that bears his "
    "name.",
    "Trapped in the cave of the Cyclops, Odysseus told the giant his name was Nobody. He blinded him with a "
    "sharpened stake, and when the Cyclops roared that Nobody hurt him, no one came. The Greeks slipped out "
    "clinging under his sheep.",
    "Thetis dipped her son in the river Styx to keep him from harm, holding him by the heel. Achilles became the "
    "greatest warrior before Troy, until an arrow guided by Apollo found the one place the water never touched.",
    "To win back his father's throne, Jason sailed the Argo to Colchis for the Golden Fleece. With the help of "
    "Medea he yoked fire-breathing bulls, sowed dragon's teeth and lulled the serpent that never slept.",
    "Sent for the head of Medusa, whose gaze turned men to stone, Perseus took winged sandals and a polished "
    "shield. He looked at her only in its reflection, struck once, and flew home with the head hidden in a bag.",
    "Each year Athens sent its youths to the Minotaur. Theseus went among them. Ariadne gave him a ball of "
    "thread; he tied it at the door, slew the beast in the heart of the Labyrinth, and followed the thread back to "
    "the light.",
    "Driven mad by Hera, Heracles served his cousin for twelve labours. He strangled the Nemean lion, cut down the "
    "Hydra, washed the Augean stables with two rivers and dragged Cerberus up from the underworld, and so won his "
    "place among the gods.",
    "When the storm put out the flame of Oltravia, one hero gathered the scattered stones and woke the heroes of "
    "old. The temple stands again, its light reaches every shore, and this new story is told beside the old ones.",
};

void Emblem(cairo_t* cr, int myth, double x, double y) {
    cairo_arc(cr, x, y, 42, 0, 2 * M_PI);
    // The disc reaches 42 above and below y, hence the top at y - 42 and the height of 84. The
    // stroke below needs the circle to be still the current path after this fill.
    GoldFill(cr, y - 42, 84);
    Source(cr, kBronze);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    Source(cr, kInk);
    cairo_set_line_width(cr, 4);
    switch (myth) {
        case 0:  // the thunderbolt
            cairo_move_to(cr, x + 8, y - 28);
            cairo_line_to(cr, x - 12, y + 2);
            cairo_line_to(cr, x + 2, y + 2);
            cairo_line_to(cr, x - 8, y + 28);
            cairo_line_to(cr, x + 14, y - 6);
            cairo_line_to(cr, x, y - 6);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case 1:  // a wing of feathers
            // All five feathers share one root, while their tips step 4 left and 10 down, from (x
            // + 26, y - 22) to (x + 10, y + 18). Each move_to opens a new subpath, so a single
            // stroke draws them all.
            for (int i = 0; i < 5; ++i) {
                cairo_move_to(cr, x - 24, y + 16);
                cairo_curve_to(cr, x - 10, y - 20 + i * 6, x + 10, y - 24 + i * 8, x + 26 - i * 4, y - 22 + i * 10);
            }
            cairo_stroke(cr);
            break;
        case 2:  // the Cyclops' eye
            cairo_move_to(cr, x - 28, y);
            cairo_curve_to(cr, x - 10, y - 20, x + 10, y - 20, x + 28, y);
            cairo_curve_to(cr, x + 10, y + 20, x - 10, y + 20, x - 28, y);
            cairo_stroke(cr);
            cairo_arc(cr, x, y, 8, 0, 2 * M_PI);
            cairo_fill(cr);
            break;
        case 3:  // a crested helmet
            // With y growing downwards, the angles from pi to 2 pi trace the upper half of the
            // circle, left to right, so the next line carries on from the dome's right end.
            cairo_arc(cr, x, y + 6, 20, M_PI, 2 * M_PI);
            cairo_line_to(cr, x + 20, y + 22);
            cairo_line_to(cr, x - 20, y + 22);
            cairo_close_path(cr);
            cairo_fill(cr);
            cairo_move_to(cr, x - 22, y - 8);
            cairo_curve_to(cr, x - 10, y - 34, x + 10, y - 34, x + 22, y - 8);
            cairo_stroke(cr);
            break;
        case 4:  // the fleece's curls
            for (int i = 0; i < 6; ++i) {
                // Column i % 3 and row i / 3: curl 4 sits at (x, y + 10). Each curl is stroked by
                // itself, because cairo_arc would otherwise draw a line to it from the end of the
                // one before.
                cairo_arc(cr, x - 20 + (i % 3) * 20, y - 8 + (i / 3) * 18, 8, 0, 1.7 * M_PI);
                cairo_stroke(cr);
            }
            break;
        case 5:  // Medusa's snakes
            for (int i = 0; i < 3; ++i) {
                cairo_move_to(cr, x - 26, y - 14 + i * 14);
                // Relative curves start where the last one ended: four waves of 13 cover 52, from
                // x - 26 to x + 26.
                for (int k = 0; k < 4; ++k) cairo_rel_curve_to(cr, 4, -8, 9, -8, 13, 0);
            }
            cairo_stroke(cr);
            break;
        case 6:  // the Labyrinth
            // r takes 26, 18 and 10. Each wall starts 8 below its top left corner and stops 8 to
            // the right of it, which leaves that corner open as a doorway.
            for (int r = 26; r > 4; r -= 8) {
                cairo_move_to(cr, x - r, y - r + 8);
                cairo_line_to(cr, x - r, y + r);
                cairo_line_to(cr, x + r, y + r);
                cairo_line_to(cr, x + r, y - r);
                cairo_line_to(cr, x - r + 8, y - r);
            }
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            break;
        case 7:  // the club
            cairo_move_to(cr, x - 18, y + 26);
            cairo_line_to(cr, x + 8, y - 16);
            cairo_set_line_width(cr, 7);
            cairo_stroke(cr);
            cairo_arc(cr, x + 12, y - 20, 11, 0, 2 * M_PI);
            cairo_fill(cr);
            break;
        // Myth 8, the last story, is drawn here, as would be any number without its own case.
        default: Flame(cr, x, y + 24, 18); break;
    }
}

void Tablet(cairo_t* cr, int myth) {
    RoundedRect(cr, 6, 6, kTabletW - 12, kTabletH - 12, 14);
    MarbleFill(cr, 6, kTabletH - 12);
    Source(cr, kGold);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    RoundedRect(cr, 16, 16, kTabletW - 32, kTabletH - 32, 10);
    Source(cr, kBronze, 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Centred at 68 with a radius of 42, the disc spans 26 to 110: below the inner border at 16
    // and above the 140 where the caption is placed.
    Emblem(cr, myth, kTabletW / 2.0, 68);
    Caption(cr, kStories[myth], kTabletW / 2.0, 140, kTabletW - 70, 15, kInk);
}

void Chain(cairo_t* cr) {
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 11 + i * 19, 12);
        // The middle link is flattened to 0.55 of its height, so it looks turned on edge between
        // two round ones. Centres 19 apart with a radius of 11 make neighbours overlap by 3.
        cairo_scale(cr, 1.0, i % 2 ? 0.55 : 1.0);
        cairo_arc(cr, 0, 0, 11, 0, 2 * M_PI);
        // The path outlives the restore, but the scale does not, so the strokes below keep an even
        // width on the flattened link as well.
        cairo_restore(cr);
        Source(cr, {0.30, 0.30, 0.33});
        cairo_set_line_width(cr, 5);
        // The path is kept for a second, narrower stroke: 2 of light over 5 of dark leaves a dark
        // edge of 1.5 on either side.
        cairo_stroke_preserve(cr);
        Source(cr, {0.70, 0.70, 0.74});
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

void Hall(cairo_t* cr, int w, int h) {
    Sky(cr, w, h, kNight, {0.20, 0.14, 0.30});
    Stars(cr, w, 240, 90, 0.7);
    // Columns at both sides and a marble floor.
    for (double x : {18.0, 742.0}) {
        // The columns end at h - 50, where the floor begins. Their x positions are fixed and leave
        // equal margins of 18 only at a width of 800.
        cairo_rectangle(cr, x, 40, 40, h - 90);
        MarbleFill(cr, 40, h - 90, 0.8);
        // The fill leaves its rectangle in the path. Without this the next translucent fill would
        // cover the column a second time.
        cairo_new_path(cr);
    }
    cairo_rectangle(cr, 0, h - 50, w, 50);
    MarbleFill(cr, h - 50, 50, 0.7);
    cairo_new_path(cr);
    // The shelf behind the myths' buttons.
    RoundedRect(cr, 64, 100, 172, 460, 12);
    Source(cr, {0, 0, 0}, 0.35);
    cairo_fill_preserve(cr);
    Source(cr, kGold, 0.8);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    MeanderFrame(cr, w, h, 12);
}

}  // namespace

int main(int argc, char** argv) {
    const char* const tool = "gen_myths";
    std::string game;
    if (const int rc = GameFolder(argc, argv, tool, {"pictures"}, &game)) return rc;
    // Each result is kept in its own variable, so the hall is still drawn when the tablets fail;
    // joining the two calls with && would skip it.
    const bool tablets =
        SavePng(tool, game, "pictures/myths.png", 3 * kTabletW, 3 * kTabletH + 24, [](cairo_t* cr, int, int) {
            // Cells fill row by row: myth 5 goes to column 2, row 1, at (880, 340).
            for (int myth = 0; myth < 9; ++myth)
                Cell(cr, (myth % 3) * kTabletW, (myth / 3) * kTabletH, kTabletW, kTabletH,
                     [&](cairo_t* c) { Tablet(c, myth); });
            Cell(cr, 0, 3 * kTabletH, 60, 24, Chain);
        });
    const bool hall = SavePng(tool, game, "pictures/myths_back.png", 800, 600, Hall);
    return tablets && hall ? 0 : 1;
}
