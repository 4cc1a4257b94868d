// The window's events as the game's one pointer, tilt and back key.
#include "engine/input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/sdl/input_mapper.h"

namespace {

using platform::sdl::InputMapper;

// Hand-made SDL events are fed through an InputMapper one batch per frame, and the engine::Input
// it fills is checked after each batch. The builders fill in just the event fields a test needs.
// Hands keeps the mapper, the input and the keyboard array alive between frames, so a press, a
// drag and a release can span several batches. Clicks and back keys arrive as events, while the
// arrow keys are read from the array when the batch ends.
SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union and its motion and button parts are laid out differently, so the
    // position has to go into the part that matches the type.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
    }
    return e;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float nx, float ny) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = nx;
    e.tfinger.y = ny;
    return e;
}

SDL_Event key(Uint32 type, SDL_Keycode sym) {
    SDL_Event e{};
    e.type = type;
    // The scancode stays zero, so the mapper can recognise the key by its keycode alone.
    e.key.keysym.sym = sym;
    return e;
}

// A 1280x900 output shows a 1280x720 view with 90-pixel bars above and below; the window has
// half as many points as the output has pixels (a high-DPI screen).
struct Hands {
    Hands() { mapper.set_view({0, 90, 1280, 720}, 2, 2, 1280, 900); }
    void frame(const std::vector<SDL_Event>& events) {
        // Ending the previous frame first leaves the this_frame flags of the new batch readable
        // after this returns.
        input.end_frame();
        mapper.begin_frame(input);
        for (auto& e : events) mapper.handle(e, input);
        mapper.end_events(input, keys);
    }
    InputMapper mapper;
    engine::Input input;
    Uint8 keys[SDL_NUM_SCANCODES] = {};
};

TEST(InputMapping, TheMouseIsThePointerInViewPixels) {
    Hands h;
    h.frame({mouse(SDL_MOUSEBUTTONDOWN, 100, 100)});
    EXPECT_TRUE(h.input.pointer_pressed_this_frame);
    // Points are doubled to pixels, then the view's corner is taken off: (100, 100) becomes (200,
    // 200), less the 90-pixel bar gives (200, 110).
    EXPECT_EQ(h.input.pointer_position, (engine::Vec2{200, 110}));
    h.frame({mouse(SDL_MOUSEMOTION, 300, 200)});
    EXPECT_TRUE(h.input.pointer_held);
    EXPECT_EQ(h.input.pointer_position, (engine::Vec2{600, 310}));
    h.frame({mouse(SDL_MOUSEBUTTONUP, 300, 200)});
    EXPECT_TRUE(h.input.pointer_released_this_frame);
    EXPECT_FALSE(h.input.pointer_held);
}

TEST(InputMapping, AQuickClickIsHeldForOneFrameBeforeItLetsGo) {
    Hands h;
    h.frame({mouse(SDL_MOUSEBUTTONDOWN, 100, 100), mouse(SDL_MOUSEBUTTONUP, 100, 100)});
    EXPECT_TRUE(h.input.pointer_pressed_this_frame);
    EXPECT_TRUE(h.input.pointer_held);
    // No new event comes in: the release held back from the last batch is delivered now.
    h.frame({});
    EXPECT_TRUE(h.input.pointer_released_this_frame);
    EXPECT_FALSE(h.input.pointer_held);
}

// A fast swipe can bring the press and its first moves in one batch: the press must still be
// routed where the finger came down (a page corner), not where it is at the end of the batch.
TEST(InputMapping, AFastSwipeIsPressedWhereItBeganAndMovesOnTheNextFrame) {
    Hands h;
    h.frame({mouse(SDL_MOUSEBUTTONDOWN, 100, 100), mouse(SDL_MOUSEMOTION, 300, 200)});
    EXPECT_TRUE(h.input.pointer_pressed_this_frame);
    EXPECT_EQ(h.input.pointer_position, (engine::Vec2{200, 110}));
    h.frame({});
    EXPECT_TRUE(h.input.pointer_held);
    EXPECT_EQ(h.input.pointer_position, (engine::Vec2{600, 310}));

    Hands touch;
    touch.frame({finger(SDL_FINGERDOWN, 7, 0.1f, 0.5f), finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f),
                 finger(SDL_FINGERUP, 7, 0.6f, 0.5f)});
    // Finger positions are fractions of the whole output, bars included: 0.1 * 1280 = 128 and 0.5
    // * 900 - 90 = 360.
    EXPECT_EQ(touch.input.pointer_position, (engine::Vec2{128, 360}));
    touch.frame({});
    EXPECT_TRUE(touch.input.pointer_released_this_frame);
    // The release lands where the finger lifted, 0.6 * 1280 = 768, and the move to 0.5 is not seen
    // on its own.
    EXPECT_EQ(touch.input.pointer_position, (engine::Vec2{768, 360}));
}

TEST(InputMapping, PressesOnTheBarsAndSdlsMouseCopiesOfTouchesAreLeftOut) {
    Hands h;
    // 20 points are 40 pixels down, above the view's top edge at 90.
    h.frame({mouse(SDL_MOUSEBUTTONDOWN, 100, 20)});  // in the top bar
    EXPECT_FALSE(h.input.pointer_held);
    // The same spot is accepted from a real mouse, so the device id alone rules this press out.
    h.frame({mouse(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_TOUCH_MOUSEID)});
    EXPECT_FALSE(h.input.pointer_held);
}

TEST(InputMapping, TheFirstFingerIsThePointerAndOthersAreIgnored) {
    Hands h;
    h.frame({finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f)});
    EXPECT_TRUE(h.input.pointer_held);
    EXPECT_EQ(h.input.pointer_position, (engine::Vec2{640, 360}));
    // Lifting finger 8 must not release the pointer, which still follows finger 7 to 0.25 * 1280 =
    // 320.
    h.frame({finger(SDL_FINGERUP, 8, 0.1f, 0.1f), finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f)});
    EXPECT_TRUE(h.input.pointer_held);
    EXPECT_EQ(h.input.pointer_position, (engine::Vec2{320, 360}));
    h.frame({finger(SDL_FINGERUP, 7, 0.25f, 0.5f)});
    EXPECT_FALSE(h.input.pointer_held);
}

TEST(InputMapping, ArrowKeysLeanTheDeviceAndEscapeIsTheBackKey) {
    Hands h;
    h.keys[SDL_SCANCODE_LEFT] = 1;
    h.frame({key(SDL_KEYDOWN, SDLK_ESCAPE)});
    EXPECT_FLOAT_EQ(h.input.acceleration.x, -0.35f);
    // The tilt keeps unit length: with x at -0.35, y is about -0.937.
    EXPECT_NEAR(h.input.acceleration.y, -std::sqrt(1 - 0.35f * 0.35f), 1e-6);
    EXPECT_TRUE(h.input.back_pressed_this_frame);
    h.keys[SDL_SCANCODE_LEFT] = 0;
    h.frame({key(SDL_KEYUP, SDLK_ESCAPE), key(SDL_KEYDOWN, SDLK_AC_BACK)});
    // With no arrow held the device is upright again on the very next frame, without easing back.
    EXPECT_EQ(h.input.acceleration, (engine::Vec3{0, -1, 0}));
    EXPECT_TRUE(h.input.back_released_this_frame);
    EXPECT_TRUE(h.input.back_pressed_this_frame);  // the Android back key
}

TEST(InputMapping, TheDevicesOwnTiltAddsToTheKeysWithinOneG) {
    Hands h;
    h.mapper.set_device_lean(0.3f, -0.2f);
    h.frame({});
    EXPECT_FLOAT_EQ(h.input.acceleration.x, 0.3f);
    h.keys[SDL_SCANCODE_RIGHT] = 1;
    h.frame({});
    EXPECT_FLOAT_EQ(h.input.acceleration.x, 0.65f);
    h.mapper.set_device_lean(0.9f, 0);
    h.frame({});
    EXPECT_FLOAT_EQ(h.input.acceleration.x, 1.0f);
}

TEST(InputMapping, WhileADemoPlaysTheHandsChangeNothing) {
    Hands h;
    h.mapper.set_enabled(false);
    // Set before the frame runs, so it has to survive every mapper call although the right arrow
    // is down.
    h.input.acceleration = {0.3f, -0.9f, 0};  // the autoplayer's tilt
    h.keys[SDL_SCANCODE_RIGHT] = 1;
    h.frame({mouse(SDL_MOUSEBUTTONDOWN, 100, 100), key(SDL_KEYDOWN, SDLK_ESCAPE)});
    EXPECT_FALSE(h.input.pointer_held);
    EXPECT_FALSE(h.input.back_held);
    EXPECT_EQ(h.input.acceleration, (engine::Vec3{0.3f, -0.9f, 0}));
}

}  // namespace
