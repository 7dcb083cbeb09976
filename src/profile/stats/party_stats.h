#pragma once

#include <array>

#include "profile/stats/goddess_stats.h"
#include "profile/stats/knight_stats.h"
#include "profile/unit.h"

namespace kestrune {

/// Who stands in one party slot, and with what.
struct PartyMember {
    Knight knight;
    Unit servant;
    std::array<Unit, kArtifactPlaces> artifacts;

    constexpr bool hasKnight() const { return knight.kind != KnightKind::None; }
};

using PartyMembers = std::array<PartyMember, kPartySize>;

struct MemberStats {
    ArtifactBonusBlock artifacts;
    ServantBonusBlock servant;
    KnightStatBlock knight;
};

struct PartyStats {
    MiracleBonusBlock miracles;
    AuraBonus auras{};
    std::array<MemberStats, kPartySize> members;
    /// The strength of each kind's skill buff, by kind; 0 for a kind that is not in the party.
    std::array<float, kKnightKinds> gf_knightBuffValue{};
};

/// Artifacts first, then the servant, which reads them, then the hero, who reads both.
MemberStats assembleMember(const PartyMember& member, const MiracleBonusBlock& miracles, const AuraBonus& auras);

/// Every member with the auras of exactly this party.
PartyStats assembleParty(const PartyMembers& members, const Blessings& blessings);

}  // namespace kestrune
