#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "profile/amounts.h"
#include "profile/ids.h"
#include "profile/profile_store.h"

namespace kestrune {

/// The balances that a scene keeps on show.
enum class Balance { Gems, Honor, Gold, Keys };

/// Every credit and every spending, saved at once. A negative amount spends, and the caller has checked that it can;
/// an amount of 0 only reports the balance to the listener.
class Wallet {
public:
    using Listener = std::function<void(Balance, const std::string& text)>;

    explicit Wallet(ProfileStore& store) : store_(store) {}

    /// `listener` hears the new text of a balance after each call of its adder.
    void onChange(Listener listener) { listener_ = std::move(listener); }

    void GetGold(std::int64_t amount);
    void GetHonor(std::int64_t amount);
    void GetCash(int amount) { report(Balance::Gems, commaNumber(store_.add(key::kGems, amount))); }
    void GetKey(int amount) { report(Balance::Keys, commaNumber(store_.add(key::kDungeonKeys, amount))); }

    void GetTopaz(int amount) { store_.add(key::kTopaz, amount); }
    void GetEmerald(int amount) { store_.add(key::kEmeralds, amount); }
    void GetSapphire(int amount) { store_.add(key::kSapphires, amount); }
    void GetStar(int amount) { store_.add(key::kStars, amount); }
    void GetIdunapple(int amount) { store_.add(key::kApples, amount); }
    void GetAdamant(int amount) { store_.add(key::kAdamant, amount); }
    void GetHeartPiece(int amount) { store_.add(key::kHeartPieces, amount); }

    void GetTicket(TicketKind kind, int amount) { store_.add(key::kTicket, amount, kind); }
    void GetSoulStone(SoulStoneKind kind, int amount) { store_.add(key::kSoulStone, amount, kind); }
    /// `kind` is 0 for generic souls, else a hero's number.
    void GetElvaneSoul(int kind, int amount) { store_.add(key::kElvaneSoul, amount, kind); }
    void GetMaterial(MaterialId id, int amount) { store_.add(key::kMaterial, amount, id); }

    TwoWordAmount gold() const { return {store_.LoadData(key::kGold), store_.LoadData(key::kGoldBillions)}; }
    TwoWordAmount honor() const { return {store_.LoadData(key::kHonor), store_.LoadData(key::kHonorBillions)}; }
    int gems() const { return store_.LoadData(key::kGems); }
    /// The balances to compare a price with.
    int DataGetGold() const { return gold().spendable(); }
    int DataGetHonor() const { return honor().spendable(); }

private:
    void save(Balance balance, key::Name lowKey, key::Name highKey, TwoWordAmount amount);
    void report(Balance balance, const std::string& text) const;

    ProfileStore& store_;
    Listener listener_;
};

}  // namespace kestrune
