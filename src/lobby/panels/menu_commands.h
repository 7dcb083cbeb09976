#pragma once

#include <optional>

#include "engine/input/command.h"

namespace kestrune::lobby {

inline constexpr Dispatcher kMenu{"menuCallback"};

enum class MenuTag {
    OpenInventory = 1,
    CloseInventory = 2,
    InventoryGoods = 3,
    InventoryMaterials = 4,
    OpenGoddess = 5,
    CloseGoddess = 6,
    RefillActionPoints = 9,
    OpenHeroes = 10,
    ChooseFirstHero = 11,
    ChooseSecondHero = 12,
    ChooseThirdHero = 13,
    OpenServants = 20,
    OpenArtifacts = 30,
    OpenAdventure = 40,
    StartTraining = 50,
    CloseHeroes = 91,
    CloseServants = 92,
    CloseArtifacts = 93,
    OpenQuests = 100,
    CloseQuests = 101,
    OpenGoddessInfo = 110,
    FirstProfile = 111,
    SecondProfile = 112,
    ThirdProfile = 113,
    OpenProfile = 120,
    PreviousProfile = 121,
    NextProfile = 122,
    OpenGoddessFigures = 124,
    OpenMissions = 200,
    OpenWorldMap = 300,
    OpenShop = 400,
    OpenMissionFrame = 500,
    OpenOptions = 600,
    OpenBlessings = 800,
    CloseBlessings = 801,
    OpenSummon = 900,
    OpenRankings = 990,
    TotalLeaderboard = 991,
    StageLeaderboard = 992,
    StarLeaderboard = 993,
    TimeLeaderboard = 994,
    CloseRankings = 995,
    PutOffReview = 996,
    WriteReview = 997,
    Stay = 998,
    Quit = 999,
    OpenConfirm = 1000,
    No = 1001,
    Yes = 1002,
    OpenSpare = 1100,
    CloseSpare = 1144,
    CloseSound = 4443,
    ClosePanel = 4444,  ///< The missions, the shop or the profile.
    CloseOptions = 4445,
    CloseGoddessInfo = 4446,
    CloseRewards = 4447,
    ConfirmSound = 4449,
};

/// The tag of a row's button, counted from the row's first.
template <class Tag>
constexpr Tag tagAt(Tag first, int place) {
    return static_cast<Tag>(static_cast<int>(first) + place);
}

/// The place of a tag in the row that begins with `first`.
template <class Tag>
constexpr int placeOf(Tag tag, Tag first) {
    return static_cast<int>(tag) - static_cast<int>(first);
}

/// The same, if the tag is one of the row's `count`.
template <class Tag>
constexpr std::optional<int> placeIn(Tag tag, Tag first, int count) {
    if (tag < first || tag >= tagAt(first, count)) return {};
    return placeOf(tag, first);
}

}  // namespace kestrune::lobby
