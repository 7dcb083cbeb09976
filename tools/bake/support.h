#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune::bake {

/// A fault in the sources. Its text is meant for whoever wrote them.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Runs `work`, and puts `place` before the text of any fault in it.
template <class Work>
auto within(const std::string& place, Work work) {
    try {
        return work();
    } catch (const std::exception& fault) {
        throw Fault(place + ": " + fault.what());
    }
}

/// The same on every machine and in every run.
std::uint64_t digest(std::string_view bytes);

/// The pieces of `text` between white space and any of `separators`.
std::vector<std::string> wordsOf(std::string_view text, std::string_view separators = "");

std::string load(const std::filesystem::path& file);
void save(const std::filesystem::path& file, std::string_view bytes);

/// The files in `folder` and below that end in `extension` (any, when it is empty), in order of name.
std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder, std::string_view extension = "");

/// Calls `work` with 0 .. count - 1 on KESTRUNE_BAKE_JOBS threads, or one a core. Returns the texts of what it threw.
std::vector<std::string> inParallel(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace kestrune::bake
