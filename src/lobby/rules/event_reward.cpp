/*
 * Turns a reward code from an event table into a good by one table lookup, and adds a random
 * offset within the group when the good found is a material.
 */
#include "lobby/rules/event_reward.h"

#include <utility>

namespace kestrune::lobby {
namespace {

using Kind = EventRewardKind;

constexpr int kMaterialsInGroup = 5;

// A materials kind holds only the first id of its group. The other four are reached by adding to
// it, so each group must stay five consecutive ids.
constexpr std::pair<Kind, Good> kEventGoods[] = {
    {Kind::Gold, Good::Gold},
    {Kind::Keys, Good::Keys},
    {Kind::Honor, Good::Honor},
    {Kind::Gems, Good::Gems},
    {Kind::Emeralds, Good::Emeralds},
    {Kind::Sapphires, Good::Sapphires},
    {Kind::CommonSouls, Good::CommonSouls},
    {Kind::Topaz, Good::Topaz},
    {Kind::TicketB, Good::TicketB},
    {Kind::TicketA, Good::TicketA},
    {Kind::TicketBB, Good::TicketBB},
    {Kind::TicketAA, Good::TicketAA},
    {Kind::ServantItemB, Good::ServantItemB},
    {Kind::ServantItemA, Good::ServantItemA},
    {Kind::ServantItemS, Good::ServantItemS},
    {Kind::ArtifactItemB, Good::ArtifactItemB},
    {Kind::ArtifactItemA, Good::ArtifactItemA},
    {Kind::ArtifactItemS, Good::ArtifactItemS},
    {Kind::Materials1To5, material(1)},
    {Kind::Materials21To25, material(21)},
    {Kind::Materials41To45, material(41)},
    {Kind::Materials61To65, material(61)},
    {Kind::Materials6To10, material(6)},
    {Kind::Materials26To30, material(26)},
    {Kind::Materials46To50, material(46)},
    {Kind::Materials66To70, material(66)},
};

}  // namespace

Good shownGood(EventRewardKind kind) {
    for (const auto& [each, good] : kEventGoods) {
        if (each == kind) return good;
    }
    return Good::None;
}

Good drawnGood(EventRewardKind kind, Chance& chance) {
    const Good first = shownGood(kind);
    // For `Materials21To25` an offset of 3 turns material 21 into material 24. An unknown kind is
    // `Good::None`, whose info has an empty counter, so it is returned as it is without a draw.
    return infoOf(first).counter == key::kMaterial ? first + chance.below(kMaterialsInGroup) : first;
}

}  // namespace kestrune::lobby
