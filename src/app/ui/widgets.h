#pragma once

#include "app/ui/ui.h"

namespace kestrune {

// What many panels are put together from.

/// Darkens the screen with "Common_BgBlack" + `darkness` (70, 80 or 100). It takes no touches.
Sprite& backdrop(Ui ui, int darkness, float middle = kMiddle);

Button& closeButton(Ui ui, Vec2 at, Command command);

/// A button with the text of a key on it.
Button& captionedButton(Ui ui, std::string_view stem, Vec2 at, Command command, std::string_view key, float fontSize,
                        float captionRise = 0);

/// The tall frame of a question, and the close button on its corner.
void choiceFrame(Ui ui, float middle = kMiddle);
Button& choiceCloseButton(Ui ui, Command command, float middle = kMiddle);

/// An icon with a number to its right. Returns the number's label.
Label& iconWithAmount(Ui ui, std::string_view icon, Vec2 at, float fontSize);

/// A hopping mark that something waits here; hidden at first.
Sprite& badge(Ui ui, std::string_view picture, Vec2 at);

/// The goddess as she tells a story, at the place where she stands, or floating down to it.
Skeleton& storyGoddess(Ui ui);
Skeleton& descendingGoddess(Ui ui);

/// The hand that points at what the player should press; hidden at first.
Sprite& pointingHand(Ui ui);
/// Shows the hand at a place, from which it rises and comes back down, whatever it did before.
void pointHandAt(Sprite& hand, Vec2 at);

/// A row of buttons of which the chosen one is disabled, and so shows its "_Out" picture.
class TabBar {
public:
    Button& add(Ui ui, std::string_view stem, Vec2 at, Command command);
    void choose(std::size_t tab);
    std::size_t chosen() const { return chosen_; }

private:
    std::vector<Button*> tabs_;
    std::size_t chosen_ = 0;
};

}  // namespace kestrune
