#pragma once

#include <set>
#include <utility>

#include "app/game_application.h"
#include "drive/game/frame_stats.h"
#include "drive/game/monitor.h"
#include "game/scenes.h"

namespace kestrune::drive {

/// The real game on a virtual clock, launched as often as one likes on one data folder. There is one at a time.
/// What cannot be done throws a `Failure`.
class Game {
public:
    struct Options {
        std::filesystem::path dataFolder;
        bool showsWindow = false;
        bool printsLog = true;
        SceneMakers scenes = gameScenes();
        std::string server;  ///< As the game's --server. A real server answers when it will, not on the next frame.
        std::filesystem::path assetFolder = buildAssetFolder();
    };

    explicit Game(Options options);
    ~Game();

    // The world around the game, which outlasts a launch.

    VirtualClock clock;
    Surroundings surroundings;
    /// Where the contact panel writes to, as the game's --support-mail; none at first. Read at each launch.
    std::string supportMail;
    /// Who signs in to the games service, as the game's --player-id; at first the id kept in the data folder. Read at
    /// each launch.
    std::string playerId;
    /// For inputs that are picked at random; apart from the game's own rolls.
    SeededChance inputChance;

    void seed(std::uint32_t seed);
    KeyValueStore& store();
    ProfileStore profile() { return ProfileStore(store()); }

    // Life and time.

    /// Ends the running app, keeping only what it flushed, and runs the first frame of a new one.
    void launch();
    /// Ends the app and deletes its saved game, as taking it off the device does. The games service keeps the player,
    /// and the built-in server what it holds, so the next launch is that player's on a new install.
    void reinstall();
    bool isRunning() const { return app_ != nullptr; }
    /// Kills the running app right after its next `commits` store commits: nothing later reaches the disk, and the
    /// app ends. A kill that is still due when the app ends otherwise is forgotten.
    void killAfter(int commits);
    /// The store commits of the app since its launch; of the last app, once it has ended.
    int commitsSinceLaunch() const;
    /// Ends the app if a kill is due; for writes from outside a frame, such as a script's own.
    void endIfKilled();
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return inBackground_; }

    /// One frame; in the background, or with no app, only the clock moves.
    void step();
    void wait(double seconds);
    /// Runs frames until `holds`; false when the time ran out first.
    bool waitUntil(double seconds, const std::function<bool()>& holds);

    // Input. One frame follows each touch down, move and lift.

    void tap(Vec2 at);
    void down(Vec2 at);
    void move(Vec2 to);
    void up();
    /// Scrolls to the button if need be, and taps it.
    void press(const Command& command);
    /// Calls the scene's dispatcher with no button in between.
    void send(const Command& command);
    void back();

    // What there is to see; drive/game/screen.h has more.

    /// The overlay and the scene, front to back; none while no app runs.
    std::vector<Node*> roots() const;
    /// Null while no app runs.
    Scene* scene() const;
    bool takesInput() const;
    /// Each distinct line, and each URL and body, since the launch.
    const std::set<std::string, std::less<>>& log() const { return log_; }
    const std::set<std::string, std::less<>>& requests() const { return requests_; }
    /// The frames since the last call.
    FrameStats takeStats() { return std::exchange(stats_, {}); }
    void saveShot(const std::filesystem::path& file);

private:
    bool runsFrames() const { return app_ && !inBackground_; }
    void requireApp() const;
    void endApp();
    void feed(const Input& input);

    Options options_;
    SeededChance chance_;
    std::set<std::string, std::less<>> log_;
    std::set<std::string, std::less<>> requests_;
    Monitor monitor_;
    std::optional<KeyValueStore> store_;
    std::unique_ptr<GameApplication> app_;
    DrawList drawList_;
    FrameStats stats_;
    int commitsAtLaunch_ = 0;
    int commitsOfLastApp_ = 0;
    std::optional<Vec2> heldFinger_;
    bool inBackground_ = false;
};

}  // namespace kestrune::drive
