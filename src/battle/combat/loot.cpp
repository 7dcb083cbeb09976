// Drops, pickups and the saving of a floor's loot.

#include <utility>

#include "app/sound/sounds.h"
#include "battle/scene/game_scene2.h"

namespace kestrune::battle {
namespace {

constexpr const char* kKeepsakeSound = "ITE01.mp3";

void explode(GameScene2& scene, const BattleItem& bomb) {
    const bool isWind = bomb.effect == ItemEffect::WindBomb;
    isWind ? scene.weather.blowWind() : scene.weather.strikeThunder();
    // The blow scales with the attack of the hero in play: an attack of 200 and a power of 3 give
    // 600 to each target that touches the area.
    const float damage = scene.hero.stats.knight.knight_attack * static_cast<float>(bomb.power);
    for (Enemy2& enemy : scene.enemyPool.targets()) {
        if (!enemy.monRect().intersects(kBombArea)) continue;
        isWind ? enemy.afflict(StatusCode::Knockback) : enemy.react(kShove);
        enemy.damage(damage, false, DamageSource::Sure);
    }
}

void save(const LootTally::Entry& entry, Wallet& wallet, ProfileStore& profile) {
    switch (entry.index) {
        case kLootGold: return wallet.GetGold(entry.count);
        case kLootHonor: return wallet.GetHonor(entry.count);
        case kLootTopaz: return wallet.GetTopaz(entry.count);
        case kLootEmerald: return wallet.GetEmerald(entry.count);
        case kLootSapphire: return wallet.GetSapphire(entry.count);
        default:
            // Loot other than currency is filed under the name and index that lootKey finds. An
            // index without a key saves nothing.
            if (const auto key = lootKey(entry.index)) profile.add(key->name, entry.count, key->index);
    }
}

}  // namespace

// A battle item goes onto the field and works when it is caught. Other loot enters the floor's
// tally at once, so the count does not wait for the keepsake's flight; its callback gives just the
// flash and the sound.
void GameScene2::setItem(LootCode code, int amount, Vec2 at) {
    if (isBattleItem(code)) return pickups.dropItem(code, at);
    loot.gi_lootItem.addDrop(code, amount, hero.stats.knight);
    pickups.dropKeepsake(code, at, [this, code] { getItem(code); });
}

void GameScene2::getItem(LootCode code) {
    actors.flashPickup();
    // A keepsake stops here, since setItem has already counted it.
    if (!isBattleItem(code)) return playEffect(kKeepsakeSound);

    const BattleItem& item = battleItem(code);
    playEffect(item.sound);
    missions.count(Deed::ItemPickedUp);
    useBattleItem(item);
    // useBattleItem merely shows the text for a bomb; the blow itself is dealt here.
    if (item.effect == ItemEffect::ThunderBomb || item.effect == ItemEffect::WindBomb) explode(*this, item);
}

void GameScene2::collectPickup() {
    if (const auto code = pickups.take(myItemRect())) getItem(*code);
}

void GameScene2::setPickupsPaused(bool paused) {
    pickups.setPaused(paused);
}

void GameScene2::stageClearItem() {
    // The exchange zeroes the floor's experience as it pays it out, and the next line does the
    // same for the loot, so a second call would pay nothing twice.
    setExp(std::exchange(flow.gi_battleExp, 0));
    const LootTally found = std::exchange(loot.gi_lootItem, {});
    for (const LootTally::Entry& entry : found.entries()) save(entry, wallet, profile);
    loot.gi_runItem.add(found);
    clearBanner.show(texts[stage.training ? "playInfo29" : "playInfo26"], found);
}

}  // namespace kestrune::battle
