#pragma once

#include <optional>

#include "app/ui/ui.h"
#include "battle/rules/loot.h"

namespace kestrune::battle {

/// Drops on their way: keepsakes fly to the top bar, and battle items drift past the hero, who may catch them.
class Pickups {
public:
    explicit Pickups(Ui ui) : ui_(ui), items_(ui.add<Group>()) {}

    void dropKeepsake(LootCode code, Vec2 at, std::function<void()> arrived);
    void dropItem(LootCode code, Vec2 at);
    /// Takes the oldest item that touches `reach` off the field.
    std::optional<LootCode> take(Rect reach);
    /// Holds the battle items in the air.
    void setPaused(bool paused);

private:
    Ui ui_;
    Group& items_;
};

}  // namespace kestrune::battle
