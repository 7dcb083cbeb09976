#pragma once

#include "app/app_scene.h"
#include "battle/combat/bullet2.h"
#include "battle/combat/combo_state.h"
#include "battle/combat/enemy2.h"
#include "battle/combat/hero_state.h"
#include "battle/combat/loot_state.h"
#include "battle/combat/pool.h"
#include "battle/combat/tick.h"
#include "battle/panels/actors.h"
#include "battle/panels/boss_hud.h"
#include "battle/panels/clear_banner.h"
#include "battle/panels/combo_display.h"
#include "battle/panels/hit_effects.h"
#include "battle/panels/pickups.h"
#include "battle/panels/weather.h"
#include "battle/rules/battle_items.h"
#include "battle/rules/stage.h"
#include "battle/scene/commands.h"
#include "battle/scene/depth.h"
#include "battle/scene/flow_state.h"
#include "battle/scene/tutorial_step.h"
#include "profile/account.h"
#include "profile/mission_counters.h"
#include "profile/party.h"
#include "profile/wallet.h"

namespace kestrune::battle {

/// The battle: the owner of its state and its panels, and the table of contents of its handlers. It is built from the
/// profile and the hand-over flags, and leaves nothing behind but what it saved.
class GameScene2 final : public AppScene {
public:
    explicit GameScene2(const AppContext& context);

    // State.

    Wallet wallet{profile};
    Account account{profile};
    MissionCounters missions{profile};
    const Party party{profile};
    const PartyStats partyStats = party.stats();
    Stage stage;

    FlowState flow;

    HeroState hero;

    ComboState combo;
    LootState loot;

    // Panels, in the order of building, which is the order of drawing where the depth is the same.

    Layer& stageInfoLayer = ui(depth::kHud).layer().hidden();
    Layer& topBarLayer = ui(depth::kTopBar).layer().hidden();

    // The floor and its banners.

    // The party and its controls. They read `stage`, which must be set by now.
    const Cast cast = castOf(party);
    Actors actors{ui(depth::kActors), stageInfoLayer, cast};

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

    // The background and the popups.

    // Flow: scene/

    bool isPlaying() const { return flow.gi_PlayState == PlayState::Playing; }
    bool isEnding() const { return flow.ending != Ending::None; }
    void gameStart();
    void bgLoop();
    void SumTime();
    /// Gives the floor its full time again.
    void resetCountdown();
    void MonsterKill();
    void GamePause();
    /// The last hero has fallen: nothing more spawns.
    void cancelWave();
    void ResultStart();
    void GameOverStart();
    void getExp(int exp);
    void setExp(int exp);
    /// The player has used a control; the tutorial moves on if it was waiting for that.
    void controlUsed(TutorialStep control);
    /// During the first lesson the game runs only while the attack button is held. Returns whether it is that lesson.
    bool attackLessonHeld(bool held);

    // The party: combat/

    static Cast castOf(const Party& party);
    /// Binds the controls and readies the party's state; the constructor calls it.
    void bindParty();
    /// Does nothing once an ending has begun.
    void startTick(Tick tick);
    void stopTicks(std::initializer_list<Tick> ticks);
    /// The party's share of `gameReady`: the game's speed and the hero's appearance.
    void partyReady();
    /// Of `gameStart`: actors, stats, gauges, `gb_firstStart` and training's auto mode. Stops `Step`.
    void partyEnter();
    /// Of `gameStartEnd`: the run, and every tick but `SumTime`.
    void partyStartPlaying();
    /// Stops every tick but `SumTime`, all fire and shots, and what the party has pending; for an ending or the story.
    void stopFighting();
    /// The party's share of the ending in `flow.ending`: `stopFighting`, then its poses and moves.
    void partyEnd();
    /// Enables the button that a lesson teaches, and wounds the hero for the goddess's.
    void prepareLesson(TutorialStep lesson);
    void setDoubleSpeed(bool on);
    /// Loads the stats of the slot in play. The dash gauge keeps its whole points.
    void gameDataLode();
    KnightKind activeKind() const;
    Vec2 knightPosition() const;
    Rect myRect() const;
    Rect myItemRect() const;
    void knightHP_Decrease(float damage, bool crit);
    void knightHP_DamageBoss(float damage);
    void knightHP_UpDecrease(float amount);
    /// Life steal, with its floating text.
    void knightHP_Up2(float amount);
    /// One second past the floor's time: the lightning and its damage.
    void strikeForTimeOver();
    /// All that a caught item does to the party, with its text. Its sound and a bomb's strike are the caller's.
    void useBattleItem(const BattleItem& item);

    // The monsters, shots and loot: combat/

    /// Takes over a combo that the last battle left; the constructor calls it.
    void resumeCombo();
    /// With the pool empty, nothing spawns or is fired.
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
    void setItem(LootCode code, int amount, Vec2 at);
    void getItem(LootCode code);
    /// Saves the floor's experience and loot, and shows the banner with the title that suits the mode.
    void stageClearItem();
};

}  // namespace kestrune::battle
