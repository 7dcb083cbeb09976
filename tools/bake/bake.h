#pragma once

#include "bake/job.h"
#include "engine/core/build_settings.h"

namespace kestrune::bake {

struct Outcome {
    int jobsRun = 0;
    std::vector<std::string> faults;
};

/// Brings the baked folder up to date. What is at fault is left out; all the rest is baked.
Outcome bakeAssets(const Folders& folders, const TextureKey& key);

}  // namespace kestrune::bake
