#pragma once

#include <optional>
#include <string>

#include "profile/ids.h"
#include "profile/keys.h"

namespace kestrune::lobby {

/// Whatever can be won or paid. A family is named by its first member; the functions below give the others.
enum class Good {
    None = 0,
    Stars = 1,
    Honor = 2,
    Keys = 3,
    Gems = 4,
    Gold = 5,
    Topaz = 6,
    Emeralds = 7,
    Sapphires = 8,
    Apples = 9,
    Adamant = 10,
    SoulStone = 11,
    HeartPieces = 20,
    ServantItemB = 30,  ///< Enchant items take a slot of their inventory.
    ServantItemA = 31,
    ServantItemS = 32,
    SecondTicketB = 33,  ///< A second set of codes for the summon stones B, A, BB, AA and SS, in this order.
    SecondTicketA = 34,
    SecondTicketBB = 35,
    SecondTicketAA = 36,
    SecondTicketSS = 37,
    ArtifactItemB = 38,
    ArtifactItemA = 39,
    ArtifactItemS = 40,
    TicketS = 50,  ///< The summon stones, in the order of `TicketKind`.
    TicketA = 51,
    TicketB = 52,
    TicketSS = 53,
    TicketAA = 54,
    TicketBB = 55,
    Material = 100,
    CommonSouls = 200,
};

constexpr Good operator+(Good first, int member) {
    return static_cast<Good>(static_cast<int>(first) + member);
}
constexpr int operator-(Good member, Good first) {
    return static_cast<int>(member) - static_cast<int>(first);
}

constexpr Good soulStone(SoulStoneKind kind) {
    return Good::SoulStone + kind;
}
constexpr Good ticket(TicketKind kind) {
    return Good::TicketS + kind;
}
constexpr Good material(MaterialId id) {
    return Good::Material + id;
}
constexpr Good soulsOf(KnightKind hero) {
    return Good::CommonSouls + knightNumber(hero);
}

constexpr bool isTicket(Good kind) {
    return (kind >= Good::TicketS && kind <= Good::TicketBB) ||
           (kind >= Good::SecondTicketB && kind <= Good::SecondTicketSS);
}
constexpr bool isServantItem(Good kind) {
    return kind >= Good::ServantItemB && kind <= Good::ServantItemS;
}
constexpr bool isArtifactItem(Good kind) {
    return kind >= Good::ArtifactItemB && kind <= Good::ArtifactItemS;
}

/// A reward or a price.
struct Goods {
    Good kind = Good::None;
    int amount = 0;

    constexpr bool operator==(const Goods&) const = default;
};

struct GoodInfo {
    key::Name counter;  ///< Where the profile keeps the balance; empty for an enchant item.
    int index = 0;
    std::string icon;  ///< In a list of rewards; empty for a kind that does not exist.
    std::string priceIcon = icon;
    float iconScale = 1;
};

const GoodInfo& infoOf(Good kind);

}  // namespace kestrune::lobby
