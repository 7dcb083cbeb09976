#pragma once

#include <gtest/gtest.h>

#include <limits>

#include "engine/store/key_value_store.h"
#include "profile/profile_store.h"

namespace kestrune {

inline constexpr int kIntMax = std::numeric_limits<int>::max();

/// An empty profile in memory.
struct ProfileFixture : testing::Test {
    KeyValueStore values;
    ProfileStore store{values};
};

}  // namespace kestrune
