#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/chance.h"
#include "engine/store/key_value_store.h"
#include "platform/games_listener.h"
#include "platform/settings.h"
#include "platform/surroundings.h"

namespace kestrune {

/// A leaderboard or the achievements, for the application to show as a plain list.
struct GamesList {
    struct Row {
        std::string name;   ///< A player's id, or the name of an achievement.
        std::string value;  ///< The score; empty for an achievement.

        bool operator==(const Row&) const = default;
    };

    static constexpr std::string_view kAchievements = "Achievements";

    std::string title;  ///< The name of the leaderboard, or `kAchievements`.
    std::vector<Row> rows;
};

/// The local player's account. It is kept apart from the profile, which it outlives. Every answer comes with the
/// next `update`; while nobody is signed in, scores and achievements are neither taken nor shown.
class GamesService {
public:
    using Presenter = std::function<void(const GamesList&)>;

    GamesService(const Settings& settings, Chance& chance, const Surroundings& surroundings);

    /// Signs in again a player who was signed in when the game last ran.
    void init();
    void update();

    void setListener(GamesListener* listener) { listener_ = listener; }
    void removeListener() { listener_ = nullptr; }
    void setPresenter(Presenter presenter) { presenter_ = std::move(presenter); }

    void signIn();
    bool isSignedIn() const { return !playerId_.empty(); }
    /// Empty while nobody is signed in.
    const std::string& playerId() const { return playerId_; }

    /// A leaderboard keeps the player's highest score.
    void submitScore(const std::string& leaderboard, std::int64_t score);
    void getPlayerCenteredScores(const std::string& leaderboard, int timeSpan, int collection, int entries);
    void showLeaderboard(const std::string& leaderboard);

    void unlockAchievement(const std::string& name);
    void showAchievements();

private:
    void finishSignIn();
    std::string lastingId();
    std::optional<std::int64_t> bestScore(std::string_view leaderboard) const;
    std::vector<std::string> achievements() const;
    void tell(std::function<void(GamesListener&)> news);
    void present(std::function<GamesList()> makeList);

    Chance& chance_;
    const Surroundings& surroundings_;
    KeyValueStore state_;
    std::string chosenId_;
    std::string playerId_;
    GamesListener* listener_ = nullptr;
    Presenter presenter_;
    std::vector<std::function<void()>> answers_;
};

}  // namespace kestrune
