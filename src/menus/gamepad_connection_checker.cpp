/*
 * Compares the gamepad's presence with the previous frame's, so starting without one raises no
 * alert; only a change from connected to disconnected does.
 */
#include "menus/gamepad_connection_checker.hpp"

#include "platform/input/input.hpp"

namespace pellimor {

void gamepad_connection_checker::start() {
  m_connected_last_frame = false;
  m_disconnected_alert = false;
}

void gamepad_connection_checker::update() {
  const bool connected = engine::input::gamepad_connected();
  m_disconnected_alert = !connected && m_connected_last_frame;
  m_connected_last_frame = connected;
}

}  // namespace pellimor
