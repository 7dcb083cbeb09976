#pragma once

#include "app/ui/ui.h"
#include "profile/stats/knight_perks.h"

namespace kestrune::battle {

/// On the top bar: the mark that the hero in play profits from, and by how much.
class MarkBonus {
public:
    explicit MarkBonus(Ui ui);

    void show(Mark mark, float percent);

private:
    OneOf& buffIcon;
    Label& buffLabel;
};

}  // namespace kestrune::battle
