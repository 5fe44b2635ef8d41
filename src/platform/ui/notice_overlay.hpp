#pragma once
// Shows the notices the game posts about the player's files (platform/core/notices.hpp) over
// whatever scene is up, each for a few seconds and through scene loads, a few at a time.
#include <string>
#include <vector>

#include "platform/app/subsystem.hpp"
#include "platform/scene/component.hpp"

namespace engine {
class scene_object;
}

namespace engine::ui {

class notice_overlay : public subsystem {
 public:
  static constexpr float c_seconds = 10.0f;
  static constexpr std::size_t c_at_once = 3;

  static notice_overlay* current();
  void end_frame() override;
  void shutdown() override;
  // The texts on screen now, oldest first.
  std::vector<std::string> shown() const;
  void forget(const scene_object& root);

 private:
  struct notice {
    std::string text;
    scene_object* root = nullptr;
    float left = 0.0f;
  };
  void show(const std::string& message);
  void place();
  std::vector<notice> m_shown;
  std::vector<std::string> m_waiting;
};

// On a notice's root, so that the overlay forgets it when the world takes it away.
class notice_panel : public component {
 public:
  void on_destroy() override;
};

}  // namespace engine::ui
