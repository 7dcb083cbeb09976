/*
 * Checks balances through changes made in the wallet, the values left in the store and the text
 * sent to the listener. Gold is kept in two words, the high one counting billions, so its cases
 * cross that border both ways.
 */
#include "profile/wallet.h"

#include "profile/profile_fixture.h"

namespace kestrune {
namespace {

struct WalletTest : ProfileFixture {
    WalletTest() {
        wallet.onChange([this](Balance balance, const std::string& text) { shown = {balance, text}; });
    }

    Wallet wallet{store};
    std::pair<Balance, std::string> shown;
};

TEST_F(WalletTest, GoldCarriesBorrowsAndStopsAtItsLimit) {
    // Carrying: 999,999,999 + 2,147,483,647 = 3,147,483,646, stored as 147,483,646 and 3. A debt
    // that the change makes stays at -100, whereas a stored -10 becomes 0 on a change of 0. At the
    // limit the text rounds up to a whole billion.
    const struct {
        TwoWordAmount before;
        std::int64_t change;
        TwoWordAmount after;
        std::string text;
    } cases[] = {
        {{999'999'990, 0}, 20, {10, 1}, "1.00B"},
        {{10, 1}, -20, {999'999'990, 0}, "999,999,990"},
        {{500'000'000, 2}, 0, {500'000'000, 2}, "2.50B"},
        {{10, 0}, -110, {-100, 0}, "-100"},
        {{-10, 0}, 0, {0, 0}, "0"},
        {{999'999'999, 0}, kIntMax, {147'483'646, 3}, "3.15B"},
        {{5, kIntMax}, std::numeric_limits<std::int64_t>::max(), {999'999'999, kIntMax}, "2147483648.00B"},
    };
    for (const auto& [before, change, after, text] : cases) {
        store.SaveData("DB_GOLD", before.low);
        store.SaveData("DB_GOLD2", before.high);
        wallet.GetGold(change);
        EXPECT_EQ(wallet.gold(), after) << text;
        EXPECT_EQ(shown, std::pair(Balance::Gold, text));
    }
}

TEST_F(WalletTest, HonorKeepsADebtAndABillionPaysAnyPrice) {
    wallet.GetHonor(-10);
    wallet.GetHonor(5);
    EXPECT_EQ(wallet.DataGetHonor(), -5);
    wallet.GetHonor(kBillion + 10);
    // -5 + 1,000,000,010 leaves 5 in the low word, and the balance then reads as a flat billion.
    EXPECT_EQ(store.LoadData("DB_HONOR"), 5);
    EXPECT_EQ(wallet.DataGetHonor(), kBillion);
    EXPECT_EQ(wallet.DataGetGold(), 0);
}

TEST_F(WalletTest, CountersStopAtTheIntLimit) {
    store.SaveData("DB_CASH", kIntMax - 1);
    // The plain sum would pass the int range by 4.
    wallet.GetCash(5);
    EXPECT_EQ(shown, std::pair(Balance::Gems, std::string("2,147,483,647")));
    wallet.GetMaterial(21, kIntMax);
    wallet.GetMaterial(21, 1);
    EXPECT_EQ(store.LoadData("DB_material", 21), kIntMax);
}

}  // namespace
}  // namespace kestrune
