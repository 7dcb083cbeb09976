#pragma once

#include "lobby/panels/enhance_popup.h"

namespace kestrune::lobby {

class GameTitle;
class UnitScreen;

/// Feeds spare units to one of the party, in the popup of its screen.
class Enhancing {
public:
    Enhancing(GameTitle& lobby, UnitScreen& screen);
    Enhancing(const Enhancing&) = delete;

    /// For the unit in a place of the screen's chosen member.
    void open(int place);
    void close();
    bool isOpen() const { return target_ != UnitRef::None; }
    void enhance();
    void refresh();

    EnhancePopup popup;

private:
    void touch(int tag);
    void chooseTouched();
    void takeBack(int place);
    bool isChosen(UnitRef unit) const;
    void tellCap(const Unit& unit);

    GameTitle& lobby_;
    UnitScreen& screen_;
    const ForgeTraits& traits_;
    UnitRef target_ = UnitRef::None;
    UnitRef touched_ = UnitRef::None;
    std::vector<UnitRef> candidates_;
    Materials materials_{};
};

}  // namespace kestrune::lobby
