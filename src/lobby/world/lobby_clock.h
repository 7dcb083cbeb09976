#pragma once

namespace kestrune::lobby {

class GameTitle;

/// The lobby's seconds, which run once the server has told the time.
class LobbyClock {
public:
    explicit LobbyClock(GameTitle& lobby);

    void SumTime();
    /// Asks the server for the time.
    void setTimeVerData();

private:
    GameTitle& lobby_;
};

}  // namespace kestrune::lobby
