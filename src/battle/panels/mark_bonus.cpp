/*
 * Shows the icon picked by the mark's number beside its bonus, rounded to a whole percentage: 12.6
 * reads "+13%".
 */
#include "battle/panels/mark_bonus.h"

#include <fmt/core.h>

#include "app/ui/motions.h"

namespace kestrune::battle {

MarkBonus::MarkBonus(Ui ui)
    : buffIcon(ui.oneOf(frameNames("Play_BufftEmper", 1, 3), {231, 613})),
      buffLabel(ui.label(19, {289, 613}).tinted(kGreen)) {}

void MarkBonus::show(Mark mark, float percent) {
    buffIcon.choose(static_cast<int>(mark));
    buffLabel.setText(fmt::format("+{:.0f}%", percent));
}

}  // namespace kestrune::battle
