#pragma once

#include "app/ui/widgets.h"
#include "lobby/panels/unit_details.h"
#include "lobby/panels/unit_grid.h"
#include "lobby/panels/unit_party_page.h"

namespace kestrune::lobby {

/// The frame of a unit screen: the inventory on the left, the members' tabs in the middle, four pages on the right.
class UnitPanel {
public:
    UnitPanel(Ui ui, Layer& aboveTopBar, const UnitScreenTraits& traits, int accountLevel);

    Layer& page(UnitPage which) const { return *pages_.at(static_cast<std::size_t>(which)); }
    UnitPage shownPage() const { return static_cast<UnitPage>(tabs_.chosen()); }
    void showPage(UnitPage which);
    Button& pageTab(UnitPage which) const { return *pageTabs_.at(static_cast<std::size_t>(which)); }

    void showMember(int member);
    void showPortrait(int member, KnightKind hero);
    /// Its description, and the buttons and tabs that depend on it.
    void showSelected(const Unit& unit);

    UnitGrid grid;
    UnitDetails details;
    std::unique_ptr<UnitPartyPage> partyPage;

private:
    void addUnitButtons(Ui ui);
    void addMemberTabs(Ui ui);
    void addPageTabs(Ui ui, int accountLevel);
    void placePageTabs(bool withAwaken);

    const UnitScreenTraits& traits_;
    std::array<Layer*, 4> pages_{};
    TabBar tabs_;
    std::array<Button*, 4> pageTabs_{};
    Node* pageTabLock = nullptr;  ///< In place of the transcend tab, until the account's level opens it.
    std::array<Button*, kPartySize> memberTab{};
    std::array<Sprite*, kPartySize> portraits_{};
    Button* dismantleButton;
    Button* lockedIcon;
    Button* unlockedIcon;
};

}  // namespace kestrune::lobby
