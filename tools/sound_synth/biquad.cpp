/*
 * Computes second-order filter coefficients for a chosen response, which process then applies
 * sample by sample.
 */
#include "biquad.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound_synth {

void biquad::set(response r, double freq, double q, double gain_db, double rate) {
    // Keeping the frequency below half the rate keeps sin(w), and so alpha, positive for a
    // positive q.
    freq = std::clamp(freq, 5.0, rate * 0.49);
    const double w = 2.0 * std::numbers::pi * freq / rate;
    const double cw = std::cos(w), sw = std::sin(w);
    const double alpha = sw / (2.0 * q);
    double b0 = 1, b1 = 0, b2 = 0, a0 = 1, a1 = 0, a2 = 0;
    switch (r) {
    case response::lowpass:
        b0 = (1 - cw) / 2; b1 = 1 - cw; b2 = b0;
        a0 = 1 + alpha; a1 = -2 * cw; a2 = 1 - alpha;
        break;
    case response::highpass:
        b0 = (1 + cw) / 2; b1 = -(1 + cw); b2 = b0;
        a0 = 1 + alpha; a1 = -2 * cw; a2 = 1 - alpha;
        break;
    case response::bandpass:  // 0 dB at the centre, so a narrow band stays as loud as its source
        b0 = alpha; b1 = 0; b2 = -alpha;
        a0 = 1 + alpha; a1 = -2 * cw; a2 = 1 - alpha;
        break;
    case response::notch:
        b0 = 1; b1 = -2 * cw; b2 = 1;
        a0 = 1 + alpha; a1 = -2 * cw; a2 = 1 - alpha;
        break;
    case response::peak: {
        // Divides by 40 because the gain at the centre is a squared: 6 dB gives a = 1.41 and a
        // gain of about 2.
        const double a = std::pow(10.0, gain_db / 40.0);
        b0 = 1 + alpha * a; b1 = -2 * cw; b2 = 1 - alpha * a;
        a0 = 1 + alpha / a; a1 = -2 * cw; a2 = 1 - alpha / a;
        break;
    }
    }
    // Normalising by a0 lets process leave that division out for each sample.
    m_b0 = b0 / a0; m_b1 = b1 / a0; m_b2 = b2 / a0;
    m_a1 = a1 / a0; m_a2 = a2 / a0;
}

}  // namespace sound_synth
