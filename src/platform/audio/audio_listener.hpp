#pragma once
// The ears of the scene: on the rendering camera. Its transform places and turns what 3D
// sources sound like; with none, the listener stands at the origin facing +z.
#include "platform/scene/component.hpp"

namespace engine {

class audio_listener : public component {
 public:
  void on_enable() override;
  void on_disable() override;
  ~audio_listener() override;
};

}  // namespace engine
