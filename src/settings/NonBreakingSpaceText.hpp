#pragma once
#include <string>

#include "platform/scene/component.hpp"

namespace engine::ui {
class text;
}

namespace pellimor {

// Keeps the text on its object from breaking lines at spaces: every ordinary space becomes a
// no-break space whenever the text changes.
class NonBreakingSpaceText : public engine::component {
 public:
  static inline const std::string no_breaking_space = "\xC2\xA0";  // U+00A0

  engine::ui::text* mytext = nullptr;

  void start() override;
  void on_destroy() override;
  void SetMyText();

 private:
  int m_callback = 0;
};

}  // namespace pellimor
