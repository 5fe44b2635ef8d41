/*
 * Passes each request on to the camera, dither effect or music player concerned and quietly skips
 * one that is null, so menus can call these in scenes that lack them.
 */
#include "menus/scene_effects.hpp"

#include "audio/music_player.hpp"
#include "frame/help_lib.hpp"
#include "settings/dither_effect.hpp"
#include "settings/help_lib_settings.hpp"

namespace pellimor {

void scene_effects::resize_render_targets(engine::camera* cam_3d, engine::ui::raw_image* raw_image_3d,
                                          engine::camera* cam_2d, engine::ui::raw_image* raw_image_2d) {
  // Only the camera decides whether a pair is resized; the image is handed on unchecked.
  if (cam_2d) help_lib::resize_2d_render_texture(cam_2d, raw_image_2d);
  if (cam_3d) help_lib::resize_3d_render_texture(cam_3d, raw_image_3d);
}

void scene_effects::apply_dithering(bool on) {
  if (dither_effect* dither = help_lib::get_dither_effect()) dither->set_enabled(on);
}

void scene_effects::music_volume_changed() {
  if (music_player* player = music_player::get()) player->on_music_volume_change();
}

}  // namespace pellimor
