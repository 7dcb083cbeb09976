#pragma once

#include "app/app_scene.h"
#include "engine/core/numbers.h"
#include "lobby/online/server_link.h"
#include "lobby/panels/depth.h"
#include "lobby/panels/menu_commands.h"
#include "lobby/panels/notice_commands.h"
#include "lobby/panels/screens.h"
#include "lobby/shell/offers.h"
#include "lobby/shell/treasury.h"
#include "lobby/shell/videos.h"
#include "profile/mission_counters.h"
#include "profile/party.h"
#include "profile/wallet.h"

namespace kestrune {
class InventoryPopup;
}

namespace kestrune::lobby {

class Cloud;
class Events;
class Forge;
class Guide;
class Heroes;
class HomeScreen;
class LobbyClock;
class Options;
class Overlays;
class ProfilePopup;
class Rankings;
class Shop;
class TopBar;
class Units;
class World;

/// The lobby. It owns the areas, and holds what they share.
class GameTitle final : public AppScene {
public:
    explicit GameTitle(const AppContext& context);
    ~GameTitle() override;

    using AppScene::bind;
    using AppScene::switchTo;

    /// The main dispatcher.
    void menuCallback(MenuTag tag);

    const std::string& text(Message message) const;
    void toast(Message message) { PopUpText(text(message)); }
    void PopUpText(std::string text);

    /// 1..100. It rises only in battle.
    int accountLevel() const { return gi_knightageLv; }
    /// Playing without the games service.
    bool gb_guestMode() const;
    bool hasLeader() const { return party.knights[0].kind != KnightKind::None; }

    // These raise a counter and refresh the panel that shows it.
    void count(Deed deed, int amount = 1);
    void count(DailyMission mission, int amount = 1);
    void count(Achievement achievement, int amount = 1);

    // These show anew what the profile holds.
    void showActionPoints();
    void InventorySet();
    /// Describes the good in a slot of the inventory's open page.
    void InventoryInfo(int slot);
    /// Reads the heroes and blessings of `party` again, and shows the party and its figures everywhere.
    void changeMainKnight();

    /// Shows the home screen after a panel has closed, with its upgrade badges up to date.
    void returnHome();
    /// Leaves for a battle that has been paid for.
    void startBattle(StageMode mode, int difficulty, bool training = false);

    Wallet wallet{profile};
    /// Its two inventories are the live ones: whoever changes one saves it.
    Party party{profile};
    Treasury treasury{*this};
    Offers offers{*this};
    Videos videos{*this};
    ServerLink server{*this};
    Screens screens;

    // Built by the loader in this order, so a constructor finds only those above it. Each area binds its dispatchers.
    std::unique_ptr<InventoryPopup> inventory;
    std::unique_ptr<TopBar> topBar;
    std::unique_ptr<HomeScreen> home;
    std::unique_ptr<ProfilePopup> profiles;
    std::unique_ptr<Shop> shop;
    std::unique_ptr<Options> options;
    std::unique_ptr<Events> events;
    std::unique_ptr<World> world;
    std::unique_ptr<Rankings> rankings;
    std::unique_ptr<Heroes> heroes;
    std::unique_ptr<Units> units;
    std::unique_ptr<Forge> forge;
    std::unique_ptr<Cloud> cloud;
    std::unique_ptr<LobbyClock> clock;
    std::unique_ptr<Overlays> overlays;
    std::unique_ptr<Guide> guide;
    Skeleton* lobbyHeroSkeleton = nullptr;  ///< Walks in the background.

    bool claimsTouch(Vec2) const override { return true; }
    /// The touches that no button takes, in touches.cpp.
    void onTouch(TouchPhase phase, const Touch& touch) override;
    /// In back_key.cpp, with what the back key does to the notices.
    void onKeyReleased(Key key) override;
    void dismiss(Notice notice);

private:
    // The loader, in loader.cpp.
    void loadImages();
    void imageLoaded();
    void loadImages1();
    void loadImages2();
    void loadImages3();
    void loadImages4();
    void loadImages5();
    void thenLoad(int number, void (GameTitle::*step)());

    // The start step, in start_step.cpp.
    void gameStart();
    void joinServices();
    void onExit() override;

    void showBalance(Balance balance, const std::string& text);

    int gi_knightageLv;
    bool gb_stageRepaired = false;
    std::size_t gi_texturesLoaded = 0;
    Node* loadingScreen_ = nullptr;
    Node* loadingShield_ = nullptr;  ///< Takes all input until the start step.
};

}  // namespace kestrune::lobby
