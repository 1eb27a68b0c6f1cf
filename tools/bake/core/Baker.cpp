/*
 * Plans the whole package, deletes listed files that the plan no longer makes, and runs the jobs
 * whose outputs are not current. A manifest in the package links each output to a key; it is saved
 * once before the work, with due jobs marked, and again after it. Worker threads share the
 * manifest and the report under one mutex.
 */
#include "core/Baker.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

#include "image/PictureJobs.h"

namespace bake {
namespace {

// Which files of the package are ours, and the key that each was made from.
class Manifest {
public:
    explicit Manifest(const fs::path& package) : _package(package), _file(package / ".baked") {
        // Without a manifest no key is known, so all jobs are due.
        if (!fs::exists(_file)) return;
        std::istringstream lines(readFile(_file));
        std::uint64_t key = 0;
        // The key ends at the first blank and the rest of the line is the path, which may
        // therefore contain spaces.
        for (std::string output; lines >> key && std::getline(lines >> std::ws, output);) _keys[output] = key;
    }

    // One missing file or differing key among the outputs makes the whole job due, since a job
    // makes them together.
    bool isCurrent(const Job& job, std::uint64_t key) const {
        return std::ranges::all_of(job.outputs, [&](const std::string& output) {
            const auto found = _keys.find(output);
            return found != _keys.end() && found->second == key && fs::exists(_package / output);
        });
    }

    void record(const Job& job, std::uint64_t key) {
        for (const auto& output : job.outputs) _keys[output] = key;
    }

    // Looks at the manifest's entries alone, so files that it does not list stay in the package.
    std::size_t removeFilesNotIn(const Plan& plan) {
        return std::erase_if(_keys, [&](const auto& entry) {
            if (plan.makes(entry.first)) return false;
            fs::remove(_package / entry.first);
            return true;
        });
    }

    void save() const {
        std::string text;
        for (const auto& [output, key] : _keys) text += fmt::format("{} {}\n", key, output);
        writeFile(_file, text);
    }

private:
    fs::path _package;
    fs::path _file;
    std::map<std::string, std::uint64_t> _keys;
};

// Runs the work and gives its mistake, if any, as a line for the user.
std::optional<std::string> attempt(const Location& where, const std::function<void()>& work) {
    try {
        work();
        return std::nullopt;
    } catch (const Error& error) {
        return error.what();
    } catch (const std::exception& error) {
        return Error(where, "{}", error.what()).what();
    }
}

void run(const Job& job, const fs::path& package) {
    const auto files = job.make();
    for (std::size_t index = 0; index < job.outputs.size(); ++index) {
        // at() throws when the job gave fewer results than it has outputs, and attempt() turns
        // that into a reported error.
        writeFile(package / job.outputs[index], files.at(index));
    }
}

// The shared counter gives each index to one worker. The threads are declared after it, so they
// are joined before it goes away. Three jobs on eight cores start three threads; no jobs start
// one, which ends at once.
void onAllCores(const std::vector<const Job*>& jobs, const std::function<void(const Job&)>& work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers(
        std::clamp<std::size_t>(jobs.size(), 1, std::max(1u, std::thread::hardware_concurrency())));
    for (auto& worker : workers) {
        worker = std::jthread([&] {
            for (auto index = next++; index < jobs.size(); index = next++) work(*jobs[index]);
        });
    }
}

}  // namespace

Report bakePackage(const Options& options, const std::vector<Kind>& kinds) {
    Report report;
    Plan plan(options.assets);
    const auto planWith = [&](const Kind& kind) {
        if (auto error = attempt({options.assets}, [&] { kind(plan); })) report.errors.push_back(*error);
    };
    std::ranges::for_each(kinds, planWith);
    // Runs once the kinds have added their pictures to the plan.
    planWith(planPictureJobs);
    // Half a plan would bake sheets with frames missing and take good files for stale ones.
    if (!report.errors.empty()) return report;

    Manifest manifest(options.package);
    report.removed = manifest.removeFilesNotIn(plan);

    const auto keyOf = [&](const Job& job) { return Hash(options.bakerVersion, job.key).value(); };
    std::vector<const Job*> due;
    for (const auto& job : plan.jobs()) {
        if (manifest.isCurrent(job, keyOf(job))) continue;
        due.push_back(&job);
        // The 0 marks outputs as not baked. A job that fails keeps it and is due again next time,
        // while its files stay listed and can still be removed.
        manifest.record(job, 0);
    }
    report.unchanged = plan.jobs().size() - due.size();
    // Saved first too, so that a bake that is cut short leaves no new file under an old key.
    manifest.save();

    std::mutex mutex;
    onAllCores(due, [&](const Job& job) {
        const auto error = attempt(job.origin, [&] { run(job, options.package); });
        // Making and writing happen before the lock, so jobs overlap there; the counts, the
        // manifest and the progress calls take turns.
        const std::lock_guard lock(mutex);
        if (error) {
            report.errors.push_back(*error);
        } else {
            manifest.record(job, keyOf(job));
            ++report.baked;
        }
        if (options.onProgress) options.onProgress(report.baked + report.errors.size(), due.size());
    });
    manifest.save();
    // Jobs end in varying order; sorting makes the list the same from run to run.
    std::ranges::sort(report.errors);
    return report;
}

}  // namespace bake
