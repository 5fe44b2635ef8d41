/*
 * Adds a room tail to a buffer in place. A sample feeds the combs in parallel, their sum runs
 * through the all-passes in series, and the result is blended with the dry signal. The delay lines
 * keep their contents between process calls, so a following buffer continues the same tail.
 */
#include "reverb.hpp"

#include <algorithm>

namespace sound_synth {

namespace {
constexpr int c_comb_lengths[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int c_allpass_lengths[] = {556, 441, 341, 225};
}  // namespace

reverb::reverb(int rate, double size, double damp)
    : m_feedback(static_cast<float>(0.7 + 0.28 * size)), m_damp(static_cast<float>(damp)) {
    // At 44100 Hz a size of 0.5 gives a scale of 1.0, so the comb lengths apply as listed.
    const double scale = rate / 44100.0 * (0.6 + 0.8 * size);
    for (int len : c_comb_lengths)
        m_combs.push_back({std::vector<float>(std::max(8, static_cast<int>(len * scale)), 0.0f)});
    for (int len : c_allpass_lengths)
        m_allpasses.push_back({std::vector<float>(std::max(8, static_cast<int>(len * rate / 44100.0)), 0.0f)});
}

void reverb::process(std::vector<float>& buffer, double mix) {
    const float wet = static_cast<float>(mix), dry = static_cast<float>(1.0 - mix * 0.5);
    const float input_gain = 0.015f;
    for (auto& sample : buffer) {
        const float in = sample * input_gain;
        float acc = 0.0f;
        for (auto& c : m_combs) {
            float out = c.line[c.pos];
            // This low-pass sits inside the feedback loop, so a higher m_damp dulls successive
            // echoes faster.
            c.store = out * (1.0f - m_damp) + c.store * m_damp;
            c.line[c.pos] = in + c.store * m_feedback;
            if (++c.pos == c.line.size()) c.pos = 0;
            acc += out;
        }
        for (auto& a : m_allpasses) {
            float buffered = a.line[a.pos];
            float out = buffered - acc;
            a.line[a.pos] = acc + buffered * 0.5f;
            if (++a.pos == a.line.size()) a.pos = 0;
            acc = out;
        }
        sample = sample * dry + acc * wet * 3.0f;
    }
}

}  // namespace sound_synth
