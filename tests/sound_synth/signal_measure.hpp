#pragma once

#include <vector>

// Small measurements for telling what a clip sounds like from its numbers.
class signal_measure {
public:
    static double rms(const std::vector<double>& x);
    // Mean power at one frequency over Hann-windowed frames (Goertzel).
    static double band_power(const std::vector<double>& x, int rate, double freq);
    // Geometric over arithmetic mean of band powers: near 1 for noise, near 0 for a tone.
    static double flatness(const std::vector<double>& x, int rate, double lo, double hi, int bands);
    // RMS of the sample-to-sample steps (order 1) or of the change of those steps (order 2).
    static double rms_difference(const std::vector<double>& x, int order);
};
