#pragma once

#include "lobby/rules/goods.h"
#include "lobby/rules/message.h"
#include "lobby/rules/summon_draw.h"

namespace kestrune::lobby {

/// A gauge that paid summons fill, and the summon that empties it.
struct Mileage {
    key::Name counter;
    int full;
    SummonKind reward;
};

inline constexpr Mileage kSixMileage{key::kSummonMileage, 10, SummonKind::GradeS};
inline constexpr Mileage kSingleMileage{key::kSummonMileage2, 20, SummonKind::PremiumSix};

/// A summon that costs nothing, once in a while.
struct TimedSummon {
    key::Name timer;
    int seconds;
    SummonKind kind;
};

inline constexpr TimedSummon kFreeSummon{key::kFreeSummonTime, 72 * 3600, SummonKind::Premium};
inline constexpr TimedSummon kVideoSummon{key::kVideoSummonTime, 8 * 3600, SummonKind::Normal};

/// What a card of the summon page asks. Its number is also the kind of its ticket.
struct SummonTerms {
    SummonKind kind;
    int gems;  ///< 0 where only a ticket serves.
    Message askTicket;
    Message askGems = askTicket;
    const Mileage* mileage = nullptr;
};

inline constexpr int kSummonCards = 6;
inline constexpr std::array<SummonTerms, kSummonCards> kSummonTerms{{
    {SummonKind::PremiumSix, 1500, Message::AskSummon, Message::AskSixSummons, &kSixMileage},
    {SummonKind::Premium, 300, Message::AskSummon, Message::AskSummon, &kSingleMileage},
    {SummonKind::Normal, 30, Message::AskNormalSummon, Message::AskSummon},
    {SummonKind::GradeS, 0, Message::AskSummonGradeS},
    {SummonKind::GradeA, 0, Message::AskSummonGradeA},
    {SummonKind::GradeB, 0, Message::AskSummonGradeB},
}};

/// A ticket is spent before gems are.
constexpr Goods summonPrice(int card, int ticketsHeld) {
    const int gems = kSummonTerms[card].gems;
    return ticketsHeld > 0 || gems == 0 ? Goods{ticket(card), 1} : Goods{Good::Gems, gems};
}

}  // namespace kestrune::lobby
