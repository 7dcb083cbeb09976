/*
 * Runs the game in-process on a virtual clock: a step advances the clock by one fixed frame, steps
 * the app, draws it and records what that cost. The store opens on demand, is handed to the app at
 * launch, and is closed together with it. Calls that may use up the commits allowed by killAfter
 * finish with endIfKilled, which ends the app once its store has stopped writing. The app can
 * therefore be gone after a frame or a change of state, and a caller that goes on has to ask
 * isRunning.
 */
#include "drive/game/game.h"

#include <cmath>
#include <filesystem>

#include "drive/failure.h"
#include "engine/core/log.h"

namespace kestrune::drive {
namespace {

using namespace std::chrono;

constexpr Clock::Time kDefaultTime = sys_days(2026y / March / 4) + 12h;
constexpr duration<double> kFrame(1.0 / kStepsPerSecond);
/// The saved game's files, and the copies that its store keeps.
constexpr std::string_view kAppFilePrefix = "store.";

// Rounds to the nearest frame, so a time shorter than half a frame gives 0 frames.
long long framesIn(double seconds) {
    return std::llround(seconds * kStepsPerSecond);
}

}  // namespace

// The monitor reads options_, not the parameter, which has been moved from by then. This needs
// options_ to be declared before monitor_.
Game::Game(Options options) : clock(kDefaultTime), options_(std::move(options)), monitor_(options_.showsWindow) {
    seed(1);
    forgetMissingAssets();
    surroundings.onRequest = [this](const HttpRequest& request) { requests_.insert({request.url, request.body}); };
    setLogSink([this](std::string_view line) {
        if (!log_.contains(line)) log_.emplace(line);
        if (options_.printsLog) fmt::print(stderr, "{}\n", line);
    });
}

Game::~Game() {
    endApp();
    // The sink captures this, so it goes before the members it writes to do. It goes after endApp,
    // so that lines logged while the app ends still arrive.
    setLogSink({});
}

void Game::seed(std::uint32_t seed) {
    chance_.seed(seed);
    // The inverted seed gives the inputs a sequence of their own: seed 1 gives 4294967294 here.
    inputChance.seed(~seed);
}

KeyValueStore& Game::store() {
    if (!store_) store_ = KeyValueStore::open(options_.dataFolder);
    if (!store_) throw Failure("a free data folder", "another Kestrune running on " + options_.dataFolder.string());
    return *store_;
}

void Game::launch() {
    // A store that was opened only to set the stage stays open when it has something to tell the player.
    if (app_ || (store_ && !store_->hasNotice())) endApp();
    // Cleared once the old app is gone, so its last lines do not count for the new launch.
    log_.clear();
    requests_.clear();
    // Apart from the list below, whose members GCC 12 destroys twice when one of them throws.
    KeyValueStore& opened = store();
    // The store may have been written to before the launch. With 3 commits now and 8 later,
    // commitsSinceLaunch gives 5.
    commitsAtLaunch_ = opened.commitCount();
    app_ = std::make_unique<GameApplication>(Launch{.settings = {.dataFolder = options_.dataFolder,
                                                                 .server = options_.server,
                                                                 .playerId = playerId,
                                                                 .supportMail = supportMail},
                                                    .store = opened,
                                                    .clock = clock,
                                                    .chance = chance_,
                                                    .surroundings = surroundings,
                                                    .openAudio = makeSilentAudio,
                                                    .scenes = options_.scenes,
                                                    .assetFolder = options_.assetFolder});
    endIfKilled();
    step();
}

void Game::reinstall() {
    endApp();
    // The app's own files lie beside the folders of the games service and of the built-in server.
    std::error_code ignored;
    // With an error code passed in, a folder that cannot be opened gives an end iterator, so the
    // loop has nothing to do.
    for (const auto& entry : std::filesystem::directory_iterator(options_.dataFolder, ignored)) {
        if (entry.is_regular_file() && entry.path().filename().string().starts_with(kAppFilePrefix)) {
            std::filesystem::remove(entry.path(), ignored);
        }
    }
}

void Game::killAfter(int commits) {
    requireApp();
    app_->store().stopWritingAfter(commits);
    endIfKilled();
}

int Game::commitsSinceLaunch() const {
    return app_ ? app_->store().commitCount() - commitsAtLaunch_ : commitsOfLastApp_;
}

void Game::endIfKilled() {
    if (app_ && app_->store().hasStoppedWriting()) endApp();
}

void Game::endApp() {
    // Taken while the store can still be asked. With no app the old count stays, so ending twice
    // keeps it.
    if (app_) commitsOfLastApp_ = commitsSinceLaunch();
    // The app was built on this store, so it is destroyed first.
    app_.reset();
    store_.reset();
    heldFinger_.reset();
    inBackground_ = false;
}

void Game::requireApp() const {
    if (!app_) throw Failure("a running app", "none");
}

void Game::enterBackground() {
    requireApp();
    if (std::exchange(inBackground_, true)) return;
    director().touches().cancelAll();
    app_->enterBackground();
    endIfKilled();
}

void Game::enterForeground() {
    requireApp();
    if (std::exchange(inBackground_, false)) app_->enterForeground();
    endIfKilled();
}

void Game::step() {
    // Without frames to run, wait does not call back into step: it gets one frame's time, skips
    // its loop and advances the clock.
    if (!runsFrames()) return wait(kFrame.count());
    clock.advance(kFrame);
    const int flushesBefore = app_->store().flushCount();
    // Real time, unlike the game's clock. It is taken again before showFrame, which may sleep.
    const auto start = steady_clock::now();
    app_->step();
    director().draw(drawList_);
    stats_.record(steady_clock::now() - start, drawList_.batches().size(), app_->store().flushCount() - flushesBefore);

    monitor_.showFrame();
    if (director().hasEnded()) endApp();
    endIfKilled();
}

void Game::wait(double seconds) {
    long long frames = framesIn(seconds);
    // When the app ends in the 30th of 100 frames, the other 70 pass in one jump of the clock
    // below.
    for (; frames > 0 && runsFrames(); --frames) step();
    if (frames == 0) return;
    clock.advance(kFrame * frames);
    if (app_) app_->platform().activity().update();
}

bool Game::waitUntil(double seconds, const std::function<bool()>& holds) {
    // The condition is asked before each frame and once after the last, so 0 seconds asks once and
    // runs no frame.
    for (long long frames = framesIn(seconds); !holds(); --frames) {
        if (frames == 0) return false;
        step();
    }
    return true;
}

std::vector<Node*> Game::roots() const {
    return app_ ? director().roots() : std::vector<Node*>();
}

Scene* Game::scene() const {
    return app_ ? director().scene() : nullptr;
}

bool Game::takesInput() const {
    return runsFrames() && !director().isLeavingScene();
}

void Game::saveShot(const std::filesystem::path& file) {
    requireApp();
    monitor_.saveShot(file);
}

}  // namespace kestrune::drive
