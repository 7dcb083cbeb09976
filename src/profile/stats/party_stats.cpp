/*
 * Builds the stats of a whole party: blessings first, then auras, then the members one by one.
 */
#include "profile/stats/party_stats.h"

#include "engine/core/numbers.h"

namespace kestrune {

MemberStats assembleMember(const PartyMember& member, const MiracleBonusBlock& miracles, const AuraBonus& auras) {
    MemberStats stats;
    for (const Unit& artifact : member.artifacts) loadArtefactData(stats.artifacts, artifact);
    stats.servant = loadServantData(member.servant, stats.artifacts);
    // The bonuses are matched by position with the fields of KnightBonuses.
    stats.knight = loadDuvezadData(member.knight, {stats.servant, stats.artifacts, miracles, auras});
    return stats;
}

PartyStats assembleParty(const PartyMembers& members, const Blessings& blessings) {
    PartyStats party{.miracles = miracleBonuses(blessings)};
    // A separate pass, so that the first slot also gets the auras of later ones. If a kind appears
    // twice, the later slot's aura stands.
    for (const PartyMember& member : members) loadElvaneAuraData(party.auras, member.knight.kind, member.knight.star);
    for (int slot = 0; slot < kPartySize; ++slot) {
        const PartyMember& member = members[slot];
        party.members[slot] = assembleMember(member, party.miracles, party.auras);
        if (member.hasKnight()) {
            // The check keeps an empty slot from being used as an index.
            party.gf_knightBuffValue[rowOf(member.knight.kind)] = party.members[slot].knight.buffValue();
        }
    }
    return party;
}

}  // namespace kestrune
