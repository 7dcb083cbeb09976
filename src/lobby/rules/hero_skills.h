#pragma once

#include <array>
#include <string>

#include "profile/stats/knight_stats.h"

namespace kestrune::lobby {

/// One of the six figures that describe a hero. It is read from the perks that the hero fights with.
struct HeroSkill {
    enum class Form { Whole, Tenths, WithBuffTime, Seconds };

    float KnightPerks::*perk;
    Form form = Form::Whole;

    bool hasDecimals() const { return form == Form::Tenths || form == Form::Seconds; }
};

/// In the order of `skillsOf`. The first three grow with the stars, the abilities with the tiers.
enum HeroSkillPlace { kSkillDamage, kSkillBuff, kSkillAura, kFirstAbility, kHeroSkillCount = kFirstAbility + 3 };

std::array<HeroSkill, kHeroSkillCount> skillsOf(KnightKind hero);

struct SkillValue {
    float value;  ///< Of a skill that is still to come, the value that it will begin with.
    bool learnt;
};

SkillValue skillValue(const Knight& hero, int place);
/// A line for each star or tier, with a dash before the skill is learnt.
std::string skillColumn(const Knight& hero, int place);

}  // namespace kestrune::lobby
