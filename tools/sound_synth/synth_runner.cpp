/*
 * Loads the recipes, optionally narrows them to the requested names, and renders them to WAV files
 * on several threads. Workers take clips from a shared sorted list through an atomic counter. The
 * first exception is stored under a mutex and rethrown in the calling thread after the join, so a
 * failed run never reaches the cleanup of old files.
 */
#include "synth_runner.hpp"

#include "clip_renderer.hpp"
#include "recipe_error.hpp"
#include "recipe_loader.hpp"
#include "wav_writer.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <mutex>
#include <set>
#include <thread>

namespace sound_synth {

run_report synth_runner::render_all(const std::vector<clip_recipe>& clips, const std::filesystem::path& output,
                                    unsigned jobs) {
    const auto started = std::chrono::steady_clock::now();
    std::filesystem::create_directories(output);

    // Longest first, so the music tracks do not all end up waiting at the back of the queue.
    std::vector<const clip_recipe*> order;
    // Holds pointers into clips, which must therefore stay unchanged until the workers have
    // joined.
    for (const auto& c : clips) order.push_back(&c);
    std::stable_sort(order.begin(), order.end(), [](const clip_recipe* a, const clip_recipe* b) {
        return clip_renderer::sample_count(*a) * a->layers.size() > clip_renderer::sample_count(*b) * b->layers.size();
    });

    // hardware_concurrency may return 0 when the count is unknown.
    if (jobs == 0) jobs = std::max(1u, std::thread::hardware_concurrency());
    jobs = std::min<unsigned>(jobs, static_cast<unsigned>(std::max<std::size_t>(1, order.size())));

    std::atomic<std::size_t> next{0};
    std::mutex failure_lock;
    std::exception_ptr failure;
    auto work = [&] {
        while (true) {
            // The atomic increment hands each index to one worker only, so no two threads write
            // the same entry.
            const std::size_t i = next.fetch_add(1);
            if (i >= order.size()) return;
            {
                std::lock_guard<std::mutex> lock(failure_lock);
                // After a failure the other workers finish their current clip and take no more.
                if (failure) return;
            }
            try {
                const clip_recipe& clip = *order[i];
                wav_writer::write(output / (clip.name + ".wav"), clip_renderer::render(clip), clip.rate);
            } catch (...) {
                // Caught here because an exception leaving a thread function would end the whole
                // process.
                std::lock_guard<std::mutex> lock(failure_lock);
                if (!failure) failure = std::current_exception();
                return;
            }
        }
    };
    std::vector<std::thread> pool;
    // Counts from 1 because the calling thread works too: four jobs start three threads.
    for (unsigned j = 1; j < jobs; ++j) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
    if (failure) std::rethrow_exception(failure);

    run_report report;
    report.clips = clips.size();
    for (const auto& c : clips) report.audio_seconds += static_cast<double>(clip_renderer::sample_count(c)) / c.rate;
    report.wall_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return report;
}

run_report synth_runner::run(const std::filesystem::path& recipes, const std::filesystem::path& output,
                             unsigned jobs, const std::vector<std::string>& only) {
    std::vector<clip_recipe> clips = recipe_loader::load_folder(recipes);
    if (!only.empty()) {
        std::set<std::string> wanted(only.begin(), only.end());
        std::vector<clip_recipe> picked;
        // Found names are erased from the set, so what remains has no matching recipe.
        for (auto& c : clips)
            if (wanted.erase(c.name)) picked.push_back(std::move(c));
        if (!wanted.empty()) throw recipe_error(recipes.string(), "", "no recipe for clip '" + *wanted.begin() + "'");
        clips = std::move(picked);
    }
    run_report report = render_all(clips, output, jobs);
    // A limited run must skip this, as clips left out of it would look stale and lose their files.
    if (only.empty()) prune(clips, output);
    return report;
}

void synth_runner::prune(const std::vector<clip_recipe>& clips, const std::filesystem::path& output) {
    // A clip whose recipe was removed must not linger in the packaged sounds.
    std::set<std::string> keep;
    for (const auto& c : clips) keep.insert(c.name + ".wav");
    std::vector<std::filesystem::path> stale;
    for (const auto& entry : std::filesystem::directory_iterator(output)) {
        const auto& path = entry.path();
        // Leftover .part files from interrupted writes never match a kept name, so they go too.
        const bool ours = path.extension() == ".wav" || path.extension() == ".part";
        if (entry.is_regular_file() && ours && !keep.count(path.filename().string())) stale.push_back(path);
    }
    // Removal waits until the listing is done, so the directory does not change under the
    // iterator.
    for (const auto& path : stale) std::filesystem::remove(path);
}

}  // namespace sound_synth
