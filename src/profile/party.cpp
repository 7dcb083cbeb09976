#include "profile/party.h"

#include <algorithm>

#include "profile/profile_store.h"

namespace kestrune {

Knight loadKnight(const ProfileStore& store, KnightKind kind) {
    if (kind == KnightKind::None) return {};
    const auto load = [&](key::Name name) { return std::max(store.LoadData(name, knightNumber(kind)), 0); };
    return {
        .kind = kind,
        .level = load(key::kKnightLevel),
        .star = std::clamp(load(key::kKnightStar), 1, kMaxKnightStar),
        .tier = std::min(load(key::kKnightTier), kMaxKnightTier),
        .honorTrack = load(key::kKnightHonorTrack),
        .track1 = load(key::kKnightTrack1),
        .track2 = load(key::kKnightTrack2),
    };
}

std::array<Knight, kKnightKinds> loadAllKnights(const ProfileStore& store) {
    std::array<Knight, kKnightKinds> knights;
    std::ranges::transform(kAllKnights, knights.begin(), [&](KnightKind kind) { return loadKnight(store, kind); });
    return knights;
}

Blessings loadBlessings(const ProfileStore& store) {
    const auto load = [&](auto& levels, key::Name name) {
        for (int index = 0; int& level : levels) level = store.LoadData(name, index++);
    };
    Blessings blessings;
    load(blessings.B_Miracle_Lv, key::kBlessingB);
    load(blessings.V_Miracle_Lv, key::kBlessingV);
    load(blessings.G_Miracle_Lv, key::kBlessingG);
    return blessings;
}

Party::Party(const ProfileStore& store) : servants(store, kServantTraits), artifacts(store, kArtifactTraits) {
    reloadKnights(store);
}

void Party::reloadKnights(const ProfileStore& store) {
    blessings = loadBlessings(store);
    for (int slot = 0; slot < kPartySize; ++slot) {
        knights[slot] = loadKnight(store, knightKindOf(store.LoadData(key::kPartyKnight, slot)));
    }
}

PartyMember Party::member(int slot) const {
    PartyMember member{knights.at(slot), servants.unitAt(slot)};
    for (int place = 0; place < kArtifactPlaces; ++place) {
        member.artifacts[place] = artifacts.unitAt(slot * kArtifactPlaces + place);
    }
    return member;
}

PartyStats Party::stats() const {
    return assembleParty({member(0), member(1), member(2)}, blessings);
}

}  // namespace kestrune
