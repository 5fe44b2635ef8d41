#pragma once

namespace sound_synth {

// Second-order filter with the usual audio-cookbook responses. Coefficients can be reset while
// running (for sweeps) without clearing the state.
class biquad {
public:
    enum class response { lowpass, highpass, bandpass, notch, peak };

    void set(response r, double freq, double q, double gain_db, double rate);
    void reset() { m_z1 = m_z2 = 0.0; }

    double process(double x) {
        double y = m_b0 * x + m_z1;
        m_z1 = m_b1 * x - m_a1 * y + m_z2;
        m_z2 = m_b2 * x - m_a2 * y;
        return y;
    }

private:
    double m_b0 = 1, m_b1 = 0, m_b2 = 0, m_a1 = 0, m_a2 = 0;
    double m_z1 = 0, m_z2 = 0;
};

}  // namespace sound_synth
