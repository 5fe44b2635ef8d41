/*
 * Feeds hand-made SDL window events to the event handler and checks what the display then reports
 * about focus and being hidden. Each event is handled at once, and begin_frame draws the line
 * between frames, so a test chooses which events share one. The display's focus outlives a test,
 * so the fixture puts it back both before and after.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/app/sdl_events.hpp"
#include "platform/display/display.hpp"

namespace {
namespace sdl_events = engine::sdl_events;

void window_event(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  sdl_events::handle(e);
}

struct window_events : ::testing::Test {
  void SetUp() override {
    sdl_events::begin_frame();
    engine::display::control::focus_changed(true);
  }
  void TearDown() override {
    sdl_events::begin_frame();
    engine::display::control::focus_changed(true);
  }
};

TEST_F(window_events, a_window_hidden_and_shown_in_one_batch_is_without_focus_for_a_frame) {
  // A browser tab that comes back sends both at once: no frame ran while it was hidden.
  sdl_events::begin_frame();
  window_event(SDL_WINDOWEVENT_FOCUS_LOST);
  window_event(SDL_WINDOWEVENT_HIDDEN);
  EXPECT_TRUE(engine::display::is_hidden()) << "nothing is drawn for it";
  window_event(SDL_WINDOWEVENT_SHOWN);
  window_event(SDL_WINDOWEVENT_FOCUS_GAINED);
  EXPECT_FALSE(engine::display::is_hidden());
  // The focus is back by now, but the report holds it off until the next begin_frame, so a frame
  // can see that it was gone.
  EXPECT_FALSE(engine::display::has_focus());
  sdl_events::begin_frame();
  EXPECT_TRUE(engine::display::has_focus());
}

TEST_F(window_events, a_hidden_window_shown_later_gets_its_focus_back_and_a_blip_of_focus_is_only_a_blip) {
  sdl_events::begin_frame();
  window_event(SDL_WINDOWEVENT_HIDDEN);
  sdl_events::begin_frame();
  EXPECT_FALSE(engine::display::has_focus());
  window_event(SDL_WINDOWEVENT_SHOWN);
  // The hiding was in an earlier frame, which has already reported no focus, so the return counts
  // at once.
  EXPECT_TRUE(engine::display::has_focus());

  sdl_events::begin_frame();
  window_event(SDL_WINDOWEVENT_FOCUS_LOST);
  window_event(SDL_WINDOWEVENT_FOCUS_GAINED);
  EXPECT_TRUE(engine::display::has_focus()) << "losing and regaining the focus within a frame";

  // Shown again gives back only what hiding took: not a focus another window has.
  sdl_events::begin_frame();
  // The focus goes without the window being hidden, so the SHOWN that follows has nothing to give
  // back.
  window_event(SDL_WINDOWEVENT_FOCUS_LOST);
  window_event(SDL_WINDOWEVENT_SHOWN);
  sdl_events::begin_frame();
  EXPECT_FALSE(engine::display::has_focus());
}

}  // namespace
