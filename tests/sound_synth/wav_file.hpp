#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// A WAV file read back independently of the tool's writer, with a strict header check.
class wav_file {
public:
    // Empty `error()` when the file is a well-formed mono 16-bit PCM WAV.
    static wav_file read(const std::filesystem::path& path);

    const std::string& error() const { return m_error; }
    int rate() const { return m_rate; }
    const std::vector<double>& samples() const { return m_samples; }  // in [-1, 1)
    int peak_raw() const { return m_peak_raw; }
    double seconds() const { return m_rate > 0 ? static_cast<double>(m_samples.size()) / m_rate : 0.0; }

private:
    std::string m_error;
    int m_rate = 0;
    int m_peak_raw = 0;
    std::vector<double> m_samples;
};
