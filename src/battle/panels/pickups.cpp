/*
 * Moves drops across the screen in two ways. Keepsakes are plain sprites that fly to the bag and
 * report their arrival, while battle items live in a group of their own, where they can be caught
 * or paused.
 */
#include "battle/panels/pickups.h"

#include "engine/time/actions.h"

namespace kestrune::battle {
namespace {

using namespace act;

constexpr Vec2 kTopBarBag{632, 614};
constexpr Size kItemBox{100, 100};

struct Item final : Chained<Item> {
    explicit Item(LootCode itemCode) : code(itemCode) { add<Sprite>(0, dropLook(code).picture); }

    LootCode code;
};

}  // namespace

void Pickups::dropKeepsake(LootCode code, Vec2 at, std::function<void()> arrived) {
    const DropLook look = dropLook(code);
    Sprite& sprite = ui_.image(look.picture, at).scaled(look.scale);
    // arrived is called after 1.2 seconds, 0.4 for the hop and 0.8 for the flight.
    sprite.run(sequence(jumpBy(0.4f, {0, -40}, 100), eased(Ease::SineOut, moveTo(0.8f, kTopBarBag)),
                        call(std::move(arrived)), removeSelf()));
}

void Pickups::dropItem(LootCode code, Vec2 at) {
    const Action drift = eased(Ease::SineOut, curveTo(2, {780, 470}, {440, 440}, {-100, 436}));
    items_.add<Item>(0, code).at(at).run(sequence(drift, removeSelf()));
}

std::optional<LootCode> Pickups::take(Rect reach) {
    for (const auto& child : items_.children()) {
        // The cast throws for any other type, so items_ may hold nothing but Item nodes.
        auto& item = dynamic_cast<Item&>(*child);
        if (!Rect::around(item.position(), kItemBox).intersects(reach)) continue;
        // Copied first, since removal may destroy the item. Returning at once also avoids walking
        // on through a changed list.
        const LootCode code = item.code;
        item.removeFromParent();
        return code;
    }
    return std::nullopt;
}

// Keepsakes are not in this group and fly on.
void Pickups::setPaused(bool paused) {
    for (const auto& item : items_.children()) item->setPaused(paused);
}

}  // namespace kestrune::battle
