#pragma once
// Scene pieces the menus and screens put into effect: the low-resolution render targets, the
// dither pass and the music loudness. Each call does nothing where the scene lacks the piece.
namespace engine {
class camera;
namespace ui {
class raw_image;
}
}  // namespace engine

namespace pellimor {

class scene_effects {
 public:
  // The 2D target first, then the 3D one; only the pairs given are resized.
  static void resize_render_targets(engine::camera* cam_3d, engine::ui::raw_image* raw_image_3d,
                                    engine::camera* cam_2d, engine::ui::raw_image* raw_image_2d);
  // Switches the scene's dither effect, when it has one.
  static void apply_dithering(bool on);
  // Tells the scene's music player that the music loudness option changed.
  static void music_volume_changed();
};

}  // namespace pellimor
