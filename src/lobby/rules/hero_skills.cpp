/*
 * Describes a hero by six figures read from the perks computed for a tier and a star. Those perks
 * can also be computed for steps the hero has not reached, so the code walks a whole ladder to
 * find where a skill begins or to print a line for each step. The place of a skill selects its
 * perk and text form, and whether its ladder runs over stars or tiers.
 */
#include "lobby/rules/hero_skills.h"

#include <fmt/core.h>

#include <vector>

#include "engine/core/numbers.h"

namespace kestrune::lobby {
namespace {

using enum HeroSkill::Form;
using Perks = KnightPerks;

constexpr HeroSkill kDamage{&Perks::skillDamageP};

// clang-format off
constexpr std::array<HeroSkill, kHeroSkillCount> kSkills[kKnightKinds] = {
    {{kDamage, {&Perks::buffAttackSpeed, WithBuffTime}, {&Perks::aura},
      {&Perks::gaugeP}, {&Perks::skillP}, {&Perks::attackP}}},
    {{kDamage, {&Perks::buffCritDamageP, WithBuffTime}, {&Perks::aura, Tenths},
      {&Perks::crit}, {&Perks::skillTimeP}, {&Perks::moveP, Tenths}}},
    {{kDamage, {&Perks::buffDamageP, WithBuffTime}, {&Perks::aura, Tenths},
      {&Perks::lifeSteal, Tenths}, {&Perks::skillGaugeP}, {&Perks::skillTimeP}}},
    {{kDamage, {&Perks::buffCrit, WithBuffTime}, {&Perks::aura, Tenths},
      {&Perks::moveP, Tenths}, {&Perks::attackSpeed}, {&Perks::evasion}}},
    {{kDamage, {&Perks::skillTime, Seconds}, {&Perks::aura},
      {&Perks::block}, {&Perks::critDamageP}, {&Perks::regenerationP}}},
};
// clang-format on

float valueAt(KnightKind kind, int tier, int star, int place) {
    // `perk` is a pointer to a member, applied here to the perks of the given tier and star. `at`
    // throws for a place outside the six.
    return knightPerks(kind, tier, star).*skillsOf(kind).at(place).perk;
}

/// The values at each star, or at each tier for an ability.
std::vector<float> ladder(const Knight& hero, int place) {
    std::vector<float> values;
    // Only one of the two numbers moves and the other stays at the hero's own, so two heroes of
    // one kind can have different columns.
    if (place < kFirstAbility) {
        for (int star = 1; star <= kMaxKnightStar; ++star) values.push_back(valueAt(hero.kind, hero.tier, star, place));
    } else {
        for (int tier = 0; tier <= kMaxKnightTier; ++tier) values.push_back(valueAt(hero.kind, tier, hero.star, place));
    }
    return values;
}

std::string cell(float value, HeroSkill::Form form) {
    if (value == 0) return "-";
    switch (form) {
        case Tenths: return fmt::format("{:.1f}%", value);
        // The seconds come from default perks and not from the hero's, so they are the same on
        // each line.
        case WithBuffTime: return fmt::format("{:.0f}%[{:.0f}s]", value, Perks{}.skillTime);
        case Seconds: return fmt::format("[{:.1f}s]", value);
        default: return fmt::format("{:.0f}%", value);
    }
}

}  // namespace

std::array<HeroSkill, kHeroSkillCount> skillsOf(KnightKind hero) {
    return kSkills[rowOf(hero)];
}

SkillValue skillValue(const Knight& hero, int place) {
    if (const float value = valueAt(hero.kind, hero.tier, hero.star, place); value > 0) return {value, true};
    // The ladder starts at its lowest step, so the first positive value is the one the skill
    // begins with. If there is none, the result is 0 and not learnt.
    for (const float value : ladder(hero, place)) {
        if (value > 0) return {value, false};
    }
    return {};
}

std::string skillColumn(const Knight& hero, int place) {
    std::string text;
    for (const float value : ladder(hero, place)) {
        // `cell` never returns an empty text, so `text` is empty only before the first line, and
        // line breaks fall only between lines.
        text += (text.empty() ? "" : "\n") + cell(value, skillsOf(hero.kind)[place].form);
    }
    return text;
}

}  // namespace kestrune::lobby
