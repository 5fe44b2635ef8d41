// Rendering behaviour that the recipes rely on, on small inline recipes.
#include "../../tools/sound_synth/clip_renderer.hpp"
#include "../../tools/sound_synth/recipe_loader.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// The body is spliced in after the description, so it must be a comma-separated list of JSON
// members without a trailing comma. at(0) throws if the parser returns no clip.
sound_synth::clip_recipe parse_one(const std::string& clip_body) {
    auto clips = sound_synth::recipe_loader::parse(R"({"clips": {"probe": {"description": "d", )" + clip_body + "}}}",
                                                   "inline.json");
    return clips.at(0);
}

double peak(const std::vector<float>& x) {
    double p = 0;
    for (float v : x) p = std::max(p, static_cast<double>(std::fabs(v)));
    return p;
}

TEST(clip_renderer, same_recipe_gives_the_same_samples_and_another_seed_does_not) {
    const std::string body = R"("length": 0.5, "layers": [
        {"source": {"type": "noise", "color": "pink"}, "chain": [{"type": "bandpass", "freq": 900, "wander": {"rate": 5, "depth": 1}}]},
        {"source": {"type": "grains", "density": 80, "grain": [0.01, 0.03], "freq": [200, 900], "noise": 0.5}}])";
    const auto a = sound_synth::clip_renderer::render(parse_one(body));
    const auto b = sound_synth::clip_renderer::render(parse_one(body));
    // The seed is the only difference from the first two renders. Both layers use random material,
    // so it has to show in the samples.
    const auto c = sound_synth::clip_renderer::render(parse_one(R"("seed": 77, )" + body));
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST(clip_renderer, output_is_normalised_to_the_clip_peak) {
    const auto x = sound_synth::clip_renderer::render(
        parse_one(R"("length": 0.3, "peak_db": -6, "layers": [{"source": {"type": "saw", "freq": 200}, "gain": 40}])"));
    // 0.3 s at 44100 samples per second is 13230 samples.
    ASSERT_EQ(x.size(), 13230u);
    // -6 dB is a factor of 10^(-0.3), about 0.501. The layer gain of 40 must not show in the
    // result, because the finished clip is scaled to its peak.
    EXPECT_NEAR(peak(x), std::pow(10.0, -6.0 / 20.0), 1e-4);
}

TEST(clip_renderer, a_looped_tone_of_any_pitch_meets_itself) {
    // 100.37 Hz does not fit a 1 s loop; the loop rounds it to whole cycles.
    const auto x = sound_synth::clip_renderer::render(
        parse_one(R"("length": 1.0, "loop": true, "layers": [{"source": {"type": "sine", "freq": 100.37}}])"));
    // A sine moves by at most amplitude * 2 * pi * freq / rate per sample, here about 1.4% of the
    // peak at the rounded 100 Hz. The wrap from last to first sample may be no bigger than that,
    // plus 5%.
    const double max_step = peak(x) * 2.0 * 3.14159265 * 100.0 / 44100.0;
    EXPECT_LE(std::fabs(x.front() - x.back()), max_step * 1.05);
    // The head keeps the tone's level: no dip or swell from the crossfade.
    double head = 0;
    // 4410 samples are 0.1 s, or ten cycles at 100 Hz, enough to include full crests.
    for (std::size_t i = 0; i < 4410; ++i) head = std::max(head, static_cast<double>(std::fabs(x[i])));
    EXPECT_NEAR(head, peak(x), 0.02 * peak(x));
}

TEST(clip_renderer, repeats_in_a_loop_fall_on_the_same_place_every_period) {
    // A click every 0.3 s in a 1.0 s loop: the loop makes it 0.333 s so three fit exactly.
    const auto x = sound_synth::clip_renderer::render(parse_one(R"("length": 1.0, "loop": true, "crossfade": 0.05,
        "layers": [{"source": {"type": "sine", "freq": 2000}, "length": 0.02, "repeat": {"interval": 0.3},
                    "envelope": {"attack": 0.001, "decay": 0.015, "sustain": 0, "release": 0.002}}])"));
    std::vector<std::size_t> onsets;
    // A click lasts 0.02 s, or 882 samples, so the gap of 2000 counts it once however often the
    // sine crosses 0.2.
    for (std::size_t i = 1; i < x.size(); ++i)
        if (std::fabs(x[i]) > 0.2 && (onsets.empty() || i - onsets.back() > 2000)) onsets.push_back(i);
    ASSERT_EQ(onsets.size(), 3u);
    // Three clicks in 44100 samples lie 14700 apart; an unadjusted 0.3 s would give 13230.
    EXPECT_NEAR(static_cast<double>(onsets[1] - onsets[0]), 14700.0, 2.0);
    EXPECT_NEAR(static_cast<double>(onsets[2] - onsets[1]), 14700.0, 2.0);
}

}  // namespace
