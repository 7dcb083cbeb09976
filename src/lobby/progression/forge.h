#pragma once

namespace kestrune::lobby {

class GameTitle;

/// Where units are summoned, enhanced, transcended, awakened and evolved.
class Forge {
public:
    explicit Forge(GameTitle& lobby);

    void openSummon();
    bool isSummonResultShown() const;
    /// The two cool-downs of the summon page and their marks, which the clock counts down in the profile.
    void showSummonTimes();

private:
    GameTitle& lobby_;
};

}  // namespace kestrune::lobby
