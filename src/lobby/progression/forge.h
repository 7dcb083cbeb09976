#pragma once

#include "lobby/panels/unit_commands.h"
#include "lobby/rules/units.h"

namespace kestrune::lobby {

class GameTitle;
class UnitScreen;

/// Where units are summoned, enhanced, transcended, awakened and evolved.
class Forge {
public:
    explicit Forge(GameTitle& lobby);

    void openSummon();
    bool isSummonResultShown() const;

    /// A tag of a unit screen's dispatcher that the screen does not know.
    void onTag(UnitScreen& screen, UnitTag tag);
    /// One of the pages with two picks has come up.
    void pageOpened(UnitScreen& screen);
    /// The choose button on such a page.
    void pick(UnitScreen& screen);
    bool isEnhancing(UnitKind kind) const;
    /// The two cool-downs of the summon page and their marks, which the clock counts down in the profile.
    void showSummonTimes();

private:
    GameTitle& lobby_;
};

}  // namespace kestrune::lobby
