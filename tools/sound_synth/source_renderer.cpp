/*
 * Turns one source recipe into a buffer of raw samples. The entry point zeroes the buffer and
 * picks a generator by source type. Oscillators, modes and impulses take their frequency from a
 * shared pitch helper, once per block or per impulse, while phases and levels advance sample by
 * sample. Random choices come from the caller's generator, so the order and number of draws shape
 * the result: adding or moving one changes how existing recipes sound.
 */
#include "source_renderer.hpp"

#include "biquad.hpp"
#include "envelope.hpp"
#include "fast_sine.hpp"
#include "smooth_noise.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound_synth {

namespace {

constexpr std::size_t c_pitch_block = 16;  // control-rate step for pitch curves

// Frequency of the pitch controls: a base (sweep times the event's pitch factor) and a
// modulation factor (breakpoints, vibrato, jitter). A constant base can be rounded to whole
// cycles per loop without stepping the modulation.
class pitch_curve {
public:
    // Keeps references, so recipe and context must outlive the curve. The seed is drawn even when
    // jitter is off, so switching jitter on does not shift the caller's later draws.
    pitch_curve(const source_recipe& s, const render_context& ctx, rng& random)
        : m_s(s), m_ctx(ctx), m_jitter(s.jitter.active() ? s.jitter.rate : 1.0, random.next()) {
        // Vibrato does not clear this flag: it acts only through modulation(), on top of a base
        // that still stays constant.
        m_fixed = !s.freq_end && s.pitch.empty() && !s.jitter.active();
        m_vibrato_rate = ctx.snap(s.vibrato.rate);
    }

    bool fixed() const { return m_fixed; }

    // Past the duration the sweep holds its end value. Halfway from 200 to 800, the exponential
    // sweep gives 400 and the linear one 500.
    double base(double t) const {
        double f = m_s.freq;
        if (m_s.freq_end) {
            double p = std::clamp(t / m_ctx.duration, 0.0, 1.0);
            f = m_s.exponential_sweep ? m_s.freq * std::pow(*m_s.freq_end / m_s.freq, p)
                                      : m_s.freq + (*m_s.freq_end - m_s.freq) * p;
        }
        return f * m_ctx.pitch_factor;
    }

    // Sums all offsets in semitones before one conversion to a factor, so +12 doubles the
    // frequency and -12 halves it.
    double modulation(double t) {
        double semis = 0.0;
        if (!m_s.pitch.empty()) semis += envelope::interpolate(m_s.pitch, t);
        if (m_s.vibrato.active()) semis += m_s.vibrato.depth * std::sin(2.0 * std::numbers::pi * m_vibrato_rate * t);
        if (m_s.jitter.active()) semis += m_s.jitter.depth * m_jitter.at(t);
        return semis != 0.0 ? std::exp2(semis / 12.0) : 1.0;
    }

    double at(double t) { return base(t) * modulation(t); }

private:
    const source_recipe& m_s;
    const render_context& m_ctx;
    smooth_noise m_jitter;
    bool m_fixed = false;
    double m_vibrato_rate = 0.0;
};

// Band-limited step correction for saw and square edges.
double poly_blep(double t, double dt) {
    // Here t is the phase in cycles and dt its step per sample. The correction runs from -1 up to
    // 0 just after the wrap and from 0 up to 1 just before it, so a saw passes through 0 at its
    // edge instead of jumping. With dt below 0.5 the two zones cannot overlap.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double wrap(double p) { return p - fast_sine::floor_of(p); }

// Adds the voices one after another into the buffer, each with its own phase and detuning.
void render_oscillator(const source_recipe& s, const render_context& ctx, std::vector<float>& out, rng& random) {
    pitch_curve curve(s, ctx, random);
    const std::size_t n = out.size();
    const int voices = s.voices;
    // Voices with unrelated phases add in power, so four voices get a gain of 0.5 each rather than
    // 0.25.
    const double voice_gain = 1.0 / std::sqrt(static_cast<double>(voices));
    const bool fm = s.fm_ratio > 0.0 && (s.fm_index > 0.0 || (s.fm_index_end && *s.fm_index_end > 0.0));
    for (int v = 0; v < voices; ++v) {
        // Spreads the voices evenly around the centre: a detune of 20 with three voices gives -10,
        // 0 and +10 cents. A lone voice skips the division by zero.
        const double cents = voices > 1 ? s.detune * (static_cast<double>(v) / (voices - 1) - 0.5) : 0.0;
        const double detune = std::exp2(cents / 1200.0);
        double phase = voices > 1 ? random.uniform() : 0.0;
        double mod_phase = 0.0;
        // Snapping comes after detuning, so each voice's own frequency is rounded, and the
        // modulator's separately from the carrier's.
        const double fixed_base = ctx.snap(curve.base(0.0) * detune);
        const double fixed_mod_base = ctx.snap(curve.base(0.0) * detune * s.fm_ratio);
        for (std::size_t b = 0; b < n; b += c_pitch_block) {
            const double t = ctx.time(static_cast<long long>(b));
            const double m = curve.modulation(t);
            const double f = (curve.fixed() ? fixed_base : curve.base(t) * detune) * m;
            // The cap keeps the step under half a cycle, which poly_blep() and the single
            // subtraction at the end of the sample loop both rely on.
            const double dt = std::min(f / ctx.rate, 0.49);
            double mod_dt = 0.0, index = 0.0;
            if (fm) {
                mod_dt = (curve.fixed() ? fixed_mod_base * m : f * s.fm_ratio) / ctx.rate;
                double p = std::clamp(t / ctx.duration, 0.0, 1.0);
                index = s.fm_index + ((s.fm_index_end ? *s.fm_index_end : s.fm_index) - s.fm_index) * p;
            }
            const std::size_t end = std::min(n, b + c_pitch_block);
            for (std::size_t i = b; i < end; ++i) {
                double ph = phase;
                if (fm) {
                    // The index is in radians and the phase in cycles, hence the division. Only
                    // the phase being read is shifted; the carrier's own phase keeps its steady
                    // advance.
                    ph = wrap(ph + index * fast_sine::of_cycles(mod_phase) / (2.0 * std::numbers::pi));
                    mod_phase = wrap(mod_phase + mod_dt);
                }
                double y = 0.0;
                switch (s.type) {
                case source_type::sine:
                    y = fast_sine::of_cycles(ph);
                    break;
                case source_type::saw:
                    y = 2.0 * ph - 1.0 - poly_blep(ph, dt);
                    break;
                case source_type::square: {
                    y = ph < s.width ? 1.0 : -1.0;
                    y += poly_blep(ph, dt);
                    // The falling edge sits at the pulse width, so the phase is shifted to bring
                    // that edge to 0. With a width of 0.25, phase 0.25 becomes 1.0 and wraps to 0.
                    y -= poly_blep(wrap(ph + 1.0 - s.width), dt);
                    break;
                }
                case source_type::triangle:
                    y = ph < 0.5 ? 4.0 * ph - 1.0 : 3.0 - 4.0 * ph;
                    break;
                default:
                    break;
                }
                out[i] += static_cast<float>(y * voice_gain);
                phase += dt;
                if (phase >= 1.0) phase -= 1.0;
            }
        }
    }
}

// Draws one random value per sample whatever the colour, and overwrites the buffer where the other
// generators add to it.
void render_noise(const source_recipe& s, std::vector<float>& out, rng& random) {
    double b0 = 0, b1 = 0, b2 = 0, b3 = 0, b4 = 0, b5 = 0, b6 = 0, brown = 0;
    for (auto& o : out) {
        const double w = random.bipolar();
        double y = w;
        if (s.color == noise_color::pink) {  // Kellet's economy pink filter
            b0 = 0.99886 * b0 + w * 0.0555179;
            b1 = 0.99332 * b1 + w * 0.0750759;
            b2 = 0.96900 * b2 + w * 0.1538520;
            b3 = 0.86650 * b3 + w * 0.3104856;
            b4 = 0.55000 * b4 + w * 0.5329522;
            b5 = -0.7616 * b5 - w * 0.0168980;
            y = (b0 + b1 + b2 + b3 + b4 + b5 + b6 + w * 0.5362) * 0.11;
            // Updated after the sum on purpose: this term feeds the previous sample's noise into
            // the current output.
            b6 = w * 0.115926;
        } else if (s.color == noise_color::brown) {
            // A leaky running sum: the division pulls the level back towards zero, and with input
            // within -1..1 the state cannot leave that range.
            brown = (brown + 0.02 * w) / 1.02;
            y = brown * 3.5;
        }
        o = static_cast<float>(y);
    }
}

void render_grains(const source_recipe& s, const render_context& ctx, std::vector<float>& out, rng& random) {
    const double dur = static_cast<double>(out.size()) / ctx.rate;
    const double log_lo = std::log(s.grain_freq_min), log_hi = std::log(s.grain_freq_max);
    double t = 0.0;
    while (true) {
        const double p = std::clamp(t / ctx.duration, 0.0, 1.0);
        const double density = s.density + ((s.density_end ? *s.density_end : s.density) - s.density) * p;
        // Almost no grains here: step on by 10 ms, which avoids dividing by zero and lets a rising
        // density take over later.
        if (density <= 1e-6) {
            t += 0.01;
            if (t >= dur) break;
            continue;
        }
        // Exponential gaps give irregular, independent onsets: a density of 50 means 20 ms on
        // average. Since uniform() stays below 1, the logarithm never sees 0.
        t += -std::log(1.0 - random.uniform()) / density;
        if (t >= dur) break;
        const double len = random.uniform(s.grain_min, s.grain_max);
        // Drawn evenly in log frequency, so between 200 and 800 half the grains fall below 400.
        // Both limits must be positive.
        const double freq = std::exp(random.uniform(log_lo, log_hi)) * ctx.pitch_factor;
        const double amp = random.uniform(0.4, 1.0);
        const std::size_t start = static_cast<std::size_t>(t * ctx.rate);
        const std::size_t count = std::max<std::size_t>(2, static_cast<std::size_t>(len * ctx.rate));
        biquad band;
        if (s.noise_mix > 0) band.set(biquad::response::bandpass, freq, s.grain_q, 0, ctx.rate);
        // A narrower band lets less noise through, so the gain grows with the square root of the
        // filter's q: four times the q doubles it.
        const double noise_gain = 1.2 * std::sqrt(ctx.rate * s.grain_q / (std::numbers::pi * freq));
        double phase = 0.0;
        // The chirp is in semitones over the whole grain: 12 raises the pitch by almost an octave
        // by the last sample.
        const double chirp_per_sample = s.chirp / 12.0 / static_cast<double>(count);
        for (std::size_t j = 0; j < count && start + j < out.size(); ++j) {
            const double x = static_cast<double>(j) / static_cast<double>(count);
            double win;
            if (s.shape == grain_shape::hann) {
                // A quarter cycle of offset turns the sine into a cosine, so the window starts at
                // 0 and peaks at 1 halfway.
                win = 0.5 - 0.5 * fast_sine::of_cycles(x + 0.25);
            } else {
                // Rises over the first 4% of the grain, then decays; the last factor brings the
                // end down to zero.
                win = std::min(1.0, x / 0.04) * std::exp(-4.0 * x) * (1.0 - x);
            }
            double y = 0.0;
            if (s.noise_mix < 1.0) {
                y += (1.0 - s.noise_mix) * fast_sine::of_cycles(phase);
                phase = wrap(phase + freq * std::exp2(chirp_per_sample * static_cast<double>(j)) / ctx.rate);
            }
            if (s.noise_mix > 0.0) y += s.noise_mix * noise_gain * band.process(random.bipolar());
            out[start + j] += static_cast<float>(amp * win * y);
        }
    }
}

void render_modal(const source_recipe& s, const render_context& ctx, std::vector<float>& out, rng& random) {
    pitch_curve curve(s, ctx, random);
    double total = 0.0;
    for (const auto& m : s.modes) total += m.gain;
    // Scales positive gains to add up to 1, so the modes together start within full scale.
    const double norm = total > 0 ? 1.0 / total : 1.0;
    const std::size_t n = out.size();
    for (const auto& m : s.modes) {
        // Loss per sample; after `decay` seconds the mode has fallen to 1/e, about 37%.
        const double fall = std::exp(-1.0 / (m.decay * ctx.rate));
        double amp = m.gain * norm;
        double phase = 0.0;
        for (std::size_t b = 0; b < n && amp > 1e-5; b += c_pitch_block) {
            const double f = curve.at(ctx.time(static_cast<long long>(b))) * m.ratio;
            const double dt = f / ctx.rate;
            const std::size_t end = std::min(n, b + c_pitch_block);
            if (dt >= 0.49) {
                // Too high to render at this rate: the mode is silent but keeps decaying, so it
                // returns at the right level if the pitch drops.
                for (std::size_t i = b; i < end; ++i) amp *= fall;
                continue;
            }
            for (std::size_t i = b; i < end; ++i) {
                out[i] += static_cast<float>(amp * fast_sine::of_cycles(phase));
                phase = wrap(phase + dt);
                amp *= fall;
            }
        }
    }
}

// Places single-sample clicks; t keeps its fraction between clicks, so truncating to a sample
// index does not build up drift.
void render_impulses(const source_recipe& s, const render_context& ctx, std::vector<float>& out, rng& random) {
    pitch_curve curve(s, ctx, random);
    const double dur = static_cast<double>(out.size()) / ctx.rate;
    double t = 0.0;
    while (t < dur) {
        const std::size_t i = static_cast<std::size_t>(t * ctx.rate);
        if (i >= out.size()) break;
        out[i] += static_cast<float>(1.0 - s.amplitude_jitter * random.uniform());
        // The floor of 0.1 per second keeps the gap finite when the pitch is close to zero.
        const double rate = std::max(curve.at(ctx.time(static_cast<long long>(i))), 0.1);
        // At 20 per second and an irregularity of 1, gaps range from 5 to 95 ms. The 0.9 keeps
        // them above zero, so time moves forward.
        t += (1.0 + s.irregularity * random.bipolar() * 0.9) / rate;
    }
}

}  // namespace

// The buffer must start at zero because most generators add into it. Draws advance the caller's
// generator, so successive calls with it continue one sequence.
std::vector<float> source_renderer::render(const source_recipe& source, const render_context& ctx,
                                           std::size_t samples, rng& random) {
    std::vector<float> out(samples, 0.0f);
    switch (source.type) {
    case source_type::sine:
    case source_type::saw:
    case source_type::square:
    case source_type::triangle:
        render_oscillator(source, ctx, out, random);
        break;
    case source_type::noise:
        render_noise(source, out, random);
        break;
    case source_type::grains:
        render_grains(source, ctx, out, random);
        break;
    case source_type::modal:
        render_modal(source, ctx, out, random);
        break;
    case source_type::impulses:
        render_impulses(source, ctx, out, random);
        break;
    }
    return out;
}

}  // namespace sound_synth
