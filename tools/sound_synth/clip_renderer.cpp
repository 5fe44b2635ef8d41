/*
 * Renders a clip recipe into finished samples. Layers are mixed into one buffer, which then passes
 * through the master chain and DC removal. A loop has its tail blended into its head, while a
 * one-shot gets edge fades, and both are scaled to the requested peak last. The timeline carries
 * the shared offsets: loops render a preroll before time 0 and a tail after the end. Seeds are
 * derived from the clip's seed per layer and per event.
 */
#include "clip_renderer.hpp"

#include "envelope.hpp"
#include "processor_chain.hpp"
#include "recipe_error.hpp"
#include "render_context.hpp"
#include "rng.hpp"
#include "source_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound_synth {

namespace {

constexpr double c_dc_cutoff = 12.0;
constexpr double c_fade_in = 0.001, c_fade_out = 0.008;
constexpr double c_event_fade_out = 0.004;  // a layer cut off at its length must not click

struct timeline {
    int rate;
    std::size_t total;      // samples rendered
    long long origin;       // index of time 0
    std::size_t length;     // samples of the finished clip
    std::size_t crossfade;  // loops only
    double loop_length;     // seconds, 0 for one-shots
};

timeline make_timeline(const clip_recipe& clip) {
    timeline tl{};
    tl.rate = clip.rate;
    tl.length = clip_renderer::sample_count(clip);
    if (clip.loop) {
        tl.origin = std::llround(clip.preroll * clip.rate);
        tl.crossfade = static_cast<std::size_t>(std::llround(clip.crossfade * clip.rate));
        // At 48000 Hz, a 2 s loop with 0.5 s preroll and 0.1 s crossfade has origin 24000, length
        // 96000 and total 24000 + 96000 + 4800 = 124800.
        tl.total = static_cast<std::size_t>(tl.origin) + tl.length + tl.crossfade;
        // Taken from the rounded sample count, not from clip.length, so the period matches the
        // samples exactly.
        tl.loop_length = static_cast<double>(tl.length) / clip.rate;
    } else {
        tl.origin = 0;
        tl.crossfade = 0;
        tl.total = tl.length;
        tl.loop_length = 0.0;
    }
    return tl;
}

// One event: source, envelope, chain, gain. `local_offset` is the layer-local time of sample 0;
// one-shot events fade out over their last few milliseconds.
std::vector<float> render_event(const layer_recipe& layer, const timeline& tl, std::size_t samples,
                                double local_offset, double pitch_factor, std::uint64_t seed, bool one_shot) {
    rng random(seed);
    render_context ctx;
    ctx.rate = tl.rate;
    ctx.duration = static_cast<double>(samples) / tl.rate;
    ctx.time_offset = local_offset;
    // Events of a repeating layer are rendered as separate sounds; their periodicity comes from
    // where render_layer places the copies.
    ctx.loop_length = layer.repeat.active ? 0.0 : tl.loop_length;
    ctx.pitch_factor = pitch_factor;
    std::vector<float> buf = source_renderer::render(layer.source, ctx, samples, random);
    if (layer.envelope.type != envelope_recipe::kind::none) {
        envelope env(layer.envelope, ctx.duration);
        const double period = ctx.loop_length;
        for (std::size_t i = 0; i < buf.size(); ++i) {
            // Times in the preroll can be negative. Subtracting the floor wraps them into the
            // period: with 2 s, -0.5 becomes 1.5.
            double t = ctx.time(static_cast<long long>(i));
            // Envelopes of whole-loop layers repeat with the loop.
            if (period > 0) t -= std::floor(t / period) * period;
            buf[i] = static_cast<float>(buf[i] * env.at(t));
        }
    }
    // The chain runs after the envelope, so whatever it adds is not shaped by the envelope. The
    // fade below is what ends it smoothly.
    processor_chain::apply(buf, layer.chain, ctx, random);
    if (layer.gain != 1.0)
        for (auto& s : buf) s = static_cast<float>(s * layer.gain);
    if (one_shot) {
        // At 48000 Hz this is 192 samples, but never more than a quarter of the event. The last
        // sample is multiplied by 0.
        const auto fade = std::min(buf.size() / 4, static_cast<std::size_t>(c_event_fade_out * tl.rate));
        for (std::size_t i = 0; i < fade; ++i)
            buf[buf.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
    return buf;
}

void add_at(std::vector<float>& mix, const std::vector<float>& ev, long long at, double gain) {
    for (std::size_t j = 0; j < ev.size(); ++j) {
        const long long k = at + static_cast<long long>(j);
        // Events may begin before the buffer or run past its end; only the overlapping part is
        // mixed.
        if (k < 0) continue;
        if (k >= static_cast<long long>(mix.size())) break;
        mix[static_cast<std::size_t>(k)] += static_cast<float>(ev[j] * gain);
    }
}

void render_layer(const clip_recipe& clip, std::size_t index, const timeline& tl, std::vector<float>& mix) {
    const layer_recipe& layer = clip.layers[index];
    const std::uint64_t layer_seed = rng::mix(clip.seed, index + 1);
    const double length_s = static_cast<double>(tl.length) / tl.rate;

    if (!layer.repeat.active) {
        if (clip.loop) {
            // A continuous layer in a loop fills the whole buffer, preroll and tail included, so
            // local time starts at minus the preroll.
            auto ev = render_event(layer, tl, tl.total, -static_cast<double>(tl.origin) / tl.rate, 1.0, layer_seed,
                                   false);
            add_at(mix, ev, 0, 1.0);
        } else {
            const double len = layer.length ? *layer.length : length_s - layer.start;
            // At least one sample is rendered, even when the layer starts at or after the clip's
            // end.
            const auto n = static_cast<std::size_t>(std::max(1.0, std::round(len * tl.rate)));
            auto ev = render_event(layer, tl, n, 0.0, 1.0, layer_seed, true);
            add_at(mix, ev, std::llround(layer.start * tl.rate), 1.0);
        }
        return;
    }

    const repeat_recipe& rep = layer.repeat;
    // A repeating layer must have its length set, since it is read here without a check.
    const auto event_samples = static_cast<std::size_t>(std::max(1.0, std::round(*layer.length * tl.rate)));
    double interval = rep.interval;
    int count = rep.count;
    if (clip.loop && count == 0) {
        // A whole number of events per loop keeps the pattern periodic.
        count = std::max(1, static_cast<int>(std::lround(length_s / interval)));
        // The interval is adjusted to fit: a 2 s loop at 0.3 s rounds 6.67 to 7 events, 0.286 s
        // apart.
        interval = length_s / count;
    } else if (count == 0) {
        count = std::max(1, static_cast<int>(std::ceil((length_s - layer.start) / interval)));
    }
    for (int k = 0; k < count; ++k) {
        // Each event has its own generator, so its variation does not depend on how many numbers
        // other events drew. The draws below run in a fixed order, and reordering them changes the
        // rendered sound.
        rng pick(rng::mix(layer_seed, static_cast<std::uint64_t>(k) + 1000));
        const double shift = rep.jitter * pick.bipolar();
        // Pitch jitter is in semitones: an offset of 12 gives a factor of 2.
        const double pitch = std::exp2(rep.pitch_jitter * pick.bipolar() / 12.0);
        const double gain = 1.0 - rep.gain_jitter * pick.uniform();
        const double start = layer.start + k * interval + shift;
        if (!clip.loop && start >= length_s) break;
        auto ev = render_event(layer, tl, event_samples, 0.0, pitch, pick.next(), true);
        if (!clip.loop) {
            add_at(mix, ev, std::llround(start * tl.rate), gain);
            continue;
        }
        // In loops the same event sounds once per period, so copies before and after the loop
        // (into the preroll and the tail) make the buffer repeat exactly.
        const long long period = static_cast<long long>(tl.length);
        long long at = tl.origin + std::llround(start * tl.rate);
        while (at + static_cast<long long>(event_samples) > 0) at -= period;
        // The loop above stepped back to a copy that ends before the buffer, so one period later
        // is the first that can be heard. With a period of 96000, origin 24000, total 124800 and a
        // 10000-sample event at time 0, copies land at 24000 and 120000.
        for (at += period; at < static_cast<long long>(tl.total); at += period) add_at(mix, ev, at, gain);
    }
}

void remove_dc(std::vector<float>& buf, int rate) {
    const double a = 1.0 - std::exp(-2.0 * std::numbers::pi * c_dc_cutoff / rate);
    double low = 0.0;
    for (auto& s : buf) {
        // low follows the slow average of the signal, and subtracting it leaves a one-pole
        // highpass.
        low += a * (s - low);
        s = static_cast<float>(s - low);
    }
}

// Blends the rendered tail after the loop end into the loop's head, so the last sample runs on
// into the first. The weights keep the loudness steady whether the two parts agree or not.
std::vector<float> close_loop(const std::vector<float>& buf, const timeline& tl) {
    std::vector<float> out(buf.begin() + tl.origin, buf.begin() + tl.origin + static_cast<long long>(tl.length));
    const std::size_t x = std::min(tl.crossfade, tl.length);
    if (x == 0) return out;
    const float* head = buf.data() + tl.origin;
    // The tail is read past the loop's end, which relies on make_timeline having added crossfade
    // samples to the total.
    const float* tail = head + tl.length;
    double hh = 0, tt = 0, ht = 0;
    for (std::size_t i = 0; i < x; ++i) {
        hh += head[i] * head[i];
        tt += tail[i] * tail[i];
        ht += head[i] * tail[i];
    }
    // Measures how alike the two parts are, from 0 for unrelated to 1 for the same waveform. A
    // silent part counts as unrelated and avoids dividing by zero.
    const double rho = (hh > 0 && tt > 0) ? std::clamp(ht / std::sqrt(hh * tt), 0.0, 1.0) : 0.0;
    for (std::size_t i = 0; i < x; ++i) {
        // The head's weight rises from near 0 to near 1, so the output starts as the continuation
        // of the last sample. With x = 4 the weights are 0.125, 0.375, 0.625 and 0.875.
        const double w = (static_cast<double>(i) + 0.5) / static_cast<double>(x);
        const double a = w, b = 1.0 - w;
        // Halfway, unrelated parts are raised by 1.41 to make up for the lost power, while
        // identical parts get 1.
        const double norm = 1.0 / std::sqrt(a * a + b * b + 2.0 * rho * a * b);
        out[i] = static_cast<float>((head[i] * a + tail[i] * b) * norm);
    }
    return out;
}

void fade_edges(std::vector<float>& out, int rate) {
    // The quarter limit keeps the two fades from overlapping in very short clips.
    const auto in = std::min(out.size() / 4, static_cast<std::size_t>(c_fade_in * rate));
    const auto fo = std::min(out.size() / 4, static_cast<std::size_t>(c_fade_out * rate));
    for (std::size_t i = 0; i < in; ++i) out[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (std::size_t i = 0; i < fo; ++i) out[out.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fo);
}

}  // namespace

std::size_t clip_renderer::sample_count(const clip_recipe& clip) {
    return static_cast<std::size_t>(std::max(1LL, std::llround(clip.length * clip.rate)));
}

std::vector<float> clip_renderer::render(const clip_recipe& clip) {
    const timeline tl = make_timeline(clip);
    std::vector<float> mix(tl.total, 0.0f);
    for (std::size_t i = 0; i < clip.layers.size(); ++i) render_layer(clip, i, tl, mix);

    render_context ctx;
    ctx.rate = tl.rate;
    ctx.duration = static_cast<double>(tl.total) / tl.rate;
    ctx.time_offset = -static_cast<double>(tl.origin) / tl.rate;
    ctx.loop_length = tl.loop_length;
    rng random(rng::mix(clip.seed, 0xA5A5));
    processor_chain::apply(mix, clip.master, ctx, random);
    // Done before the loop is closed, so the filter runs straight through from loop end into tail,
    // and its start-up falls in the preroll if there is one.
    remove_dc(mix, tl.rate);

    std::vector<float> out = clip.loop ? close_loop(mix, tl) : std::move(mix);
    if (!clip.loop) {
        out.resize(tl.length);
        fade_edges(out, tl.rate);
    }

    double peak = 0.0;
    for (float s : out) {
        // Checked for each sample because std::max would pass over a NaN here and leave the peak
        // looking valid.
        if (!std::isfinite(s)) throw recipe_error(clip.file, "clips." + clip.name, "renders invalid samples");
        peak = std::max(peak, static_cast<double>(std::fabs(s)));
    }
    // Near silence is refused, as dividing by such a peak would blow up noise or divide by zero.
    if (peak < 1e-7) throw recipe_error(clip.file, "clips." + clip.name, "renders silence");
    // With peak_db = -6 the target is 0.501, so a measured peak of 0.25 gives a gain of about 2.
    const double gain = std::pow(10.0, clip.peak_db / 20.0) / peak;
    for (auto& s : out) s = static_cast<float>(s * gain);
    return out;
}

}  // namespace sound_synth
