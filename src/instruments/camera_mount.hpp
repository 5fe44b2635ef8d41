#pragma once
// Puts its children under another object (by default the endoscope "/3d_camera") when it is
// created, keeping their local poses. It lets a scene that is added to the level frame bring
// things the camera carries, such as the instruments and their shared "hit_target", without the
// base scene naming them. A child whose name the new parent already has is switched off
// instead, so that the base scene's own copy wins.
#include <string>

#include "platform/scene/component.hpp"

namespace pellimor {

class camera_mount : public engine::component {
 public:
  std::string m_parent_path = "/3d_camera";

  void awake() override;
};

}  // namespace pellimor
