/*
 * Loads a whole WAV file, checks its header and converts the samples. The checks run in order and
 * the first to fail ends the read with a message in m_error. Only the plain 44-byte header passes,
 * with data straight after fmt and nothing behind the samples.
 */
#include "wav_file.hpp"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {
// The top byte is widened to unsigned first, so shifting it cannot run into the sign bit of an
// int.
std::uint32_t u32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24); }
std::uint16_t u16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
}  // namespace

wav_file wav_file::read(const std::filesystem::path& path) {
    wav_file w;
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto fail = [&](const std::string& why) {
        w.m_error = path.filename().string() + ": " + why;
        return w;
    };
    // Has to come first, as later checks read fixed offsets up to byte 43. A file that cannot be
    // opened reads as empty and ends here too.
    if (b.size() < 44) return fail("shorter than a WAV header");
    if (std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return fail("not RIFF/WAVE");
    if (u32(b.data() + 4) != b.size() - 8) return fail("RIFF size does not match the file");
    if (std::memcmp(b.data() + 12, "fmt ", 4) != 0 || u32(b.data() + 16) != 16) return fail("no plain fmt chunk");
    if (u16(b.data() + 20) != 1) return fail("not PCM");
    if (u16(b.data() + 22) != 1) return fail("not mono");
    w.m_rate = static_cast<int>(u32(b.data() + 24));
    if (u16(b.data() + 34) != 16 || u16(b.data() + 32) != 2 || u32(b.data() + 28) != u32(b.data() + 24) * 2)
        return fail("not 16-bit with consistent block align and byte rate");
    if (std::memcmp(b.data() + 36, "data", 4) != 0) return fail("no data chunk after fmt");
    const std::uint32_t bytes = u32(b.data() + 40);
    if (bytes != b.size() - 44 || bytes % 2 != 0) return fail("data size does not match the file");
    w.m_samples.resize(bytes / 2);
    for (std::size_t i = 0; i < w.m_samples.size(); ++i) {
        // The cast restores the sign: 0xFFFF becomes -1.
        const auto v = static_cast<std::int16_t>(u16(b.data() + 44 + 2 * i));
        w.m_peak_raw = std::max(w.m_peak_raw, std::abs(static_cast<int>(v)));
        w.m_samples[i] = v / 32768.0;
    }
    return w;
}
