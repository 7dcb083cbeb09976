#pragma once

#include <vector>

#include "app/ui/ui.h"
#include "lobby/rules/gifts.h"

namespace kestrune::lobby {

/// A page of the event popup with a ladder of gifts. Its button and each of its frames claim the next one.
class GiftPage {
public:
    GiftPage(Ui ui, GiftLadder ladder);

    void show(GiftProgress progress);

private:
    void addAttendance(Ui ui);
    void addLevels(Ui ui);
    void addNewcomer(Ui ui);
    /// Adds the stamp of a gift, which may stand on several cells.
    void addStamp(Ui ui, int gift, Vec2 at);
    /// Adds the next gift's stamp and frame.
    Button& addMarks(Ui ui, Vec2 at);

    struct Stamp {
        int gift;
        Sprite* sprite;
    };

    Command claim_;
    Button* claimButton_;
    std::vector<Stamp> stamps_;
    std::vector<Button*> frames_;
};

}  // namespace kestrune::lobby
