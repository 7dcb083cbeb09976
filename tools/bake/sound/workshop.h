#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "bake/support.h"

namespace kestrune::bake {

using Words = std::vector<std::string>;

Words operator+(Words first, const Words& second);

/// A temporary folder in which one job runs other programs and trades files with them.
class Workshop {
public:
    Workshop();
    ~Workshop();
    Workshop(const Workshop&) = delete;
    Workshop& operator=(const Workshop&) = delete;

    /// Runs a program in the folder, with no shell, and returns all that it printed. Throws when it fails.
    std::string run(Words command) const;

    void write(std::string_view file, std::string_view bytes) const { save(folder_ / file, bytes); }
    std::string read(std::string_view file) const { return load(folder_ / file); }

private:
    std::filesystem::path folder_;
};

}  // namespace kestrune::bake
