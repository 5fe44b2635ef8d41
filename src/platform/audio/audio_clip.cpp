/*
 * Loads WAV files as 16-bit mono or stereo samples and keeps them in a cache keyed by resource
 * path. The cache owns its clips and hands out plain pointers, which stay good until
 * release_unused() drops the clip. The samples remain in memory, and buffer() uploads them to the
 * mixer when first asked. An uploaded buffer belongs to one generation of the audio device, so its
 * id is used only after comparing generations. Scene data reaches the cache through field_io,
 * which turns a sound path into a clip pointer.
 */
#include "platform/audio/audio_clip.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <unordered_set>

#include <AL/al.h>
#include <SDL.h>

#include "platform/audio/audio_device.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/io/file_read.hpp"
#include "platform/io/resources.hpp"
#include "platform/scene/data_error.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/world.hpp"

namespace engine {

namespace {
// Holds the clips by unique_ptr, so the pointers given out stay valid while other entries come and
// go.
std::map<std::string, std::unique_ptr<audio_clip>>& loaded_clips() {
  static std::map<std::string, std::unique_ptr<audio_clip>> c;
  return c;
}
}  // namespace

// Throws data_error when the file cannot be read, is not a WAV or has a format SDL cannot convert.
// The sample rate is kept; sample format and channel count are what may change.
std::unique_ptr<audio_clip> audio_clip::read_wav(const std::filesystem::path& file, std::string name) {
  io::file_text wav = io::read_file(file, io::limits::c_sound);
  if (!wav) throw data_error("sound " + wav.error);
  SDL_AudioSpec wav_format{};
  Uint8* data = nullptr;
  Uint32 length = 0;
  SDL_RWops* in = SDL_RWFromConstMem(wav.text.data(), static_cast<int>(wav.text.size()));
  // The 1 makes SDL close the memory stream itself, on failure as well. The stream reads straight
  // from wav.text, which therefore has to outlive this call.
  if (!in || !SDL_LoadWAV_RW(in, 1, &wav_format, &data, &length))
    throw data_error(file.string() + ": not a readable WAV file (" + SDL_GetError() + ")");
  // Mono stays mono, and files with two or more channels become stereo, the two layouts buffer()
  // uploads.
  const int channels = wav_format.channels >= 2 ? 2 : 1;
  SDL_AudioCVT cvt{};
  const int needed = SDL_BuildAudioCVT(&cvt, wav_format.format, wav_format.channels, wav_format.freq, AUDIO_S16SYS,
                                       static_cast<Uint8>(channels), wav_format.freq);
  if (needed < 0) {
    SDL_FreeWAV(data);
    throw data_error(file.string() + ": unsupported WAV sample format (" + SDL_GetError() + ")");
  }
  // SDL converts in place, and the data may grow on the way, so the buffer is len_mult times the
  // source size. For 1000 bytes of 8-bit mono, len_cvt ends as 2000 bytes, which makes 1000
  // samples.
  std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
  if (length) std::memcpy(work.data(), data, length);
  SDL_FreeWAV(data);
  int bytes = static_cast<int>(length);
  // SDL answers 1 when a conversion is needed and 0 when the data already fits; then the bytes are
  // used as loaded.
  if (needed == 1) {
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&cvt) != 0) throw data_error(file.string() + ": cannot convert its samples (" + SDL_GetError() + ")");
    bytes = cvt.len_cvt;
  }
  std::unique_ptr<audio_clip> clip(new audio_clip());
  clip->m_name = std::move(name);
  clip->m_channels = channels;
  clip->m_frequency = wav_format.freq > 0 ? wav_format.freq : 44100;
  // The division drops an odd last byte, and the copy below is sized by the samples, so it stays
  // within both buffers.
  clip->m_samples.resize(static_cast<std::size_t>(bytes) / 2);
  if (bytes) std::memcpy(clip->m_samples.data(), work.data(), clip->m_samples.size() * 2);
  return clip;
}

// The caller owns this clip. It does not enter the cache, so load() cannot find it and
// release_unused() does not drop it.
std::unique_ptr<audio_clip> audio_clip::from_samples(std::string name, const std::vector<float>& samples,
                                                     int channels, int frequency) {
  std::unique_ptr<audio_clip> clip(new audio_clip());
  clip->m_name = std::move(name);
  clip->m_channels = channels >= 2 ? 2 : 1;
  clip->m_frequency = frequency > 0 ? frequency : 44100;
  clip->m_samples.reserve(samples.size());
  // Values outside -1 to 1 are clamped before scaling, as they would not fit 16 bits: 2.0 becomes
  // 32767, and 0.5 gives 16383.5, rounded to 16384.
  for (float s : samples)
    clip->m_samples.push_back(static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)));
  // Cuts an incomplete last frame: five stereo samples become four.
  clip->m_samples.resize(clip->m_samples.size() - clip->m_samples.size() % static_cast<std::size_t>(clip->m_channels));
  return clip;
}

// Returns null when no such .wav exists but throws when the file is there and unreadable. The
// cache entry is made after reading succeeds, so a failed load is tried again next time.
audio_clip* audio_clip::load(const std::string& path) {
  auto& c = loaded_clips();
  audio_clip* clip = nullptr;
  if (auto it = c.find(path); it != c.end()) {
    clip = it->second.get();
  } else {
    auto file = resources::find(path, ".wav");
    if (!file) return nullptr;
    auto read = read_wav(*file, path);
    clip = read.get();
    c[path] = std::move(read);
  }
  // Loads during a scene's building see that scene as the active one.
  const scene* active = world::instance().active_scene();
  const std::string user = active ? active->name() : std::string();
  // Runs for cached clips as well, so a clip shared by two scenes lists both and outlives the
  // unloading of either one.
  if (std::find(clip->m_scenes.begin(), clip->m_scenes.end(), user) == clip->m_scenes.end()) clip->m_scenes.push_back(user);
  return clip;
}

// Drops a cached clip when none of the scenes that asked for it is loaded, no audio_source found
// in the world refers to it and its buffer is not in use. A pointer kept elsewhere does not hold a
// clip. Returns how many were dropped.
int audio_clip::release_unused() {
  std::unordered_set<const audio_clip*> held;
  world::instance().for_each_object(
      [&](scene_object& o) {
        for (auto* s : o.get_components<audio_source>())
          if (s->clip()) held.insert(s->clip());
      },
      true);
  auto& d = audio_device::instance();
  int released = 0;
  auto& c = loaded_clips();
  for (auto it = c.begin(); it != c.end();) {
    const audio_clip& clip = *it->second;
    // A clip asked for outside any scene (no active one) stays for the run.
    const bool scene_loaded = std::any_of(clip.m_scenes.begin(), clip.m_scenes.end(), [](const std::string& n) {
      return n.empty() || scene_manager::get_scene_by_name(n) != nullptr;
    });
    // A buffer id from an earlier device generation may now name something else, so generations
    // are compared before the device is asked about it.
    const bool playing = clip.m_buffer && clip.m_buffer_generation == d.generation() && d.buffer_in_use(clip.m_buffer);
    if (scene_loaded || playing || held.count(&clip)) {
      ++it;
      continue;
    }
    // Erasing destroys the clip, whose destructor gives back its mixer buffer; erase returns the
    // next entry to look at.
    it = c.erase(it);
    ++released;
  }
  return released;
}

std::size_t audio_clip::cached_bytes() {
  std::size_t n = 0;
  for (auto& [path, clip] : loaded_clips()) n += clip->m_samples.size() * sizeof(std::int16_t);
  return n;
}

audio_clip::~audio_clip() {
  auto& d = audio_device::instance();
  // Deletes the buffer only on the device generation that made it; an id from an older one could
  // belong to another sound.
  if (m_buffer && m_buffer_generation == d.generation() && d.has_mixer()) d.delete_buffer(m_buffer);
}

audio_clip* audio_clip::load_required(const std::string& path) {
  if (auto* clip = load(path)) return clip;
  throw data_error("sound \"" + path + "\" not found: no " + path + ".wav in the asset folders");
}

// A frame is one sample per channel: 96000 stereo samples are 48000 frames, which at 48000 Hz last
// one second in length().
int audio_clip::frames() const { return static_cast<int>(m_samples.size() / static_cast<std::size_t>(m_channels)); }

float audio_clip::length() const { return static_cast<float>(frames()) / static_cast<float>(m_frequency); }

// Returns 0 when there is no mixer, no samples or the upload fails. After a change of device
// generation the samples are uploaded again under a new id.
unsigned int audio_clip::buffer() const {
  auto& d = audio_device::instance();
  if (!d.has_mixer() || m_samples.empty()) return 0;
  if (m_buffer && m_buffer_generation == d.generation()) return m_buffer;
  // Clears an error left by earlier OpenAL calls, so that the check below judges this upload
  // alone.
  alGetError();
  ALuint b = 0;
  alGenBuffers(1, &b);
  alBufferData(b, m_channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, m_samples.data(),
               static_cast<ALsizei>(m_samples.size() * 2), m_frequency);
  if (alGetError() != AL_NO_ERROR) {
    if (b) alDeleteBuffers(1, &b);
    // Nothing is stored on failure, so the next call tries again.
    return 0;
  }
  d.track_buffer(b);
  m_buffer = b;
  m_buffer_generation = d.generation();
  return b;
}

void field_io<audio_clip*>::read(const json& j, audio_clip*& v, const load_context& c) {
  v = nullptr;
  // A null in the data is accepted and means no sound, while a path that cannot be found is an
  // error.
  if (j.is_null()) return;
  if (!j.is_string()) c.fail("expected a sound path such as \"sounds/laser_beam\"");
  std::string path = j.get<std::string>();
  // "laser_beam" becomes "sounds/laser_beam"; a path that contains a slash is used as written.
  if (path.find('/') == std::string::npos) path = "sounds/" + path;
  try {
    v = audio_clip::load(path);
  } catch (const data_error& e) {
    // Passes the message on through the load context, as the other failures here are reported.
    c.fail(e.what());
  }
  if (!v) c.fail("sound \"" + path + "\" not found");
}

}  // namespace engine
