#pragma once

#include "app/app_scene.h"
#include "app/ui/inventory_popup.h"
#include "app/ui/story_player.h"
#include "app/ui/toast.h"
#include "battle/combat/bullet2.h"
#include "battle/combat/combo_state.h"
#include "battle/combat/enemy2.h"
#include "battle/combat/hero_state.h"
#include "battle/combat/loot_state.h"
#include "battle/combat/pool.h"
#include "battle/combat/tick.h"
#include "battle/panels/actors.h"
#include "battle/panels/banners.h"
#include "battle/panels/boss_hud.h"
#include "battle/panels/clear_banner.h"
#include "battle/panels/combo_display.h"
#include "battle/panels/controls.h"
#include "battle/panels/floor_hud.h"
#include "battle/panels/gift_offer.h"
#include "battle/panels/hero_bars.h"
#include "battle/panels/hit_effects.h"
#include "battle/panels/lesson_overlay.h"
#include "battle/panels/mark_bonus.h"
#include "battle/panels/notices.h"
#include "battle/panels/parallax.h"
#include "battle/panels/party_panel.h"
#include "battle/panels/pickups.h"
#include "battle/panels/run_summary.h"
#include "battle/panels/skill_cut_ins.h"
#include "battle/panels/speedometer.h"
#include "battle/panels/top_bar.h"
#include "battle/panels/weather.h"
#include "battle/rules/battle_items.h"
#include "battle/rules/stage.h"
#include "battle/scene/commands.h"
#include "battle/scene/depth.h"
#include "battle/scene/flow_state.h"
#include "battle/scene/hand_over.h"
#include "engine/scene/cover.h"
#include "platform/video/video_listener.h"
#include "profile/account.h"
#include "profile/mission_counters.h"
#include "profile/party.h"
#include "profile/wallet.h"

namespace kestrune::battle {

/// The battle: the owner of its state and its panels, and the table of contents of its handlers. It is built from the
/// profile and the hand-over flags, and leaves nothing behind but what it saved.
class GameScene2 final : public AppScene, private VideoListener {
public:
    explicit GameScene2(const AppContext& context);

    // State.

    Wallet wallet{profile};
    Account account{profile};
    MissionCounters missions{profile};
    const Party party{profile};
    const PartyStats partyStats = party.stats();
    Stage stage = handedOverStage(profile);

    FlowState flow;

    HeroState hero;

    ComboState combo;
    LootState loot;

    // Panels, in the order of building, which is the order of drawing where the depth is the same.

    Layer& stageInfoLayer = ui(depth::kHud).layer().hidden();
    Layer& topBarLayer = ui(depth::kTopBar).layer().hidden();

    // The floor and its banners.
    Parallax parallax{ui(0)};
    FloorHud floorHud{ui(depth::kHud).in(stageInfoLayer), stage};
    Banners banners{ui(depth::kPopups)};
    TopBar topBar{ui(depth::kHud).in(topBarLayer)};

    // The party and its controls.
    const Cast cast = castOf(party);
    Actors actors{ui(depth::kActors), stageInfoLayer, cast};
    HeroBars heroBars{ui(depth::kHud).in(actors.knightNode)};
    Speedometer speedometer{ui(depth::kHud).in(stageInfoLayer)};
    /// Training plays itself, and has its controls below the screen.
    Layer& controlLayer = ui(depth::kHud).in(stageInfoLayer).layer().at({0, stage.training ? -300 : 0});
    Controls controls{ui(depth::kHud).in(controlLayer), stage.mode.isAdventure()};
    PartyPanel partyPanel{ui(depth::kHud).in(controlLayer), cast};
    FloatingTexts heroDamageLabel{ui(depth::kFloatingTexts)};
    FloatingTexts knightInfoLabel{ui(depth::kFloatingTexts)};
    MarkBonus markBonus{ui(depth::kFloatingTexts).in(topBarLayer)};
    SkillCutIns cutIns{ui(depth::kPopups), ui(depth::kActors).in(stageInfoLayer), cast};

    // The monsters and their shots.
    Layer& monsterLayer = ui(depth::kMonsters).layer();  ///< `bgLoop` keeps its x at `gf_bgPosition`.
    Group& bulletLayer = ui(depth::kActors).add<Group>();
    Pool<Enemy2> enemyPool{*this};
    Pool<Bullet2> bulletPool{*this};
    HitEffects effects{ui(depth::kEffects)};
    Pickups pickups{ui(depth::kHud)};
    BossHud bossHud{ui(depth::kHud).in(stageInfoLayer)};
    ComboDisplay comboDisplay{ui(depth::kHud).in(stageInfoLayer), topBarLayer};
    ClearBanner clearBanner{ui(depth::kPopups)};
    Weather weather{ui(depth::kPopups)};

    // The popups.
    UnlockNotice unlockNotice{ui(depth::kTopBar)};
    GiftNotice giftNotice{ui(depth::kTopBar)};
    ResultPopup resultPopup{ui(depth::kPopups), offersNextBattle(profile, stage)};
    PausePopup pausePopup{ui(depth::kPopups), offersNextBattle(profile, stage)};
    LevelUpPopup levelUpPopup{ui(depth::kPopups)};
    GiftOffer giftOffer{ui(depth::kPopups), stageInfoLayer};
    Toast toast{ui(depth::kPopups)};
    InventoryPopup inventory{ui(depth::kInventory), {kMenuCallback, {"playInfo20", "playInfo21"}, /*smallSouls=*/true}};
    /// It takes every touch, over the bag too, and the back key does nothing while it is told.
    StoryPlayer storyPlayer{ui(depth::kStory).in(ui(depth::kStory).add<Cover>().onPress(kStoryPage).hidden()),
                            kAboveTheParty};
    LessonOverlay lessonOverlay{ui(depth::kPointer)};

    // The start: scene/game_scene2.cpp

    bool isPlaying() const { return flow.gi_PlayState == PlayState::Playing; }
    bool isEnding() const { return flow.ending != Ending::None; }
    bool isLeaving() const { return flow.ending == Ending::Defeat || flow.ending == Ending::Leaving; }
    void loadStart();
    void gameReady();
    void startFighting();
    /// Brings in a hero: the first, or the next after a fall.
    void gameStart();
    void gameStartEnd();
    void openPortal(int z);
    void showHud(bool shown);
    /// Only for a player who is signed in.
    void unlockAchievement(std::string_view name);
    void onExit() override;

    // The floors, their place and their time: scene/floors.cpp, scenery.cpp, clock.cpp

    void StageStart();
    void MonsterStart(int number);
    /// Counts a death; the wave's last ends the floor.
    void MonsterKill();
    void stageNext2();
    void stageNextEND();
    /// Nothing more spawns, and no floor or lesson follows.
    void cancelWave();
    std::string floorTitle() const;
    bool hasFinishedDifficulty() const;
    void initBg();
    void bgLoop();
    void SumTime();
    /// Gives the floor its full time again.
    void resetCountdown();

    // The account: scene/levels.cpp

    /// Keeps experience until the floor is cleared.
    void getExp(int exp);
    /// Credits it. Even 0 completes a level-up whose experience is there.
    void setExp(int exp);
    void MidSaveData();

    // The menus and the goddess's gifts: scene/menus.cpp, gifts.cpp

    void menuCallback(InventoryTag tag);
    void InventoryInfo(int slot);
    void menuCallback2(MenuTag tag);
    void onKeyReleased(Key key) override;
    void GamePause();
    void GameResume();
    void adWoodBox();
    void answerOffer(MenuTag answer);
    void openOffer();
    /// Grants the offered gift, and closes the offer.
    void GoddessBuffTime(bool afterVideo);
    void onVideoFinished(const std::string& placement, VideoEnd end) override;

    // The endings: scene/endings.cpp

    void ResultStart();
    void GameOverStart();
    /// Leaves for the lobby, also from the result or the story.
    void FailStart();
    void FailEnd();

    // The story and the tutorial: scene/story.cpp, tutorial.cpp

    void StoryStart();
    void StorySkip();
    void stopForStory();
    /// A touch on the story: the next line, once this one is told.
    void onTouchesBegan();
    /// Ends the lesson on show, and brings on this one after its delay.
    void awaitLesson(TutorialStep step);
    void StartTutorial();
    /// The player has used a control; the tutorial moves on if it was waiting for that.
    void controlUsed(TutorialStep control);
    /// During the first lesson the game runs only while the attack button is held.
    void attackLessonHeld(bool held);

    // The party's entrances and exits: combat/party_entrance.cpp

    static Cast castOf(const Party& party);
    /// Binds the controls and readies the party's state; the constructor calls it.
    void bindParty();
    /// The party's share of `gameReady`: the game's speed and the hero's appearance.
    void partyReady();
    /// Of `gameStart`: actors, stats, gauges, `gb_firstStart` and training's auto mode. Stops `Step`.
    void partyEnter();
    /// Of `gameStartEnd`: the run, and every tick but `SumTime`.
    void partyStartPlaying();
    /// Stops the world and all fire. The hero keeps its stance, so a skill goes at the pace of what it cut short.
    void freezeFight();
    /// Stops every tick but `SumTime`, all fire and shots, and what the party has pending.
    void stopFighting();
    /// The party's share of the ending in `flow.ending`: `stopFighting`, then its poses and moves.
    void partyEnd();
    void setDoubleSpeed(bool on);
    /// Loads the stats of the slot in play. The dash gauge keeps its whole points.
    void gameDataLode();
    GoddessStatBlock goddessStats() const;
    bool isFighting() const { return isPlaying() && !isEnding(); }
    KnightKind activeKind() const;
    Vec2 knightPosition() const;
    Rect myRect() const;
    Rect myItemRect() const;

    // Its ticks and its fire: combat/party_ticks.cpp, party_fire.cpp

    /// Does nothing once an ending has begun. A running tick only takes its present interval.
    void startTick(Tick tick);
    void startTicks(std::initializer_list<Tick> ticks);
    void stopTicks(std::initializer_list<Tick> ticks);
    void step();
    void duvezadSkillPointUp();
    void duvezad_Reload_Sum();
    void knightHP_autoHPRecovery();
    void autoMode();
    /// Taking the shooting stance fires one shot.
    void duvezadState(Stance stance);
    /// Stops the hero's shots, leaving its stance as it was.
    void holdHeroFire();
    void knightAttackAuto();
    void tanShot();
    void setServantFiring(bool firing);
    void servantTanShot();

    // Its controls, skills and items: combat/hero_controls.cpp, hero_skills.cpp, party_boosts.cpp

    void duvezadJumpButton(TouchPhase phase);
    void duvezadAttackButton(TouchPhase phase);
    void autoModeOnOff();
    void duvezadSkill(int tag);
    /// Enables the button that a lesson teaches, and wounds the hero for the goddess's.
    void prepareLesson(TutorialStep lesson);
    void heroSkill(int slot);
    void cancelSkill();
    void dash();
    void goddessSkill();
    void showDashGauge(GaugeChange change = GaugeChange::AtOnce);
    /// All that a caught item does to the party, with its text. Its sound and a bomb's strike are the caller's.
    void useBattleItem(const BattleItem& item);

    // Its health: combat/hero_health.cpp

    void knightHP_Decrease(float damage, bool crit);
    /// Ignores evasion, defence and block, and never kills.
    void knightHP_DamageBoss(float damage);
    /// One second past the floor's time: the lightning and its damage.
    void strikeForTimeOver();
    /// A heal, with its floating text.
    void knightHP_UpDecrease(float amount);
    /// The same for life steal, which comes too often for the bar to glide.
    void knightHP_Up2(float amount);
    void showHP(GaugeChange change);
    /// A text that floats up from the hero.
    void duvezadItemEffect(std::string text, Color color = kYellow);

    // The monsters, shots and loot: combat/

    /// Takes over a combo that the last battle left; the constructor calls it.
    void resumeCombo();
    /// With all of its pool in play, nothing spawns or is fired.
    void monster(MonsterKind kind, bool named);
    void fire(const Shot& shot);
    /// One step of every shot, monster and pickup in play.
    void updateShots();
    void updateMonsters();
    void collectPickup();
    void resetShots();
    void setMonstersPaused(bool paused);
    void setPickupsPaused(bool paused);
    /// Returns every monster in play to the pool.
    void dismissMonsters();
    void BossStart();
    /// Counts a kill.
    void comboFontEffect();
    void eventMonsterGet();
    void setItem(LootCode code, int amount, Vec2 at);
    void getItem(LootCode code);
    /// Saves the floor's experience and loot, and shows the banner with the title that suits the mode.
    void stageClearItem();
};

}  // namespace kestrune::battle
