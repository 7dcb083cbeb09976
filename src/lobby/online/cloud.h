#pragma once

namespace kestrune::lobby {

class GameTitle;

/// The profile's copy on the game server.
class Cloud {
public:
    explicit Cloud(GameTitle& lobby);

private:
    GameTitle& lobby_;
};

}  // namespace kestrune::lobby
