#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace kestrune::bake {

struct Folders {
    std::filesystem::path sources;  ///< assets/
    std::filesystem::path baked;    ///< build/assets/
};

/// One piece of baking. Jobs run side by side, and only when their recipe has changed or an output is gone.
struct Job {
    std::vector<std::filesystem::path>
        outputs;                ///< Relative to the baked folder; their folders exist when `run` starts.
    std::string recipe;         ///< Everything that the outputs depend on.
    std::function<void()> run;  ///< Throws an exception that names the source at fault.
};

}  // namespace kestrune::bake
