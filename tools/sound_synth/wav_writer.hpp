#pragma once

#include <filesystem>
#include <vector>

namespace sound_synth {

// Writes mono 16-bit PCM RIFF/WAVE files (the plain 44-byte header every loader reads).
class wav_writer {
public:
    static void write(const std::filesystem::path& file, const std::vector<float>& samples, int rate);
    static std::vector<char> encode(const std::vector<float>& samples, int rate);
};

}  // namespace sound_synth
