#pragma once

#include <cstdint>
#include <fstream>
#include <map>
#include <mutex>
#include <set>

#include "bake/job.h"

namespace kestrune::bake {

/// What the baker keeps for itself, inside the baked folder.
inline const std::filesystem::path kCacheFolder = ".cache";

/// Runs the jobs that are due. Its ledger in the baked folder says from which recipe each output was made, and is
/// written as the work goes on, so an interrupted bake loses nothing and trusts nothing half made.
class Oven {
public:
    explicit Oven(std::filesystem::path baked);

    /// Calls `plan` and runs its jobs side by side. Faults are gathered, and stop nothing else.
    void run(const std::function<std::vector<Job>()>& plan);
    void report(std::string fault) { faults_.push_back(std::move(fault)); }

    /// Removes the outputs that no job makes any more; but not after a fault, which may have hidden their jobs.
    void finish();

    const std::vector<std::string>& faults() const { return faults_; }
    int jobsRun() const { return jobsRun_; }

private:
    bool isDue(const Job& job) const;
    void bake(const Job& job);
    void note(const Job& job, std::uint64_t recipe);

    std::filesystem::path baked_;
    std::map<std::string, std::uint64_t> ledger_;
    std::ofstream ledgerFile_;
    std::mutex ledgerMutex_;
    std::set<std::string> claimed_;
    std::vector<std::string> faults_;
    int jobsRun_ = 0;
};

}  // namespace kestrune::bake
