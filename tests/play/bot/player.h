#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "drive/game/game.h"
#include "report_card.h"

namespace kestrune::lobby {
class GameTitle;
}

namespace kestrune::bot {

/// Plays from a first launch as a person would: by touches alone, following the tutorial's pointer, fighting on auto,
/// spending what it earns and coming back the next day.
class Player {
public:
    struct Options {
        std::filesystem::path shots;  ///< Where each tutorial hole is photographed; none when empty.
        bool tells = false;           ///< Says what it does.
        /// At each lesson's level the server is out of reach for a while, and a dungeon lesson finds its dungeon
        /// cooling down when it comes.
        bool troubled = false;
    };

    Player(drive::Game& game, Options options) : game_(game), options_(std::move(options)), card_(options_.troubled) {}

    /// Plays until the account reaches `level` and has been taught and paid every lesson up to it, or has passed it,
    /// or until `days` have passed. Whether it reached the level; false when it got stuck.
    bool playTo(int level, int days);

    struct Milestone {
        int level;
        double gameSeconds;  ///< Of frames played, from the first launch.
        int day;             ///< Counted from 1.
        int lesson;          ///< The flag "Tutorial" then.
        int progress;        ///< The next floor of the adventure.
        int lessonOnLeaving = 0;
    };
    const std::vector<Milestone>& milestones() const { return milestones_; }
    int level();
    /// The lesson that the player is taking, or will take next.
    int lesson();
    /// At the level and through every lesson that it prompts, or past it.
    bool hasLearnt(int level);
    /// What the player was taught and paid, level by level.
    const ReportCard& card() const { return card_; }
    int day() const { return day_; }
    /// Adventures that ended before their last floor was won.
    int defeats() const { return defeats_; }
    /// Rewarded videos watched for action points and for the goddess's gifts.
    int videos() const { return videos_; }

private:
    /// What the player does on each visit to the lobby, in this order, once the lobby asks nothing more of it.
    enum class Errand { Missions, Quests, Summon, Heroes, Servants, Artifacts, Dungeons, Adventure, Refill, Training };
    static constexpr std::array kErrands{Errand::Missions, Errand::Quests,    Errand::Summon,   Errand::Heroes,
                                         Errand::Servants, Errand::Artifacts, Errand::Dungeons, Errand::Adventure,
                                         Errand::Refill,   Errand::Adventure, Errand::Training};

    /// Does one thing that a player would do now. False when nothing could be done.
    bool act();
    bool actInStart();
    bool actInBattle();
    bool actInLobby();

    bool closePopups();
    /// False when there was nothing to do.
    bool run(Errand errand);
    /// Closes panel after panel with the back key, until it offers to quit.
    void goHome();
    bool playAdventure();
    bool waitForVideo();
    int gold();
    /// Presses while each press costs gold, and says how often it paid.
    int pressWhilePaying(std::string_view dispatcher, int tag);
    bool raiseHeroes();
    bool raiseServants();
    bool raiseArtifacts();
    /// Enters the first dungeon that will let it in, or sweeps it.
    bool enterDungeon();
    bool summon();
    bool sendOnQuests();
    bool claimMissions();
    int actionPoints();
    int refillsToday();

    bool followPointer();
    /// How long the finger rests on the next button that a lesson points at in the lobby: now and then a few seconds,
    /// as a person's may.
    double nextHold();
    bool press(std::string_view dispatcher, int tag);
    // Every way of moving the game on ends by telling the report card what the store holds now.
    void tap(Vec2 at);
    void down(Vec2 at);
    void up();
    void back();
    void wait(double seconds);
    bool waitUntil(double seconds, const std::function<bool()>& holds);
    void observe();
    void nextDay();
    void note(std::string_view what);
    void noteLevel();
    /// The world's trouble at a level that prompts a lesson, and its end once its while is over.
    void bringTrouble(int level);
    void easeTrouble();

    drive::Game& game_;
    Options options_;
    std::vector<Milestone> milestones_;
    ReportCard card_;
    bool hasArrived_ = false;
    int pointedPresses_ = 0;
    int lastLevel_ = 0;
    int day_ = 1;
    double played_ = 0;
    int idle_ = 0;
    std::set<std::string> photographed_;
    std::string lastHole_;
    int sameHole_ = 0;
    std::string stuck_;
    int defeats_ = 0;
    int videos_ = 0;
    lobby::GameTitle* lobby_ = nullptr;
    bool isNewVisit_ = true;
    std::vector<Errand> errands_;
    /// Until when, in seconds of play, the server is out of reach; none while it answers.
    std::optional<double> serverAwayUntil_;
};

}  // namespace kestrune::bot
