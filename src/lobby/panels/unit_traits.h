#pragma once

#include <array>
#include <optional>
#include <string>

#include "app/text/text_table.h"
#include "lobby/panels/menu_commands.h"
#include "lobby/panels/screens.h"
#include "lobby/panels/unit_commands.h"
#include "lobby/rules/goods.h"
#include "lobby/rules/prev_buy_kind.h"
#include "lobby/rules/units.h"
#include "profile/event_triggers.h"

namespace kestrune::lobby {

/// All that tells the servants' screen from the artifacts', but for its first page.
struct UnitScreenTraits {
    UnitKind kind;
    int places;  ///< For each member of the party.
    int transcendLevel;

    Dispatcher callback, choice;
    Screen screen;
    MenuTag close;
    UnitTag levelUp, openStats, closeStats;

    Deed levelUpDeed, level30Deed;
    PrevBuyKind dismantleCode;
    Good dismantleGain;

    std::string_view pictureStem, dismantlePicture;
    std::string_view nameFamily, valueCaption, dismantleCaption, dismantleQuestion, statsTitle;
    std::array<std::string_view, 4> statCaptions;
    float elementCaptionX, elementIconX;
    /// The middle of the dismantle caption on its button.
    float dismantleCaptionX;

    /// The unit's cell; the blank one for id 0.
    std::string picture(int id) const;
    std::string nameKey(int id) const;
};

const UnitScreenTraits& traitsOf(UnitKind kind);

/// The name of a servant's skeleton; empty when it has none.
std::string servantSkeleton(ServantId id);
/// "SV." and the servant's name, as the party shows it, with `between` them; nothing where the slot holds no named
/// servant.
std::optional<std::string> servantTitle(const TextTable& texts, ServantId id, std::string_view between = "");
/// The badge "Common_Level" of a star 0..9, or with "Common_LevelS" its small twin on a cell.
std::string starPicture(int star, std::string_view stem = "Common_Level");

}  // namespace kestrune::lobby
