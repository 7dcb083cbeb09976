#pragma once

#include <array>
#include <span>

#include "app/ui/ui.h"
#include "profile/stats/knight_stats.h"

namespace kestrune::lobby {

/// The five heroes' cards, on which they are unlocked and put into the party.
class HeroList {
public:
    HeroList(Ui ui, Layer& aboveTopBar, int accountLevel);

    /// Off while the hero panel lies over it.
    void setEnabled(bool enabled);
    void show(std::span<const Knight> heroes, const std::array<Knight, kPartySize>& party);
    void showTrialPassed(KnightKind hero, bool passed);
    /// Does nothing for the first hero, who is there from the start.
    void showUnlockBubble(KnightKind hero, bool shown);

private:
    struct Card {
        Button* heroUnlockedMark;  ///< Chooses the hero.
        Button* heroLockPrice;     ///< Unlocks it with souls.
        Sprite* levelBar;
        Label* heroCardLevelLabel;
        bool awaitsAccountLevel = false;
        Button* heroInfoButton = nullptr;    ///< Tells how the hero joins.
        Button* heroUnlockBubble = nullptr;  ///< Not for the first hero.
        // Only for a hero with a trial.
        Button* heroLockMark = nullptr;
        Sprite* passedMark = nullptr;
    };

    Card addCard(KnightKind hero, int accountLevel);
    void showCard(const Knight& hero);
    void addTrial(Ui onCard, Card& card, KnightKind hero);

    ScrollView& heroListScrollView;
    Ui heroListLayer;
    Button* close_;
    std::array<Card, kKnightKinds> heroCard{};
    std::array<Button*, kPartySize> partyCancelButton{};
};

}  // namespace kestrune::lobby
