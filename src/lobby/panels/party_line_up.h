#pragma once

#include <array>

#include "app/ui/ui.h"
#include "profile/stats/party_stats.h"

namespace kestrune::lobby {

/// The three heroes and their servants as they stand on the home screen.
class PartyLineUp {
public:
    struct Column {
        Skeleton* partyHeroNode = nullptr;  ///< Null where the slot has none.
        Skeleton* partyServantNode = nullptr;
        Sprite* partyUpBadge;
        Sprite* partyShadowFront;
        Sprite* partyShadowBack;
        Sprite* partyLevelPlate;
        Button* partyProfileButton;
        Button* partySlotButton;
        Button* partyEmptyButton;
        Label* partyNameLabel;
        Label* partyLevelLabel;
        Label* partyInfoLabel;  ///< The servant's name.
    };

    explicit PartyLineUp(Ui ui);

    const Column& operator[](int slot) const { return columns_.at(slot); }

    void show(int slot, const PartyMember& member);

private:
    void showHero(int slot, const Knight& knight);
    void showServant(int slot, const Unit& servant);
    void replace(Skeleton*& figure, const std::string& name, Vec2 at, float scale, std::string_view animation);

    Ui floor_;
    std::array<Column, kPartySize> columns_{};
};

}  // namespace kestrune::lobby
