#pragma once

#include <stdexcept>
#include <string>

namespace kestrune::drive {

/// The game is not as the script wants it.
struct Failure : std::runtime_error {
    Failure(const std::string& expected, const std::string& found)
        : std::runtime_error("expected " + expected + ", found " + found) {}
};

/// The script itself is wrong.
struct BadLine : Failure {
    using Failure::Failure;
};

}  // namespace kestrune::drive
