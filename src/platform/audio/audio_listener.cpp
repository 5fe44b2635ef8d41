/*
 * Keeps a listener on the audio device's list while it is enabled; the destructor removes it too,
 * so no dangling pointer stays behind.
 */
#include "platform/audio/audio_listener.hpp"

#include "platform/audio/audio_device.hpp"
#include "platform/scene/registry.hpp"

namespace engine {

void audio_listener::on_enable() { audio_device::instance().add(this); }
void audio_listener::on_disable() { audio_device::instance().remove(this); }
audio_listener::~audio_listener() { audio_device::instance().remove(this); }

namespace {
const registration<audio_listener> k_audio_listener("audio_listener");
}  // namespace

}  // namespace engine
