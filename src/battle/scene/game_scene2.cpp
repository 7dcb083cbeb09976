/*
 * Sets up the battle scene and takes it as far as the first floor. The constructor binds the
 * input, fills the top bar and ends with loadStart, which chooses between a story opening and a
 * direct start. Both ways run gameReady first; the direct one goes on to startFighting, which
 * brings in the party and starts the floor. The state turns to playing a second later, in
 * gameStartEnd.
 */
#include "battle/scene/game_scene2.h"

#include "app/sound/sounds.h"
#include "engine/core/log.h"
#include "engine/scene/director.h"
#include "engine/time/actions.h"
#include "platform/platform.h"
#include "profile/profile_store.h"

namespace kestrune::battle {
namespace {

void logBattleSetUp(const Party& party) {
    logLine("{:f}, {:f}", kScreen.width, kScreen.height);
    const Blessings& blessings = party.blessings;
    for (std::size_t i = 0; i < blessings.B_Miracle_Lv.size(); ++i) {
        logLine("vMiracleLv[{}] = {}", i, blessings.B_Miracle_Lv[i]);
    }
    for (std::size_t i = 0; i < blessings.V_Miracle_Lv.size(); ++i) {
        logLine("vMiracleLv[{}] = {}", i, blessings.V_Miracle_Lv[i]);
    }
    for (std::size_t i = 0; i < blessings.G_Miracle_Lv.size(); ++i) {
        logLine("G_Miracle_Lv[{}] = {}", i, blessings.G_Miracle_Lv[i]);
    }
}

void fillTopBar(GameScene2& game) {
    // The handler is set before the three calls below, so that the balances they report reach the
    // bar.
    game.wallet.onChange([&game](Balance balance, const std::string& text) { game.topBar.showBalance(balance, text); });
    game.wallet.GetGold(0);
    game.wallet.GetHonor(0);
    game.wallet.GetCash(0);
    game.topBar.showAccount(game.account.level(), game.account.percent());
    game.topBar.enablePause(game.account.level() >= kStoryLevel);
}

}  // namespace

GameScene2::GameScene2(const AppContext& context) : AppScene("GameScene2", context) {
    logBattleSetUp(party);
    profile.set(flag::kPause, 0);
    stopMusic("BGM000.mp3");
    // The scene registers itself as the listener, so onExit has to remove it from both networks
    // before the scene goes away.
    app.platform.firstVideoNetwork().setListener(this);
    app.platform.secondVideoNetwork().setListener(this);

    bind<InventoryTag>(kMenuCallback, [this](InventoryTag tag) { menuCallback(tag); });
    bind<MenuTag>(kMenuCallback2, [this](MenuTag tag) { menuCallback2(tag); });
    bind(kInventoryInfo, [this](int slot) { InventoryInfo(slot); });
    bind(kStorySkip, [this] { StorySkip(); });
    bind(kStoryPage, [this] { onTouchesBegan(); });
    bindParty();

    resumeCombo();
    fillTopBar(*this);
    initBg();
    loadStart();
}

void GameScene2::onExit() {
    app.platform.firstVideoNetwork().removeListener();
    app.platform.secondVideoNetwork().removeListener();
}

void GameScene2::loadStart() {
    const int line = storyPlayer.gi_Story = profile.get(flag::kStory);
    const bool firstPart = line == story::kFirstBattle;
    // The second story part also needs the account to be at exactly kStoryLevel; at any other
    // level the battle starts directly.
    if (firstPart || (line == story::kAfterLevelTwo && account.level() == kStoryLevel)) {
        actors.appearAfter(2.5f, firstPart);
        // The delays add up: the party is readied after 1 second and the story starts at 4.5. The
        // actors' delay of 2.5 puts them in between.
        run(act::sequence(act::after(1, [this] { gameReady(); }), act::after(3.5f, [this] { StoryStart(); })));
    } else {
        // A battle that follows an opening battle left or cut short in its lessons gives them again.
        const bool teaches = line == story::kAfterLevelTwo && profile.get(flag::kLessonsDue) && !stage.training;
        // The lesson is requested before the fight starts, 2.3 seconds after loading.
        run(act::sequence(act::after(0.3f, [this] { gameReady(); }), act::after(2, [this, teaches] {
                              if (teaches) awaitLesson(TutorialStep::Attack);
                              startFighting();
                          })));
    }
}

void GameScene2::gameReady() {
    partyReady();
    openPortal(depth::kPortal);
}

// Serves the arrival and the endings alike; the depth decides what the portal covers.
void GameScene2::openPortal(int z) {
    ui(z).skeleton("Common_Portal", {250, 170}).playing("MV", Play::Once);
    playEffect("PE15.mp3");
}

void GameScene2::startFighting() {
    gameStart();
    StageStart();
}

void GameScene2::gameStart() {
    if (isEnding()) return;
    // Stopping the tick first keeps a single clock if gameStart runs again. A second one would
    // count every second twice.
    stopTicks({Tick::SumTime});
    startTick(Tick::SumTime);
    showHud(true);
    flow.gi_stageProgress = profile.LoadData(key::kProgress);
    partyEnter();
    setMonstersPaused(false);
    for (Enemy2& enemy : enemyPool.targets()) enemy.react(kEntranceKnockback);
    // The entrance takes a second, and until it is over the play state isn't yet Playing.
    run(Pending::Play, act::after(1, [this] { gameStartEnd(); }));
    setExp(0);
}

void GameScene2::gameStartEnd() {
    // An ending that began during the entrance must not be undone by setting the state back to
    // Playing.
    if (isEnding()) return;
    flow.gi_PlayState = PlayState::Playing;
    partyStartPlaying();
    setExp(0);
}

void GameScene2::showHud(bool shown) {
    stageInfoLayer.setVisible(shown);
    topBarLayer.setVisible(shown);
}

void GameScene2::unlockAchievement(std::string_view name) {
    // Any value other than 1 counts as a guest. An achievement needs both this flag and a live
    // sign-in to the games service; otherwise the call does nothing.
    const bool gb_guestMode = profile.get(flag::kSignedIn) != 1;
    GamesService& games = app.platform.games();
    if (!gb_guestMode && games.isSignedIn()) games.unlockAchievement(std::string(name));
}

}  // namespace kestrune::battle
