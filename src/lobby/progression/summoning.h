#pragma once

#include <deque>

#include "lobby/panels/result_layer.h"
#include "lobby/panels/summon_commands.h"
#include "lobby/panels/summon_page.h"

namespace kestrune::lobby {

class GameTitle;

/// The summon page, and every way of paying for a summon.
class Summoning {
public:
    explicit Summoning(GameTitle& lobby);
    Summoning(const Summoning&) = delete;

    void open();
    void close();
    void toggleOdds(int card);
    void claim(const Mileage& mileage);
    /// Shows the tickets, the gauges and the two waits as the profile holds them.
    void refresh();
    /// Whether a single normal summon would go through: its room, and its price, which is the servants lesson's own
    /// while that lesson owes its summon.
    bool canPayNormal() const;
    /// Ends the reveal on show. A summon made meanwhile is revealed next.
    void closeResult();

    SummonPage page;
    ResultLayer summonResultLayer;

private:
    struct Reveal {
        SummonKind kind;
        std::vector<Draw> draws;
    };

    Goods priceOf(int card) const;
    bool hasRoom(SummonKind kind) const;
    void ServantBuy(SummonTag tag);
    void offer(int card);
    void buy(const SummonTerms& terms, Goods price);
    void buySixNormal();
    void watchVideo();
    void take(const TimedSummon& summon);
    /// Draws, stores and reveals. The caller has seen to the room and the payment.
    void ServantBuyStart(SummonKind kind);
    void advance(const Mileage& mileage);
    void reveal(Reveal next);

    // Each says in a toast when it does not hold.
    bool requireRoom(SummonKind kind);
    bool requireMileageRoom(const SummonTerms& terms);
    bool requireReady(const TimedSummon& summon);

    GameTitle& lobby_;
    /// A paid summon's check or a video can end while another summon is being revealed: each waits for its turn here.
    std::deque<Reveal> waiting_;
};

}  // namespace kestrune::lobby
