#pragma once

#include <vector>

namespace sound_synth {

// A small mono Schroeder/Freeverb-style room: parallel damped combs into series all-passes.
class reverb {
public:
    reverb(int rate, double size, double damp);
    void process(std::vector<float>& buffer, double mix);

private:
    struct comb {
        std::vector<float> line;
        std::size_t pos = 0;
        float store = 0.0f;
    };
    struct allpass {
        std::vector<float> line;
        std::size_t pos = 0;
    };
    std::vector<comb> m_combs;
    std::vector<allpass> m_allpasses;
    float m_feedback;
    float m_damp;
};

}  // namespace sound_synth
