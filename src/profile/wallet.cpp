/*
 * Adds to gold and honor, each stored as two words, and passes the new balance to the listener as
 * text. Both adders read the two words, let plus() combine them with the amount and leave storing
 * and reporting to save().
 */
#include "profile/wallet.h"

#include <algorithm>

namespace kestrune {

void Wallet::GetGold(std::int64_t amount) {
    TwoWordAmount held = gold();
    held.low = std::max(held.low, 0);  // A debt in gold is forgiven; one in honor is not.
    save(Balance::Gold, key::kGold, key::kGoldBillions, plus(held, amount));
}

void Wallet::GetHonor(std::int64_t amount) {
    save(Balance::Honor, key::kHonor, key::kHonorBillions, plus(honor(), amount));
}

void Wallet::save(Balance balance, key::Name lowKey, key::Name highKey, TwoWordAmount amount) {
    store_.SaveData_D(lowKey, amount.low);
    store_.SaveData(highKey, amount.high);
    report(balance, amountText(amount));
}

void Wallet::report(Balance balance, const std::string& text) const {
    if (listener_) listener_(balance, text);
}

}  // namespace kestrune
