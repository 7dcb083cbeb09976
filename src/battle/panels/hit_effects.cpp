/*
 * Plays the short picture flashes of the fight and throws up damage numbers over monsters. A flash
 * is looked up by its effect, runs through its frames once and removes itself, so nothing has to
 * be kept or cleaned up by the caller. A hit on a monster goes through the same path for its
 * spark, then adds a sound and a floating number whose look depends on block and critical.
 */
#include "battle/panels/hit_effects.h"

#include "app/sound/sounds.h"
#include "app/ui/motions.h"
#include "battle/panels/damage_looks.h"
#include "battle/scene/depth.h"
#include "engine/core/numbers.h"

namespace kestrune::battle {
namespace {

struct Flash {
    const char* stem;
    int frames;
    float scale;
    float rise = 0;
    const char* sound = "";
};

/// In the order of `HitEffect`.
constexpr std::array<Flash, 10> kFlashes{{
    {"MO_DM01_", 5, 1.2f, 0, "DE03.mp3"},
    {"OB_DM01_", 5, 2},
    {"OB_DM02_", 5, 1.8f},
    {"EF_Tap", 5, 2},
    {"OB_DM03_", 4, 1, 0, "PE05.mp3"},
    {"MO_FatalSkill_", 5, 4.912f},
    {"Servant_Death_", 5, 1},
    {"Play_DT01_", 7, 2.7f, 35},
    {"Play_DT02_", 5, 2.3f, 30},
    {"Play_DT03_", 6, 2.5f, 30},
}};

constexpr DamageLooks kHitLooks{
    .plain{"", 20, kWhite, ""},
    .critical{"", 28, kOrange, "PE05.mp3"},
    .blocked{"BLOCKED\n", 28, kBlue, "PE18.mp3"},
    .blockedCritical{"BLOCKED-CRI\n", 28, kPurple, "PE20.mp3"},
};
constexpr const char* kMissSound = "PE19.mp3";

Action leapUp() {
    return floatUp(0.5f, 1.6f, 1.4f);
}

}  // namespace

HitEffects::HitEffects(Ui ui) : ui_(ui), monsterDamageLabel(ui.z(depth::kFloatingTexts)) {}

void HitEffects::hitEffect(HitEffect effect, Vec2 at) {
    // The enum value picks the row, so a new HitEffect needs its Flash at the same position; at()
    // throws past the end.
    const Flash& flash = kFlashes.at(rowOf(effect));
    const auto pictures = frameNames(flash.stem, 1, flash.frames);
    Sprite& sprite = ui_.image(pictures.front(), at + Vec2{0, flash.rise}).scaled(flash.scale);
    sprite.run(act::sequence(act::frames(0.1f, pictures), act::removeSelf()));
    playEffect(flash.sound);
}

void HitEffects::showHit(Vec2 at, const Hit& hit, bool critical, bool bleeding) {
    const Vec2 above = at + Vec2{0, 50};
    const int number = clampToInt(hit.damage);
    // The clamped number decides, so a miss gets its own sound and no spark.
    if (number == 0) {
        playEffect(kMissSound);
        return monsterDamageLabel.next("MISS", 28, kRed, above).scaled(0.5f).run(leapUp());
    }
    hitEffect(critical ? HitEffect::CriticalHit : HitEffect::MonsterHit, at);
    const DamageLook& look = kHitLooks.of(hit.blocked, critical);
    playEffect(look.sound);
    // Bleeding changes the colour alone. A blocked critical of 250 still reads "BLOCKED-CRI" above
    // "250", with that look's size and sound.
    const Color color = bleeding ? kRed : look.color;
    Label& label = monsterDamageLabel.next(look.caption + std::to_string(number), look.fontSize, color, above);
    label.scaled(critical ? 0.7f : 0.5f).run(critical ? leapUp() : floatUp());
}

}  // namespace kestrune::battle
