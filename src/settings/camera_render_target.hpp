#pragma once
#include <memory>

#include "platform/render/render_texture.hpp"
#include "platform/scene/component.hpp"

namespace pellimor {

// Keeps the render target a resize made for the camera on the same object, so that it lives
// as long as the camera or until the next resize replaces it.
class camera_render_target : public engine::component {
 public:
  std::unique_ptr<engine::render_texture> m_texture;
};

}  // namespace pellimor
