#pragma once

#include <array>

#include "app/ui/ui.h"
#include "lobby/rules/hero_skills.h"

namespace kestrune::lobby {

/// Three boxes that cover the hero's figure, one at a time: its story, its element, and the tables of its skills.
class HeroInfoBoxes {
public:
    explicit HeroInfoBoxes(Ui ui);

    void show(const Knight& hero);
    /// Closes the other two.
    void open(Node& box);
    void closeAll();

    Node& heroStoryBox;
    Node& heroElementBox;
    Node& heroStatBox;

private:
    struct Column {
        Label* head;
        Label* values;
    };

    void addStory(Ui ui);
    void addElement(Ui ui);
    void addTables(Ui ui);

    const TextTable& texts_;
    std::array<Label*, 2> heroStoryTexts{};
    std::array<Label*, 3> heroElementTexts{};
    std::array<Column, kHeroSkillCount> heroStatColumns{};
};

}  // namespace kestrune::lobby
