/*
 * Reduces a list of samples to single figures that tests can compare with a limit. flatness() is
 * built on band_power(), and rms_difference() ends in rms().
 */
#include "signal_measure.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

double signal_measure::rms(const std::vector<double>& x) {
    double s = 0.0;
    for (double v : x) s += v * v;
    return x.empty() ? 0.0 : std::sqrt(s / static_cast<double>(x.size()));
}

double signal_measure::band_power(const std::vector<double>& x, int rate, double freq) {
    constexpr std::size_t frame = 4096;
    const double coeff = 2.0 * std::cos(2.0 * std::numbers::pi * freq / rate);
    double total = 0.0;
    int frames = 0;
    // Frames overlap by half and an incomplete last one is left out, so fewer than 4096 samples
    // give 0.
    for (std::size_t start = 0; start + frame <= x.size(); start += frame / 2, ++frames) {
        double s1 = 0.0, s2 = 0.0;
        for (std::size_t i = 0; i < frame; ++i) {
            const double w = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / (frame - 1));
            const double s = x[start + i] * w + coeff * s1 - s2;
            s2 = s1;
            s1 = s;
        }
        total += s1 * s1 + s2 * s2 - coeff * s1 * s2;
    }
    return frames ? total / frames : 0.0;
}

double signal_measure::flatness(const std::vector<double>& x, int rate, double lo, double hi, int bands) {
    double log_sum = 0.0, sum = 0.0;
    for (int b = 0; b < bands; ++b) {
        const double f = lo * std::pow(hi / lo, static_cast<double>(b) / (bands - 1));
        // The floor keeps the logarithm finite when a band holds no power.
        const double p = std::max(band_power(x, rate, f), 1e-30);
        log_sum += std::log(p);
        sum += p;
    }
    return std::exp(log_sum / bands) / (sum / bands);
}

double signal_measure::rms_difference(const std::vector<double>& x, int order) {
    std::vector<double> d(x);
    for (int o = 0; o < order; ++o) {
        // Working upwards in place is sound because d[i + 1] still holds its old value when read.
        // Each pass leaves one value fewer.
        for (std::size_t i = 0; i + 1 < d.size(); ++i) d[i] = d[i + 1] - d[i];
        if (!d.empty()) d.pop_back();
    }
    return rms(d);
}
