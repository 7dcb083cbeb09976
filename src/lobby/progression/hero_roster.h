#pragma once

#include <optional>

#include "lobby/panels/hero_list.h"

namespace kestrune::lobby {

class GameTitle;
struct HeroTrial;

/// Who has joined, and who of them is in the party.
class HeroRoster {
public:
    /// Also lets the second hero join once the account has the level.
    explicit HeroRoster(GameTitle& lobby);

    void offerSoulUnlock(KnightKind hero);
    void unlockByTrial(KnightKind hero);
    /// Puts the hero into the slot that is being edited.
    void choose(KnightKind hero);
    /// Puts the hero who was chosen last into a slot.
    void place(int slot);
    void remove(int slot);
    void refresh();

    HeroList list;
    std::optional<int> gi_partySlot;  ///< 0..2, once a slot of the line-up has been tapped.

private:
    bool hasJoined(KnightKind hero) const;
    bool hasPassed(const HeroTrial& trial) const;
    void enlist(KnightKind hero);
    void welcome(KnightKind hero);
    void setMember(int slot, KnightKind hero);

    GameTitle& lobby_;
    KnightKind gi_knightPick = KnightKind::Wren;
};

}  // namespace kestrune::lobby
