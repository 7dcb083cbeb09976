#pragma once

#include <array>

#include "app/ui/ui.h"
#include "profile/stats/party_stats.h"

namespace kestrune::lobby {

/// The figures of one party member and its servant, a page for each.
class ProfilePopup {
public:
    explicit ProfilePopup(Ui ui);

    void show(int slot, const PartyMember& member, const MemberStats& stats);

    void open(int slot);
    /// Opens the page this many further on, round the party.
    void turn(int pages) { open((gi_profilePage + pages + kPartySize) % kPartySize); }

    Layer& profilePopup;

private:
    struct Page {
        Layer* profilePage;
        Label* profileNameLabel;
        Label* profileStatLabel;
        Label* profileBonusLabel;
        Label* profileNoteLabel;
        KnightKind hero = KnightKind::None;
    };

    const TextTable& texts_;
    OneOf* profileHero;
    std::array<Page, kPartySize> pages_{};
    int gi_profilePage = 0;
};

}  // namespace kestrune::lobby
