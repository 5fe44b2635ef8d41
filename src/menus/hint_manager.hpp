#pragma once
// The hints of a level: the instruments and the scan result screen report what the player has
// done, and the manager fades the next lesson's panel in and the finished one out. Hints start
// only once the player has passed the level's hint trigger. Levels without hints have none.
#include <cstdint>
#include <vector>

#include "frame/generic_singleton.hpp"

namespace engine {
class scene_object;
}

namespace pellimor {

class hint_ui_base;

class hint_manager : public generic_singleton<hint_manager> {
 public:
  // The third flush started ends the flush lesson.
  static constexpr std::int32_t c_flushes_to_learn = 3;

  std::vector<hint_ui_base*> m_ui_array;  // every panel of the scene, hidden ones included
  std::int32_t m_flush_num = 0;
  engine::scene_object* m_trigger = nullptr;  // the scene's hint trigger

  void awake() override;

  void show_ui(int _index);
  void hide_visible_uis(int _index);
  void hint_is_used(int _index);
  void on_flush();

 private:
  // Hints wait until the player has passed the trigger (a scene without one has them at once).
  bool waiting_for_trigger() const;
};

}  // namespace pellimor
