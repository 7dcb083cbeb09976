/*
 * Builds the lobby in timed steps behind the loading screen. The sheets are requested together,
 * and each callback raises a count; the last one loads the frame lists and sounds and starts a
 * chain of five steps, each queueing the next through thenLoad. The first four build the panels
 * and areas, later ones relying on earlier ones. The fifth fills them from the profile, takes the
 * loading screen away and schedules gameStart.
 */
#include <utility>

#include "app/sound/sound_manager.h"
#include "app/sound/sounds.h"
#include "app/ui/inventory_popup.h"
#include "engine/core/log.h"
#include "engine/scene/director.h"
#include "engine/time/actions.h"
#include "lobby/guide/guide.h"
#include "lobby/online/cloud.h"
#include "lobby/online/options.h"
#include "lobby/online/rankings.h"
#include "lobby/online/shop.h"
#include "lobby/panels/background.h"
#include "lobby/panels/home_screen.h"
#include "lobby/panels/overlays.h"
#include "lobby/panels/profile_popup.h"
#include "lobby/panels/top_bar.h"
#include "lobby/progression/forge.h"
#include "lobby/progression/heroes.h"
#include "lobby/progression/units.h"
#include "lobby/shell/game_title.h"
#include "lobby/shell/profile_upgrade.h"
#include "lobby/world/events.h"
#include "lobby/world/lobby_clock.h"
#include "lobby/world/world.h"

namespace kestrune::lobby {
namespace {

/// The work is spread over steps this far apart, so that the loading screen keeps moving.
constexpr float kLoadStepSeconds = 0.1f;
// Stored counts of 0, 1 and 2 pass the test in loadImages4. Putting the review off adds one and
// writing it stores 5, so either way the count ends up outside.
constexpr int kMostReviewPrompts = 3;

constexpr InventoryStyle kInventoryStyle{.menu = kMenu, .tabKeys = {"MenuInfo27", "MenuInfo28"}, .marksSlot = true};

// Each name stands for a texture and a .plist, and the length of the array is the number of
// textures that imageLoaded waits for.
constexpr std::array kSheets{"MainUI",        "MainUI4",      "MainMap", "MainShop",      "KnightCard",
                             "artefactSheet", "servantSheet", "MainBg",  "MainAdventure", "MainEvent_en"};
constexpr std::array kEffects{sfx::kOpen,   sfx::kConfirm, sfx::kClose, sfx::kSuccess,
                              sfx::kSummon, sfx::kToast,   sfx::kRankUp};

}  // namespace

// The number serves only the log; the order of the steps lies in the calls themselves.
void GameTitle::thenLoad(int number, void (GameTitle::*step)()) {
    run(act::after(kLoadStepSeconds, [this, number, step] {
        logLine("Image loaded: {}", number);
        (this->*step)();
    }));
}

void GameTitle::loadImages() {
    for (const std::string sheet : kSheets) {
        // Each callback holds a share of the scene, so `this` stays valid even if a texture
        // arrives after the lobby has been left.
        director().pictures().loadTextureAsync(sheet + ".pvr.ccz",
                                               [this, keepAlive = shared_from_this()] { imageLoaded(); });
    }
}

void GameTitle::imageLoaded() {
    logLine("Image loaded: {}", ++gi_texturesLoaded);
    // With ten sheets, the first nine callbacks return here and the tenth goes on, whichever sheet
    // it brings.
    if (gi_texturesLoaded != kSheets.size()) return;
    for (const std::string sheet : kSheets) director().pictures().loadSheet(sheet + ".plist");
    for (const char* effect : kEffects) CSingletonBase<CSoundManager>::getInstance()->preloadAudioFile(effect);
    thenLoad(1, &GameTitle::loadImages1);
}

void GameTitle::loadImages1() {
    // The party was first read when the scene was constructed, before upgradeProfile and this
    // repair, so it is read anew from the mended profile.
    repairParty(profile);
    party = Party(profile);
    screens.furnish(ui(depth::kScreen));
    inventory = std::make_unique<InventoryPopup>(ui(depth::kInventory), kInventoryStyle);
    inventory->inventoryLayer.onBack({kMenu, MenuTag::CloseInventory});
    topBar = std::make_unique<TopBar>(ui(depth::kTopBar));
    home = std::make_unique<HomeScreen>(ui(5).in(screens[Screen::Home]), accountLevel());
    profiles = std::make_unique<ProfilePopup>(ui(depth::kDialog));
    thenLoad(2, &GameTitle::loadImages2);
}

void GameTitle::loadImages2() {
    shop = std::make_unique<Shop>(*this);
    options = std::make_unique<Options>(*this);
    events = std::make_unique<Events>(*this);
    world = std::make_unique<World>(*this);
    rankings = std::make_unique<Rankings>(*this);
    thenLoad(3, &GameTitle::loadImages3);
}

void GameTitle::loadImages3() {
    heroes = std::make_unique<Heroes>(*this);
    units = std::make_unique<Units>(*this);
    thenLoad(4, &GameTitle::loadImages4);
}

void GameTitle::loadImages4() {
    forge = std::make_unique<Forge>(*this);
    cloud = std::make_unique<Cloud>(*this);
    clock = std::make_unique<LobbyClock>(*this);
    overlays = std::make_unique<Overlays>(ui(depth::kDialog), profile.get(flag::kReview) < kMostReviewPrompts);
    guide = std::make_unique<Guide>(*this);
    lobbyHeroSkeleton = &initBg(ui(1).in(screens.background));
    thenLoad(5, &GameTitle::loadImages5);
}

void GameTitle::loadImages5() {
    playMusic("BGM000.mp3");
    // The amounts are zero because this is only to show the balances, now that the top bar and the
    // world are there to take them.
    for (const Good shown : {Good::Gems, Good::Gold, Good::Honor, Good::Keys}) treasury.credit({shown, 0});
    showActionPoints();
    changeMainKnight();
    units->refresh();
    heroes->changeUpSpriteSetting();
    // The member is nulled as the node goes, so no dangling pointer stays behind. The shield is
    // left in place for the half second before gameStart.
    std::exchange(loadingScreen_, nullptr)->removeFromParent();
    run(act::after(0.5f, [this] { gameStart(); }));
}

}  // namespace kestrune::lobby
