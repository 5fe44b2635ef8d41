// The browser edition's sound maker: the page hands it the recipe files and it renders the clips
// one at a time into WAV files, the same bytes the desktop build writes, in a worker beside the
// game so that the page downloads a few kilobytes of recipes instead of forty megabytes of sound.
#include <emscripten.h>

#include <exception>
#include <string>
#include <vector>

#include "clip_renderer.hpp"
#include "recipe_loader.hpp"
#include "wav_writer.hpp"

namespace {
std::vector<sound_synth::clip_recipe> g_clips;
std::vector<char> g_wav;
std::string g_error;
}  // namespace

extern "C" {

// Adds the clips of one recipe file; the number of clips in all, or -1 (see synth_error).
EMSCRIPTEN_KEEPALIVE int synth_add_recipes(const char* text, const char* file_name) {
  try {
    for (auto& c : sound_synth::recipe_loader::parse(text, file_name)) g_clips.push_back(std::move(c));
    return static_cast<int>(g_clips.size());
  } catch (const std::exception& e) {
    g_error = e.what();
    return -1;
  }
}

EMSCRIPTEN_KEEPALIVE const char* synth_clip_name(int i) {
  return i >= 0 && i < static_cast<int>(g_clips.size()) ? g_clips[static_cast<std::size_t>(i)].name.c_str() : "";
}

// Renders clip i; the size of its WAV file (read at synth_wav_data), or -1.
EMSCRIPTEN_KEEPALIVE int synth_render(int i) {
  if (i < 0 || i >= static_cast<int>(g_clips.size())) return -1;
  try {
    const auto& clip = g_clips[static_cast<std::size_t>(i)];
    g_wav = sound_synth::wav_writer::encode(sound_synth::clip_renderer::render(clip), clip.rate);
    return static_cast<int>(g_wav.size());
  } catch (const std::exception& e) {
    g_error = e.what();
    return -1;
  }
}

EMSCRIPTEN_KEEPALIVE const char* synth_wav_data() { return g_wav.data(); }
EMSCRIPTEN_KEEPALIVE const char* synth_error() { return g_error.c_str(); }
}
