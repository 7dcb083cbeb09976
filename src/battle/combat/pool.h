#pragma once

#include <deque>
#include <ranges>

namespace kestrune::battle {

class GameScene2;

/// The thirty monsters or shots of a battle. They are made once and never move, so actions may point at them.
template <class Member>
class Pool {
public:
    static constexpr int kSize = 30;

    explicit Pool(GameScene2& scene) {
        for (int count = 0; count < kSize; ++count) members_.emplace_back(scene);
    }

    /// Null when all are in play.
    Member* firstFree() {
        for (Member& member : members_) {
            if (!member.isActive()) return &member;
        }
        return nullptr;
    }

    // In pool order. Each member is tested as the loop reaches it, so the loop's body may change any of them.
    auto inPlay() { return members_ | std::views::filter(&Member::isActive); }
    auto targets() { return members_ | std::views::filter(&Member::isTarget); }

private:
    std::deque<Member> members_;
};

}  // namespace kestrune::battle
