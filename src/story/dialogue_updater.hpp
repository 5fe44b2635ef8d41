#pragma once
#include <string>
#include <vector>

namespace engine::ui {
class text;
}

namespace pellimor {

// Plays a dialogue line by line into a text: 0.5 s of empty text before each line, then the
// line, which the player may dismiss only after it has been shown for 1.5 s. A tap before that
// is ignored, not remembered.
class dialogue_updater {
 public:
  static constexpr int c_state_pause = 0;
  static constexpr int c_state_line = 1;
  static constexpr int c_state_finished = 2;
  static constexpr float c_pause_time = 0.5f;
  static constexpr float c_min_line_time = 1.5f;

  std::vector<std::string> m_strings;
  int m_index = 0;
  int m_state = c_state_pause;
  float m_timer = 0.0f;
  bool m_on_next_dialogue = false;
  float m_wait_t = 0.0f;

  dialogue_updater() = default;
  dialogue_updater(std::vector<std::string> strings, int start_index);

  // One frame. `_to_next_dialogue` is the player's request for the next line this frame.
  void on_update(engine::ui::text* _text, bool _to_next_dialogue);
  bool is_finished() const { return m_state == c_state_finished; }
};

}  // namespace pellimor
