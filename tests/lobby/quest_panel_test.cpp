#include <fmt/core.h>

#include <map>

#include "drive/game/screen.h"
#include "lobby/panels/menu_commands.h"
#include "support/played_lobby.h"

namespace kestrune::lobby {
namespace {

class QuestPanelTest : public PlayedLobby {
protected:
    /// Opens the quests of a profile whose best servant of the first quest has every star, so that its counts are
    /// the widest there are.
    void openQuests() {
        ASSERT_TRUE(
            passes(fmt::format("profile DB_Servant 1 1\nprofile DB_ServantLv 1 1\nprofile DB_ServantStar 1 {}\n"
                               "launch\nwait 3\nbutton menuCallback {}\nwait 0.5",
                               kMaxUnitStar, static_cast<int>(MenuTag::OpenQuests))));
    }

    std::vector<float> heightsOf(const std::string& text) const {
        std::vector<float> heights;
        for (const Label* label : drive::readableLabels(game)) {
            if (label->text() == text) heights.push_back(label->screenBox().centre().y);
        }
        return heights;
    }
};

bool near(const std::vector<float>& heights, float y) {
    return std::ranges::any_of(heights, [y](float height) { return std::abs(height - y) < 5; });
}

/// Every claim pays the keys, so each row shows them on the line of what its servant surely brings, and leaves the
/// line of luck to the currency.
TEST_F(QuestPanelTest, TheKeysStandOnTheLineOfWhatIsSure) {
    openQuests();
    const std::vector<float> sure = heightsOf(lobby().texts["MenuInfo31"]);
    const std::vector<float> lucky = heightsOf(lobby().texts["MenuInfo32"]);
    const std::vector<const Sprite*> keys = drive::shownPictures(game, "Common_Top_Icon07Key.png");
    ASSERT_FALSE(keys.empty());
    for (const Sprite* key : keys) {
        const float y = key->screenBox().centre().y;
        EXPECT_TRUE(near(sure, y)) << y;
        EXPECT_FALSE(near(lucky, y)) << y;
    }
}

/// On each line of an open row, icons and counts take turns, and every count stands nearer the icon before it than
/// the one after it, so that it reads as that icon's.
TEST_F(QuestPanelTest, EachCountStandsBesideItsOwnIcon) {
    openQuests();
    const Node* open = nullptr;
    for (const Sprite* row : drive::shownPictures(game, "Main_Blank2.png")) {
        const auto isLock = [](const auto& child) {
            const auto* sprite = dynamic_cast<const Sprite*>(child.get());
            return sprite && sprite->pictureName() == "Main_Blank_Lock.png";
        };
        const auto lock = std::ranges::find_if(row->children(), isLock);
        if (lock != row->children().end() && !(*lock)->isVisible()) open = row;
    }
    ASSERT_NE(open, nullptr);
    const Node& row = *open;
    struct Item {
        Rect box;
        bool isCount;
        std::string text;
    };
    std::map<float, std::vector<Item>> lines;  // by height
    const auto lineAt = [&lines](Rect box) -> std::vector<Item>& {
        for (auto& [height, items] : lines) {
            if (std::abs(height - box.centre().y) < 8) return items;
        }
        return lines[box.centre().y];
    };
    int counts = 0;
    for (const auto& child : row.children()) {
        if (!child->isOnScreen()) continue;
        const auto* label = dynamic_cast<const Label*>(child.get());
        const auto* icon = dynamic_cast<const Sprite*>(child.get());
        if (label && label->text().starts_with("x ")) {
            lineAt(label->screenBox()).push_back({label->screenBox(), true, label->text()});
            ++counts;
        } else if (icon && icon->screenBox().right() < 820) {
            const Rect ink = icon->toScreen()(icon->inkBox());
            lineAt(ink).push_back({ink, false, icon->pictureName()});
        }
    }
    EXPECT_EQ(counts, 3);  // the materials, the keys and the bonus
    for (auto& [height, items] : lines) {
        if (std::ranges::none_of(items, &Item::isCount)) continue;
        std::ranges::sort(items, {}, [](const Item& item) { return item.box.x; });
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (!items[i].isCount) continue;
            ASSERT_GT(i, 0u) << items[i].text << " has no icon before it";
            ASSERT_FALSE(items[i - 1].isCount) << items[i].text << " follows another count";
            const float before = items[i].box.x - items[i - 1].box.right();
            EXPECT_GE(before, 0) << items[i].text << " overlaps " << items[i - 1].text;
            if (i + 1 < items.size()) {
                EXPECT_LT(2 * before, items[i + 1].box.x - items[i].box.right())
                    << items[i].text << " stands nearer " << items[i + 1].text << " than " << items[i - 1].text;
            }
        }
    }
}

}  // namespace
}  // namespace kestrune::lobby
