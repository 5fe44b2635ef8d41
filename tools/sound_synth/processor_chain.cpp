/*
 * Changes a sample buffer in place by running processors over it in list order, each one working
 * on the output of the one before. apply_one() picks the routine by type. The filters work in
 * blocks of c_block samples: coefficients are worked out at the start of a block and the samples
 * then run through state that lasts for the whole buffer. Filters, formants and tremolo each draw
 * one seed from the shared generator, so the order of the chain also decides which random movement
 * each one gets.
 */
#include "processor_chain.hpp"

#include "biquad.hpp"
#include "envelope.hpp"
#include "fast_sine.hpp"
#include "reverb.hpp"
#include "smooth_noise.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound_synth {

namespace {

// At 44100 Hz a block lasts about 0.36 ms. Smaller blocks follow fast sweeps more closely but cost
// more exp, pow and coefficient work.
constexpr std::size_t c_block = 16;  // coefficients of moving filters are refreshed this often

// Cut-off frequency over time: sweep or breakpoints, times an LFO and a random wander in octaves.
class frequency_curve {
public:
    // The seed is drawn even when wander is off, so switching wander on or off does not shift the
    // random numbers of later processors. The recipe and context are held by reference and must
    // outlive the curve.
    frequency_curve(const processor_recipe& p, const render_context& ctx, rng& random)
        : m_p(p), m_ctx(ctx), m_wander(p.wander.active() ? p.wander.rate : 1.0, random.next()),
          m_lfo_rate(ctx.snap(p.lfo.rate)) {
        // Breakpoints glide evenly in pitch, so they are interpolated as logarithms.
        for (const auto& b : p.freq_points) m_log_points.push_back({b.time, std::log(b.value)});
    }

    // When this is false, at() gives the same value for every t, and the filters set their
    // coefficients only once.
    bool moving() const { return m_p.freq_end || !m_p.freq_points.empty() || m_p.lfo.active() || m_p.wander.active(); }

    // Breakpoints win over freq_end, and freq_end over the fixed frequency. LFO and wander are
    // then added up in octaves and applied as one factor: +1 doubles the frequency, -1 halves it.
    double at(double t) {
        double f = m_p.freq;
        if (!m_p.freq_points.empty()) {
            f = std::exp(envelope::interpolate(m_log_points, t));
        } else if (m_p.freq_end) {
            // The clamp holds the start or end frequency outside the clip. The sweep is even in
            // pitch: from 200 to 800 Hz, the halfway point is 200 * 4^0.5 = 400 Hz, not 500.
            double q = std::clamp(t / m_ctx.duration, 0.0, 1.0);
            f = m_p.freq * std::pow(*m_p.freq_end / m_p.freq, q);
        }
        double oct = 0.0;
        if (m_p.lfo.active()) oct += m_p.lfo.depth * std::sin(2.0 * std::numbers::pi * m_lfo_rate * t);
        if (m_p.wander.active()) oct += m_p.wander.depth * m_wander.at(t);
        if (oct != 0.0) f *= std::exp2(oct);
        return f;
    }

private:
    const processor_recipe& m_p;
    const render_context& m_ctx;
    smooth_noise m_wander;
    double m_lfo_rate;
    std::vector<breakpoint> m_log_points;
};

biquad::response response_of(processor_type t) {
    switch (t) {
    case processor_type::highpass: return biquad::response::highpass;
    case processor_type::bandpass: return biquad::response::bandpass;
    case processor_type::notch: return biquad::response::notch;
    case processor_type::peak: return biquad::response::peak;
    default: return biquad::response::lowpass;
    }
}

// Runs the stages in series, each with the full q and gain_db rather than a share of them.
void apply_biquad(std::vector<float>& buf, const processor_recipe& p, const render_context& ctx, rng& random) {
    frequency_curve curve(p, ctx, random);
    std::vector<biquad> stages(static_cast<std::size_t>(p.stages));
    const auto resp = response_of(p.type);
    const bool moving = curve.moving();
    // Covers the first block and filters that do not move, which is why the loop below refreshes
    // only from b > 0.
    for (auto& s : stages) s.set(resp, curve.at(ctx.time(0)), p.q, p.gain_db, ctx.rate);
    for (std::size_t b = 0; b < buf.size(); b += c_block) {
        if (moving && b > 0) {
            const double f = curve.at(ctx.time(static_cast<long long>(b)));
            for (auto& s : stages) s.set(resp, f, p.q, p.gain_db, ctx.rate);
        }
        const std::size_t end = std::min(buf.size(), b + c_block);
        for (std::size_t i = b; i < end; ++i) {
            double y = buf[i];
            for (auto& s : stages) y = s.process(y);
            buf[i] = static_cast<float>(y);
        }
    }
}

// A one-pole low-pass; the high-pass is the input minus that low-passed state. The loader accepts
// no lfo or wander for these types, so only freq_end or breakpoints move them.
void apply_onepole(std::vector<float>& buf, const processor_recipe& p, const render_context& ctx, rng& random) {
    frequency_curve curve(p, ctx, random);
    const bool high = p.type == processor_type::onepole_highpass;
    double state = 0.0, a = 0.0;
    for (std::size_t b = 0; b < buf.size(); b += c_block) {
        if (b == 0 || curve.moving()) {
            // The limits keep a strictly between 0 and 1, so the state always moves towards the
            // input without passing it. For 1000 Hz at 44100 Hz, a is about 0.133.
            const double f = std::clamp(curve.at(ctx.time(static_cast<long long>(b))), 1.0, ctx.rate * 0.45);
            a = 1.0 - std::exp(-2.0 * std::numbers::pi * f / ctx.rate);
        }
        const std::size_t end = std::min(buf.size(), b + c_block);
        for (std::size_t i = b; i < end; ++i) {
            state += a * (buf[i] - state);
            buf[i] = static_cast<float>(high ? buf[i] - state : state);
        }
    }
}

// Feeds the input to three band-passes side by side, one per formant, and sums them with falling
// gains. Neighbouring vowels are blended linearly in Hz. Needs at least one vowel, since n is used
// as a divisor and as n - 1; the loader refuses an empty list.
void apply_formant(std::vector<float>& buf, const processor_recipe& p, const render_context& ctx, rng& random) {
    static constexpr double c_gains[3] = {1.0, 0.6, 0.35};
    const std::size_t n = p.formants.size();
    smooth_noise wander(p.wander.active() ? p.wander.rate : 1.0, random.next());
    biquad bands[3];
    const double total = ctx.loop_length > 0 ? ctx.loop_length : ctx.duration;
    for (std::size_t b = 0; b < buf.size(); b += c_block) {
        const double t = ctx.time(static_cast<long long>(b));
        // Vowels spread over the clip; in loops they cycle so the seam lands on the first vowel.
        double pos;
        std::size_t k0, k1;
        // A loop has n glides, the last leading back to the first vowel: with 3 vowels over 6 s, t
        // = 5 gives pos = 2.5, halfway from vowel 2 to vowel 0. Subtracting the floor also wraps
        // negative times into the cycle.
        if (ctx.loop_length > 0) {
            double u = t / total;
            pos = (u - std::floor(u)) * static_cast<double>(n);
            k0 = static_cast<std::size_t>(pos) % n;
            k1 = (k0 + 1) % n;
        } else {
            // Without a loop there are n - 1 glides: 3 vowels over 6 s reach the middle one at t =
            // 3. At the end k0 and k1 both stop at the last vowel, and a single vowel gives pos =
            // 0 throughout.
            pos = std::clamp(t / total, 0.0, 1.0) * static_cast<double>(n - 1);
            k0 = std::min(static_cast<std::size_t>(pos), n - 1);
            k1 = std::min(k0 + 1, n - 1);
        }
        const double f = pos - std::floor(pos);
        double scale = p.shift;
        if (p.wander.active()) scale *= std::exp2(p.wander.depth * wander.at(t));
        for (int k = 0; k < 3; ++k) {
            const double freq = (p.formants[k0][k] + (p.formants[k1][k] - p.formants[k0][k]) * f) * scale;
            bands[k].set(biquad::response::bandpass, freq, p.q, 0.0, ctx.rate);
        }
        const std::size_t end = std::min(buf.size(), b + c_block);
        for (std::size_t i = b; i < end; ++i) {
            const double x = buf[i];
            double y = 0.0;
            for (int k = 0; k < 3; ++k) y += c_gains[k] * bands[k].process(x);
            buf[i] = static_cast<float>(2.0 * y);
        }
    }
}

// Scales each sample by 1 - depth * m, so a depth of 0.5 moves the gain between 1 and 0.5 and
// never boosts.
void apply_tremolo(std::vector<float>& buf, const processor_recipe& p, const render_context& ctx, rng& random) {
    const double rate = p.shape == tremolo_shape::random ? p.rate : ctx.snap(p.rate);
    smooth_noise wobble(rate, random.next());
    for (std::size_t i = 0; i < buf.size(); ++i) {
        const double t = ctx.time(static_cast<long long>(i));
        double m;  // 0..1, 1 = full dip
        switch (p.shape) {
        case tremolo_shape::sine:
            // The quarter-cycle offset starts the sine at its crest, so m is 0 at t = 0 and the
            // sound begins undipped.
            m = 0.5 - 0.5 * fast_sine::of_cycles(rate * t + 0.25);
            break;
        case tremolo_shape::square:
            // The tanh flattens the sine into a near-square with short slopes, which avoids the
            // clicks of a hard switch.
            m = 0.5 + 0.5 * std::tanh(5.0 * fast_sine::of_cycles(rate * t));
            break;
        default:
            m = 0.5 + 0.5 * wobble.at(t);
            break;
        }
        buf[i] = static_cast<float>(buf[i] * (1.0 - p.depth * m));
    }
}

// The line is a ring of d samples, so line[pos] holds what was written d samples ago and must be
// read before it is overwritten. Only the feedback path is damped: the first echo keeps its
// brightness and later ones grow duller. A damp of 1 leaves low at 0, so there is a single echo.
// The buffer does not grow, so echoes past its end are cut.
void apply_echo(std::vector<float>& buf, const processor_recipe& p, const render_context& ctx) {
    const std::size_t d = std::max<std::size_t>(1, static_cast<std::size_t>(p.delay * ctx.rate));
    std::vector<float> line(d, 0.0f);
    std::size_t pos = 0;
    double low = 0.0;
    for (auto& s : buf) {
        const double delayed = line[pos];
        low += (1.0 - p.damp) * (delayed - low);
        line[pos] = static_cast<float>(s + p.feedback * low);
        if (++pos == d) pos = 0;
        s = static_cast<float>(s + p.mix * delayed);
    }
}

}  // namespace

void processor_chain::apply_one(std::vector<float>& buf, const processor_recipe& p, const render_context& ctx,
                                rng& random) {
    switch (p.type) {
    case processor_type::lowpass:
    case processor_type::highpass:
    case processor_type::bandpass:
    case processor_type::notch:
    case processor_type::peak:
        apply_biquad(buf, p, ctx, random);
        break;
    case processor_type::onepole_lowpass:
    case processor_type::onepole_highpass:
        apply_onepole(buf, p, ctx, random);
        break;
    case processor_type::formant:
        apply_formant(buf, p, ctx, random);
        break;
    case processor_type::distort: {
        // Scales the curve so that an input of 1 still comes out as 1. With drive 2 the factor is
        // about 1.037, and an input of 0.5 becomes about 0.79. Drive must not be 0; the loader's
        // minimum is 0.1.
        const double norm = 1.0 / std::tanh(p.drive);
        for (auto& s : buf) s = static_cast<float>(s * (1.0 - p.mix) + p.mix * std::tanh(p.drive * s) * norm);
        break;
    }
    case processor_type::tremolo:
        apply_tremolo(buf, p, ctx, random);
        break;
    case processor_type::ringmod: {
        // The mix blends the multiplier, not two signals: at 0 it is a constant 1, at 1 it is the
        // bare sine.
        const double f = ctx.snap(p.freq);
        for (std::size_t i = 0; i < buf.size(); ++i) {
            const double m = fast_sine::of_cycles(f * ctx.time(static_cast<long long>(i)));
            buf[i] = static_cast<float>(buf[i] * ((1.0 - p.mix) + p.mix * m));
        }
        break;
    }
    case processor_type::echo:
        apply_echo(buf, p, ctx);
        break;
    case processor_type::reverb: {
        reverb room(ctx.rate, p.size, p.damp);
        room.process(buf, p.mix);
        break;
    }
    }
}

void processor_chain::apply(std::vector<float>& buffer, const std::vector<processor_recipe>& chain,
                            const render_context& ctx, rng& random) {
    for (const auto& p : chain) apply_one(buffer, p, ctx, random);
}

}  // namespace sound_synth
