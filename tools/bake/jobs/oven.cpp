/*
 * Runs the jobs whose outputs are missing or were made from another recipe, judged by the digests
 * in a ledger. run() may be called for several rounds, and finish() comes last, because it closes
 * the ledger and needs the claims of all rounds.
 */
#include "bake/jobs/oven.h"

#include <algorithm>

#include "bake/support.h"

namespace kestrune::bake {
namespace {

// Noted before a job starts, so that one that is cut off is due next time.
constexpr std::uint64_t kUnfinished = 0;

std::filesystem::path ledgerIn(const std::filesystem::path& baked) {
    return baked / kCacheFolder / "ledger";
}

}  // namespace

Oven::Oven(std::filesystem::path baked) : baked_(std::move(baked)) {
    create_directories(baked_ / kCacheFolder);
    std::ifstream lines(ledgerIn(baked_));
    std::uint64_t recipe = 0;
    // Later lines replace earlier ones for the same output, which lets the ledger be written by
    // appending alone.
    for (std::string output; std::getline(lines >> recipe >> std::ws, output);) ledger_[output] = recipe;
    ledgerFile_.open(ledgerIn(baked_), std::ios::app);
}

void Oven::run(const std::function<std::vector<Job>()>& plan) {
    std::vector<Job> jobs;
    try {
        jobs = plan();
    } catch (const std::exception& fault) {
        report(fault.what());
    }

    std::vector<const Job*> due;
    for (const Job& job : jobs) {
        const auto taken =
            std::ranges::find_if(job.outputs, [&](const auto& output) { return !claimed_.insert(output).second; });
        if (taken != job.outputs.end()) {
            report(taken->string() + " is made twice");
        } else if (isDue(job)) {
            due.push_back(&job);
        }
    }
    jobsRun_ += static_cast<int>(due.size());
    for (auto& fault : inParallel(due.size(), [&](std::size_t index) { bake(*due[index]); })) report(std::move(fault));
}

void Oven::finish() {
    std::string lines;
    for (const auto& [output, recipe] : ledger_) {
        if (faults_.empty() && !claimed_.contains(output)) {
            remove(baked_ / output);
        } else {
            lines += std::to_string(recipe) + ' ' + output + '\n';
        }
    }
    // Closed before the same file is rewritten with one line for each output kept.
    ledgerFile_.close();
    save(ledgerIn(baked_), lines);
}

bool Oven::isDue(const Job& job) const {
    const std::uint64_t recipe = digest(job.recipe);
    return std::ranges::any_of(job.outputs, [&](const auto& output) {
        const auto entry = ledger_.find(output);
        return entry == ledger_.end() || entry->second != recipe || !exists(baked_ / output);
    });
}

void Oven::bake(const Job& job) {
    note(job, kUnfinished);
    for (const auto& output : job.outputs) {
        create_directories((baked_ / output).parent_path());
        // A failed job then leaves no old output to be taken for a new one, and create_symlink()
        // in the font jobs finds its place free.
        remove(baked_ / output);
    }
    job.run();
    note(job, digest(job.recipe));
}

void Oven::note(const Job& job, std::uint64_t recipe) {
    // Jobs on several threads share the map and the stream. The flush after each line keeps it if
    // the bake is interrupted.
    const std::scoped_lock lock(ledgerMutex_);
    for (const auto& output : job.outputs) {
        ledger_[output] = recipe;
        ledgerFile_ << recipe << ' ' << output.string() << std::endl;
    }
}

}  // namespace kestrune::bake
