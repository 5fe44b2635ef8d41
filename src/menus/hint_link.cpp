/*
 * Passes each report to the listener if one is set, otherwise to the scene's hint manager. With
 * neither, a report is dropped and present() returns false.
 */
#include "menus/hint_link.hpp"

#include "frame/help_lib.hpp"
// The hint manager belongs to the menus; the calls reach it once it is part of the build.
#if __has_include("menus/hint_manager.hpp")
#include "menus/hint_manager.hpp"
// Defined only when the header exists, so the file also compiles without the manager and its
// branches drop out.
#define PELLIMOR_HINT_MANAGER 1
#endif

namespace pellimor {

bool hint_link::present() {
  if (s_listener) return true;
#ifdef PELLIMOR_HINT_MANAGER
  return hint_manager::get() != nullptr;
#else
  return false;
#endif
}

void hint_link::show_ui(int index) {
  // Returning the void call ends the function here, so the manager does not receive a report the
  // listener has taken.
  if (s_listener) return s_listener->show_ui(index);
#ifdef PELLIMOR_HINT_MANAGER
  if (auto* h = hint_manager::get()) h->show_ui(index);
#endif
}

void hint_link::hide_visible_uis(int index) {
  if (s_listener) return s_listener->hide_visible_uis(index);
#ifdef PELLIMOR_HINT_MANAGER
  if (auto* h = hint_manager::get()) h->hide_visible_uis(index);
#endif
}

void hint_link::hint_is_used(int index) {
  if (s_listener) return s_listener->hint_is_used(index);
#ifdef PELLIMOR_HINT_MANAGER
  if (auto* h = hint_manager::get()) h->hint_is_used(index);
#endif
}

void hint_link::on_flush() {
  if (s_listener) return s_listener->on_flush();
#ifdef PELLIMOR_HINT_MANAGER
  if (auto* h = hint_manager::get()) h->on_flush();
#endif
}

}  // namespace pellimor
