#pragma once
union SDL_Event;

namespace engine::sdl_events {

void open_gamepads();
// Turns one SDL event into input state, focus and quit; events only, as pushed events never
// reach SDL's polled mouse state.
void handle(const SDL_Event& e);
void close();

}  // namespace engine::sdl_events
