/*
 * Brings the lobby to life once its parts exist, and unhooks it from the platform on the way out.
 * gameStart turns a blocked profile away first, then settles compensation and mission counts,
 * registers listeners, binds the commands and lifts the loading shield. The guide speaks before
 * the clock and the map news, which wait when it has an arrival to tell.
 */
#include <utility>

#include "app/ui/inventory_popup.h"
#include "lobby/guide/guide.h"
#include "lobby/online/options.h"
#include "lobby/online/rankings.h"
#include "lobby/panels/servant_notice.h"
#include "lobby/shell/game_title.h"
#include "lobby/world/events.h"
#include "lobby/world/lobby_clock.h"
#include "lobby/world/world.h"
#include "platform/platform.h"

namespace kestrune::lobby {
namespace {

constexpr int kCompensationGems = 100;
constexpr ServantId kApologist = 152;

/// A servant apologises for progress that had to be repaired. Any touch sends it away.
void showCompensation(Ui ui) {
    ui = showServantNotice(ui, kApologist, "MenuInfo43", 26);
    ui.image("Common_Item04.png", {588, 285}).scaled(0.5f);
    ui.literal(numbered("x ", kCompensationGems), 18, {613, 282}).anchored(anchor::kLeft).tinted(kGreen);
}

int dungeonsInProgress(const ProfileStore& profile) {
    int count = 0;
    for (const key::Name dungeon : key::kDungeons) {
        for (int difficulty = 1; difficulty <= kDifficultyCount; ++difficulty) {
            // Counts difficulties, not dungeons: one dungeon at 4 and 2 on two difficulties adds
            // 2. A difficulty that is merely open holds 1 and adds nothing.
            count += profile.LoadData(dungeon, difficulty) > 1;
        }
    }
    return count;
}

}  // namespace

void GameTitle::gameStart() {
    if (profile.get(flag::kBlocked) > 0) return switchTo(app.scenes.start);
    if (gb_stageRepaired) {
        wallet.GetCash(kCompensationGems);
        showCompensation(ui(depth::kToast));
    }
    // Saved as a fresh total rather than added, so coming back to the lobby does not count the
    // same dungeons twice.
    profile.SaveData(key::kDailyCount, dungeonsInProgress(profile), static_cast<int>(DailyMission::DungeonsInProgress));
    events->changeAchv();
    joinServices();

    bind<MenuTag>(kMenu, [this](MenuTag tag) { menuCallback(tag); });
    bind(kInventoryInfo, [this](int slot) { InventoryInfo(slot); });
    bind<Notice>(kDismiss, [this](Notice notice) { dismiss(notice); });
    // The shield goes only after the commands are bound, and the member is left null.
    std::exchange(loadingShield_, nullptr)->removeFromParent();

    logLine("START storyNum = {}", profile.get(flag::kStory));
    if (!guide->tellArrival()) {
        clock->SumTime();
        clock->setTimeVerData();
        world->MapOpen_Ad();
    }
    options->resumeCoupons();
    guide->prompt();
}

void GameTitle::joinServices() {
    Platform& platform = app.platform;
    GamesService& games = platform.games();
    platform.firstVideoNetwork().setListener(&videos);
    platform.secondVideoNetwork().setListener(&videos);
    games.setListener(rankings.get());
    if (gb_guestMode()) return;
    if (!games.isSignedIn()) games.signIn();
    // Without a completed sign-in at this point, the placeholder id is reported.
    platform.analytics().setUserId(games.isSignedIn() ? games.playerId() : "not_ID");
}

void GameTitle::onExit() {
    stopActions();
    // The listeners are parts of this lobby, so the platform must let go of them before the lobby
    // is gone.
    app.platform.firstVideoNetwork().removeListener();
    app.platform.secondVideoNetwork().removeListener();
    app.platform.games().removeListener();
}

}  // namespace kestrune::lobby
