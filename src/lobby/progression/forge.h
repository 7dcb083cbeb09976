#pragma once

namespace kestrune::lobby {

class GameTitle;

/// Where units are summoned, enhanced, transcended, awakened and evolved.
class Forge {
public:
    explicit Forge(GameTitle& lobby);

    void openSummon();
    bool isSummonResultShown() const;

private:
    GameTitle& lobby_;
};

}  // namespace kestrune::lobby
