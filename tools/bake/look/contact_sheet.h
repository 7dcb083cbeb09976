#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/art/library.h"

namespace kestrune::bake {

struct LookOptions {
    std::vector<std::string> only;  ///< Shell patterns for the names to show; all, when there are none.
    double zoom = 1;
    bool strips = false;
};

struct LookResult {
    std::vector<std::filesystem::path> pages;
    std::vector<std::string> faults;
};

/// Shows what `files` draw in `out.png`, and in `out-2.png` and so on when one page is too small.
LookResult makeContactSheet(Library& library, const std::vector<std::string>& files, const LookOptions& options,
                            const std::filesystem::path& out);

}  // namespace kestrune::bake
