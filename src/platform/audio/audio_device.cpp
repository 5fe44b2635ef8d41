/*
 * Opens an OpenAL output, lends its pool of voices to audio sources and advances them once a
 * frame. open tries outputs in order until one works, and each success ends in make_voices; close
 * stops the voices, tells their owners and frees the OpenAL objects. Sources hold plain voice
 * indices, so the owner field here and the index there must change together: acquire and close
 * report a loss through voice_lost, while release expects the caller to forget the index itself.
 * update polls the sources and, on the silent output, renders and discards samples so playback
 * still runs to its end.
 */
#include "platform/audio/audio_device.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include <AL/al.h>
#include <AL/alc.h>
#ifndef __EMSCRIPTEN__
#include <AL/alext.h>
#endif

#include "platform/audio/audio_listener.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/transform.hpp"

namespace engine {

namespace {
ALCdevice* as_device(void* p) { return static_cast<ALCdevice*>(p); }
ALCcontext* as_context(void* p) { return static_cast<ALCcontext*>(p); }

#ifdef __EMSCRIPTEN__
// The browser's OpenAL mixes into the page's audio context and has no loopback device.
using render_samples_fn = void (*)(ALCdevice*, ALCvoid*, ALCsizei);
#else
using render_samples_fn = LPALCRENDERSAMPLESSOFT;
#endif
render_samples_fn render_samples = nullptr;

// OpenAL Soft's null backend goes by this name.
constexpr const char* null_output_name = "No Output";
constexpr int silent_rate = 22050;
}  // namespace

audio_device& audio_device::instance() {
  // Never destroyed: sources may outlive everything else at exit.
  static audio_device* d = new audio_device;
  return *d;
}

void audio_device::request_loopback(bool value, int sample_rate) {
  m_want_loopback = value;
  m_want_rate = sample_rate > 0 ? sample_rate : 48000;
}

void audio_device::open() {
  close();
  // Bumped even when no output opens in the end, so indices and buffer names from the closed
  // output count as stale in any case.
  ++m_generation;
  m_silent_debt = 0.0;
  if (m_want_loopback) {
    if (open_loopback(false)) return;
    log::warning("audio: the loopback output could not be opened; running without sound");
    m_output = output::none;
    return;
  }
  if (open_output(m_want_device.empty() ? nullptr : m_want_device.c_str())) return;
  const std::string wanted = m_want_device.empty() ? "the default output" : "output \"" + m_want_device + "\"";
  // Second choice is OpenAL's null output, third a loopback device that update drains itself. Both
  // keep voices working, so sounds still start, advance and finish; only when both fail do sources
  // do nothing.
  if (open_output(null_output_name) || open_loopback(true)) {
    log::warning("audio: " + wanted + " could not be opened; running silent");
    return;
  }
  log::warning("audio: " + wanted + " could not be opened; running without sound");
  m_output = output::none;
}

bool audio_device::open_output(const char* name) {
  ALCdevice* device = alcOpenDevice(name);
  if (!device) return false;
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return false;
  }
  m_device = device;
  m_context = context;
  const ALCchar* device_specifier = alcGetString(device, ALC_DEVICE_SPECIFIER);
  m_device_name = device_specifier ? device_specifier : "";
  // The null driver names itself like any other device; what asked for it tells.
  const char* drivers = std::getenv("ALSOFT_DRIVERS");
  m_null_driver = (name && std::strcmp(name, null_output_name) == 0) || (drivers && std::strcmp(drivers, "null") == 0);
  ALCint rate = 0;
  alcGetIntegerv(device, ALC_FREQUENCY, 1, &rate);
  m_rate = rate > 0 ? rate : 44100;
  m_output = output::device;
  make_voices();
  return true;
}

bool audio_device::open_loopback(bool silent) {
#ifdef __EMSCRIPTEN__
  (void)silent;
  return false;
#else
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return false;
  auto open_fn = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  render_samples = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  if (!open_fn || !render_samples) return false;
  ALCdevice* device = open_fn(nullptr);
  if (!device) return false;
  const int rate = silent ? silent_rate : m_want_rate;
  // Plain stereo: no head-related filtering and no limiter, so tests measure what the mix is.
  const ALCint full[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                         ALC_FREQUENCY, rate, ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, 0};
  const ALCint basic[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                          ALC_FREQUENCY, rate, 0};
  ALCcontext* context = alcCreateContext(device, full);
  if (!context) context = alcCreateContext(device, basic);
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return false;
  }
  m_device = device;
  m_context = context;
  m_device_name = silent ? "silent" : "loopback";
  m_rate = rate;
  m_output = silent ? output::silent : output::loopback;
  make_voices();
  return true;
#endif
}

bool audio_device::is_silent() const {
  return m_output != output::device || m_null_driver;
}

void audio_device::make_voices() {
  // Clears any error left from before, so the check in the loop sees only its own alGenSources.
  alGetError();
  // Every source is placed relative to the listener by hand; OpenAL only pans.
  alDistanceModel(AL_NONE);
  alDopplerFactor(1.0f);
  alListenerf(AL_GAIN, m_master);
  m_voices.clear();
  // Sources are made one at a time: an output that allows fewer than max_voices ends the loop
  // early and the pool is simply smaller.
  for (int i = 0; i < max_voices; ++i) {
    ALuint s = 0;
    alGenSources(1, &s);
    if (alGetError() != AL_NO_ERROR) break;
    voice v;
    v.source = s;
    m_voices.push_back(v);
  }
}

void audio_device::close() {
  if (m_output == output::closed) return;
  for (std::size_t i = 0; i < m_voices.size(); ++i) {
    auto& v = m_voices[i];
    if (v.owner) {
      audio_source* owner = v.owner;
      // The owner is cleared before the callback and loses its index while the pool still exists,
      // so it cannot later use the slot of a deleted source.
      v.owner = nullptr;
      owner->voice_lost(static_cast<int>(i));
    }
    alSourceStop(v.source);
    // OpenAL will not delete a buffer that a source still holds, so the voices let go of theirs
    // before the buffers go below.
    alSourcei(v.source, AL_BUFFER, 0);
    alDeleteSources(1, &v.source);
  }
  m_voices.clear();
  if (!m_buffers.empty()) alDeleteBuffers(static_cast<ALsizei>(m_buffers.size()), m_buffers.data());
  m_buffers.clear();
  if (m_context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(as_context(m_context));
  }
  if (m_device) alcCloseDevice(as_device(m_device));
  m_context = nullptr;
  m_device = nullptr;
  m_device_name.clear();
  m_null_driver = false;
  m_output = output::closed;
}

std::vector<float> audio_device::render(int frames) {
  if ((m_output != output::loopback && m_output != output::silent) || frames <= 0 || !render_samples) return {};
  std::vector<float> out(static_cast<std::size_t>(frames) * 2);
  render_samples(as_device(m_device), out.data(), frames);
  return out;
}

void audio_device::set_master_volume(float v) {
  m_master = std::clamp(v, 0.0f, 1.0f);
  if (has_mixer()) alListenerf(AL_GAIN, m_master);
}

// Returns the index of an empty, stopped voice now owned by the caller, or -1. A lower number is
// more important. With all voices busy at 128, a request at 200 gets -1, while one at 128 or below
// takes over the voice handed out longest ago.
int audio_device::acquire(audio_source* owner, int priority) {
  if (!has_mixer() || m_voices.empty()) return -1;
  int chosen = -1;
  for (std::size_t i = 0; i < m_voices.size(); ++i)
    if (!m_voices[i].owner) {
      chosen = static_cast<int>(i);
      break;
    }
  if (chosen < 0) {
    // The least important voice gives way, the oldest among equals; never a more important one.
    for (std::size_t i = 0; i < m_voices.size(); ++i) {
      const auto& v = m_voices[i];
      if (chosen < 0) {
        chosen = static_cast<int>(i);
        continue;
      }
      const auto& c = m_voices[static_cast<std::size_t>(chosen)];
      if (v.priority > c.priority || (v.priority == c.priority && v.serial < c.serial)) chosen = static_cast<int>(i);
    }
    auto& victim = m_voices[static_cast<std::size_t>(chosen)];
    if (victim.priority < priority) return -1;
    audio_source* old = victim.owner;
    // The old owner is read first because release clears it. It may be the very source that is
    // asking, so callers must expect voice_lost to change their own voice list during this call.
    release(chosen);
    old->voice_lost(chosen);
  }
  auto& v = m_voices[static_cast<std::size_t>(chosen)];
  v.owner = owner;
  v.priority = priority;
  v.serial = ++m_serial;
  alSourceStop(v.source);
  alSourcei(v.source, AL_BUFFER, 0);
  alSourceRewind(v.source);
  return chosen;
}

// Asks OpenAL what is attached, so a finished voice not yet reclaimed still counts. The name must
// not be 0: an idle voice reports 0 and would match.
bool audio_device::buffer_in_use(unsigned int buffer) const {
  for (auto& v : m_voices) {
    ALint attached = 0;
    alGetSourcei(v.source, AL_BUFFER, &attached);
    if (static_cast<unsigned int>(attached) == buffer) return true;
  }
  return false;
}

void audio_device::delete_buffer(unsigned int buffer) {
  auto it = std::find(m_buffers.begin(), m_buffers.end(), buffer);
  // Names not tracked here, such as one already deleted, are ignored. A tracked one leaves the
  // list, so close does not delete it again.
  if (it == m_buffers.end()) return;
  m_buffers.erase(it);
  for (auto& v : m_voices) {
    ALint attached = 0;
    alGetSourcei(v.source, AL_BUFFER, &attached);
    if (static_cast<unsigned int>(attached) != buffer) continue;
    // The owner is not told; its next reclaim_finished finds the voice stopped and releases it.
    alSourceStop(v.source);
    alSourcei(v.source, AL_BUFFER, 0);
  }
  const ALuint b = buffer;
  alDeleteBuffers(1, &b);
}

// Does not call voice_lost, so the caller drops its own copy of the index. Indices out of range,
// -1 included, do nothing.
void audio_device::release(int voice_index) {
  if (voice_index < 0 || voice_index >= static_cast<int>(m_voices.size())) return;
  auto& v = m_voices[static_cast<std::size_t>(voice_index)];
  alSourceStop(v.source);
  alSourcei(v.source, AL_BUFFER, 0);
  v.owner = nullptr;
}

unsigned int audio_device::al_source(int voice_index) const {
  if (voice_index < 0 || voice_index >= static_cast<int>(m_voices.size())) return 0;
  return m_voices[static_cast<std::size_t>(voice_index)].source;
}

void audio_device::set_priority(int voice_index, int priority) {
  if (voice_index >= 0 && voice_index < static_cast<int>(m_voices.size())) m_voices[static_cast<std::size_t>(voice_index)].priority = priority;
}

int audio_device::busy_voices() const {
  return static_cast<int>(std::count_if(m_voices.begin(), m_voices.end(), [](const voice& v) { return v.owner; }));
}

void audio_device::add(audio_source* s) {
  if (std::find(m_sources.begin(), m_sources.end(), s) == m_sources.end()) m_sources.push_back(s);
}
void audio_device::remove(audio_source* s) { std::erase(m_sources, s); }
// Order matters: listener() returns the front, so the one enabled first is used, and the next
// takes over when it is removed.
void audio_device::add(audio_listener* l) {
  if (std::find(m_listeners.begin(), m_listeners.end(), l) == m_listeners.end()) m_listeners.push_back(l);
}
void audio_device::remove(audio_listener* l) { std::erase(m_listeners, l); }

void audio_device::update(float frame_time) {
  if (!has_mixer()) return;
  vec3 lpos(0.0f);
  quat lrot = math::identity;
  if (auto* l = listener()) {
    lpos = l->transform().position();
    lrot = l->transform().rotation();
  }
  // Zero until an earlier frame has stored a position, and when frame_time is 0, which would
  // divide by zero.
  const vec3 lvel = frame_time > 0.0f && m_has_listener_pos ? (lpos - m_listener_pos) / frame_time : vec3(0.0f);
  if (frame_time > 0.0f) {
    m_listener_pos = lpos;
    m_has_listener_pos = true;
  }
  // Walks a copy, since a call below could add or remove sources; one removed meanwhile may be
  // destroyed, so it is skipped before being touched.
  auto sources = m_sources;
  for (auto* s : sources) {
    if (std::find(m_sources.begin(), m_sources.end(), s) == m_sources.end()) continue;
    s->reclaim_finished();
    s->sync(lpos, lrot, lvel, frame_time);
  }
  if (m_output == output::silent && frame_time > 0.0f) {
    // Keep time moving for what plays, as a real output would.
    m_silent_debt += static_cast<double>(frame_time) * m_rate;
    // Whole frames only, the fraction carries over: at 22050 Hz a frame of 1/60 s owes 367.5, so
    // 367 are mixed now and 368 next time.
    int frames = static_cast<int>(m_silent_debt);
    m_silent_debt -= frames;
    m_scratch.resize(4096 * 2);
    while (frames > 0) {
      const int n = std::min(frames, 4096);
      render_samples(as_device(m_device), m_scratch.data(), n);
      frames -= n;
    }
  }
}

}  // namespace engine
