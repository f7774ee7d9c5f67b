// Keys to virtual-key codes and window pixels to game pixels.
#include <gtest/gtest.h>

#include "platform/hge/hge_internal.h"

namespace {

SDL_Keysym Key(SDL_Scancode scan, SDL_Keycode sym, Uint16 mod = 0) {
    SDL_Keysym k{};
    k.scancode = scan;
    k.sym = sym;
    k.mod = mod;
    return k;
}

TEST(VirtualKeys, FollowTheLayoutForLettersAndThePositionForTheRest) {
    struct Case {
        SDL_Keysym key;
        int vk;
    } cases[] = {
        {Key(SDL_SCANCODE_Q, SDLK_a), 'A'},  // AZERTY: the key at Q's place types A
        {Key(SDL_SCANCODE_Y, SDLK_z), 'Z'},
        {Key(SDL_SCANCODE_1, SDLK_1), '1'},
        {Key(SDL_SCANCODE_1, SDLK_AMPERSAND), '1'},  // a layout whose top row types symbols
        {Key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), 0x1B},
        {Key(SDL_SCANCODE_F2, SDLK_F2), 0x71},
        {Key(SDL_SCANCODE_F12, SDLK_F12), 0x7B},
        {Key(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT), 0x10},
        {Key(SDL_SCANCODE_RSHIFT, SDLK_RSHIFT), 0x10},
        {Key(SDL_SCANCODE_RCTRL, SDLK_RCTRL), 0x11},
        {Key(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER), 0x0D},
        {Key(SDL_SCANCODE_KP_7, SDLK_KP_7, KMOD_NUM), 0x67},
        {Key(SDL_SCANCODE_KP_7, SDLK_KP_7), 0x24},  // Num Lock off: Home
        {Key(SDL_SCANCODE_MINUS, SDLK_MINUS), 0xBD},
        {Key(SDL_SCANCODE_APOSTROPHE, SDLK_QUOTE), 0xDE},
        {Key(SDL_SCANCODE_UNKNOWN, SDLK_UNKNOWN), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(VirtualKey(c.key), c.vk) << SDL_GetScancodeName(c.key.scancode);
}

TEST(Letterbox, KeepsTheFrameShapeInsideAnyWindow) {
    struct Case {
        int ww, wh;
        float x, y, scale;
    } cases[] = {
        {800, 600, 0, 0, 1},          // the frame's own size
        {1920, 1080, 240, 0, 1.8f},   // wide screen: bars left and right
        {1600, 1600, 0, 200, 2},      // tall window: bars above and below
        {400, 300, 0, 0, 0.5f},
    };
    for (const Case& c : cases) {
        const Letterbox b = FitFrame(800, 600, c.ww, c.wh);
        EXPECT_FLOAT_EQ(b.x, c.x) << c.ww << "x" << c.wh;
        EXPECT_FLOAT_EQ(b.y, c.y) << c.ww << "x" << c.wh;
        EXPECT_FLOAT_EQ(b.scale, c.scale) << c.ww << "x" << c.wh;
    }
}

}  // namespace
