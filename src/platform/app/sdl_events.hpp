#pragma once
union SDL_Event;

namespace engine::sdl_events {

void open_gamepads();
// Turns one SDL event into input state, focus and quit; events only, as pushed events never
// reach SDL's polled mouse state.
void handle(const SDL_Event& e);
// Called before a frame's events: a window shown again in the same batch of events that hid it
// (a browser sends both when the tab comes back, having run no frame while hidden) gets its
// focus back only now, so that the game has had one frame without it, as after any absence.
void begin_frame();
void close();

}  // namespace engine::sdl_events
