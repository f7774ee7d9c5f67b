// The sprite table's small rules: size classes, hot-spot codes, blend codes.
#include <gtest/gtest.h>

#include "engine/media/vid.h"

namespace {

// The larger side decides. Up to 32 the class is 0, above that it is the next power of two, and
// 1024 is the ceiling: 65 x 2 gives 128 and 2048 x 2048 gives 1024.
TEST(VidRules, SizeClasses) {
    struct Case {
        int w, h, size_class;
    } cases[] = {{33, 20, 64}, {32, 32, 0}, {1, 1, 0}, {600, 100, 1024}, {64, 64, 64}, {65, 2, 128},
                 {20, 200, 256}, {512, 512, 512}, {513, 10, 1024}, {2048, 2048, 1024}, {32, 33, 64}};
    for (const Case& c : cases) EXPECT_EQ(VID_SizeClass(c.w, c.h), c.size_class) << c.w << "x" << c.h;
}

// A code in either field sets both coordinates, and the other field is then ignored. Without a
// code the two values are the hot spot itself.
TEST(VidRules, HotSpotCodes) {
    struct Case {
        float f12, f13, x, y;
    } cases[] = {
        {-1000, 7, 0, 0},      {3, -1000, 0, 0},       {-1001, 0, 20, 10},  {-1002, 5, 0, 0},
        {0, -1003, 40, 0},     {-1004, 0, 0, 20},      {6, -1005, 40, 20},  {12.5f, 3, 12.5f, 3},
        {-1005, -1000, 0, 0},  // -1000 is tested first, in either field
        {-1003, -1001, 20, 10},
    };
    for (const Case& c : cases) {
        // No case expects -1, so an output left unwritten is noticed.
        float x = -1, y = -1;
        VID_HotSpotFromCodes(c.f12, c.f13, 40, 20, &x, &y);
        EXPECT_FLOAT_EQ(x, c.x) << c.f12 << "," << c.f13;
        EXPECT_FLOAT_EQ(y, c.y) << c.f12 << "," << c.f13;
    }
}

TEST(VidRules, BlendCodes) {
    // Codes other than 1, 2 and 3 all fall back to blend 2.
    const std::pair<int, int> cases[] = {{1, 0}, {2, 3}, {3, 1}, {0, 2}, {4, 2}, {-1, 2}};
    for (auto [code, blend] : cases) EXPECT_EQ(VID_BlendFromCode(code), blend) << code;
}

}  // namespace
