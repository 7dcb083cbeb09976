#pragma once

#include <vector>

#include "bake/job.h"

namespace kestrune::bake {

/// One job for each tune of assets/music/ and each effect of assets/sounds/.
std::vector<Job> soundJobs(const Folders& folders);

}  // namespace kestrune::bake
