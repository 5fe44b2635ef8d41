/*
 * Ties the audio device to the main loop: start picks the output and opens it, each frame's end
 * advances it by the time delta, and shutdown closes it.
 */
#include "platform/audio/audio_service.hpp"

#include "platform/app/launch_options.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_device.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/scene_manager.hpp"

namespace engine {

bool audio_service::start(const launch_options& options) {
  auto& d = audio_device::instance();
  if (options.has("--audio-device")) d.request_device(options.value("--audio-device"));
  d.open();
  // What the scene left behind goes once the next one stands.
  static bool listening = false;
  // start may run more than once in a process; the flag keeps a second run from adding another
  // listener and sweeping the clip cache twice per load.
  if (!listening) {
    listening = true;
    scene_manager::add_loaded_listener([](const std::string&) { audio_clip::release_unused(); });
  }
  return true;
}

void audio_service::end_frame() { audio_device::instance().update(time::delta()); }

void audio_service::shutdown() { audio_device::instance().close(); }

namespace {
const subsystem_registration<audio_service> k_audio_service(20);
const option_registration k_audio_device("--audio-device", true,
                                         "play through this OpenAL device instead of the default");
}  // namespace

}  // namespace engine
