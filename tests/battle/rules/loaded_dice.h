#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>

#include "engine/core/chance.h"

namespace kestrune::battle {

/// Gives the numbers it was loaded with; a roll beyond them fails the test.
class LoadedDice final : public Chance {
public:
    LoadedDice(std::initializer_list<int> rolls = {}) : rolls_(rolls) {}

    std::uint32_t next() override {
        if (rolls_.empty()) {
            ADD_FAILURE() << "one roll too many";
            return 0;
        }
        const int roll = rolls_.front();
        rolls_.pop_front();
        return static_cast<std::uint32_t>(roll);
    }

private:
    std::deque<int> rolls_;
};

}  // namespace kestrune::battle
