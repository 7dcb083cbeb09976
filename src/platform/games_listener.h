#pragma once

#include <cstdint>
#include <string>

namespace kestrune {

/// What the games service tells the scene that listens.
class GamesListener {
public:
    virtual ~GamesListener() = default;

    virtual void onConnectionStatusChanged(bool /*signedIn*/) {}
    virtual void onScoreSubmitted(const std::string& /*leaderboard*/, std::int64_t /*score*/) {}
    virtual void onAchievementUnlocked(const std::string& /*name*/) {}
    /// `scores` is a JSON array of entries with "display_rank", "player_id" and "score"; it may be empty.
    virtual void onPlayerCenteredScores(const std::string& /*leaderboard*/, int /*timeSpan*/, int /*collection*/,
                                        const std::string& /*scores*/) {}
    virtual void onPlayerCenteredScoresError(const std::string& /*leaderboard*/) {}
};

}  // namespace kestrune
