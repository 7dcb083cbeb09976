#pragma once

#include <array>

#include "app/ui/ui.h"
#include "profile/stats/knight_stats.h"

namespace kestrune::lobby {

/// Under the hero's figure: what its skill does, or its three abilities.
class HeroSkillTabs {
public:
    explicit HeroSkillTabs(Ui ui);

    void show(const Knight& hero);
    void showAbilities(bool shown);

private:
    const TextTable& texts_;
    Layer& heroInfoTab1;
    Layer& heroInfoTab2;
    /// The name, the damage, the buff, the wound and the aura.
    std::array<Label*, 5> heroSkillLabels{};
    std::array<OneOf*, 3> skillIcons_{};
    std::array<Label*, 3> heroTab2Values{};
};

}  // namespace kestrune::lobby
