#pragma once

namespace kestrune::lobby {

/// The code of an action that waits for a yes, a video or the server. A family is named by its first member.
enum class PrevBuyKind {
    Refill = 1,
    DungeonCooldown = 2,  ///< Plus the dungeon 0..5.
    UnlockBlessingsV = 10,
    FinishQuest = 11,
    Summon = 21,  ///< Plus the row of the summon page 0..5.
    EvolveServant = 28,
    EvolveArtifact = 38,
    SecondArtifactPlace = 51,
    ThirdArtifactPlace = 52,
    UnlockHero = 100,       ///< Plus the hero's kind.
    GoddessBlessing = 200,  ///< Plus the row 0..5.
    VideoSummon = 999,
    ShopItem = 1001,      ///< Plus the row 0..8.
    ShopExchange = 1301,  ///< Plus the button 0..37.
    ShopKeyPack = 1401,   ///< Plus the pack 0..4.
    DismantleServant = 2000,
    DismantleArtifact = 2010,
};

constexpr PrevBuyKind operator+(PrevBuyKind first, int member) {
    return static_cast<PrevBuyKind>(static_cast<int>(first) + member);
}

}  // namespace kestrune::lobby
