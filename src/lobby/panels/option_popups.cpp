/*
 * Builds the popups for contact, saving and loading, each on a modal layer whose buttons send
 * option commands. Saving and loading share addQuestion, which leaves the message to its caller;
 * the contact popup draws its own, taller frame.
 */
#include "lobby/panels/option_popups.h"

#include "lobby/panels/option_commands.h"
#include "lobby/panels/widgets.h"

namespace kestrune::lobby {
namespace {

constexpr float kMessageWidth = 560;

// The close tag goes to the layer and to the close button alike, so both ways out send one
// command. The caller's `ui` is untouched, so it must enter the returned layer before adding its
// message, or the text would not hide with the popup.
Layer& addQuestion(Ui ui, OptionTag yes, std::string_view yesKey, OptionTag close) {
    Layer& layer = modalLayer(ui, {kOptionCallback, close});
    ui = ui.in(layer);
    backdrop(ui, 80, kPopupMiddle);
    choiceFrame(ui, kPopupMiddle);
    captionedButton(ui, "Common_SelectYes", {kPopupMiddle, 232}, {kOptionCallback, yes}, yesKey, 24, 2);
    choiceCloseButton(ui, {kOptionCallback, close}, kPopupMiddle);
    return layer;
}

}  // namespace

Layer& addContactPopup(Ui ui) {
    const Command close{kOptionCallback, OptionTag::CloseContact};
    Layer& layer = modalLayer(ui, close);
    ui = ui.in(layer);
    tallFrame(ui, kPopupMiddle, 410);
    ui.image("ContactUs02.png", {kPopupMiddle, 531});
    ui.label("OptionInfoCS", 18, {kPopupMiddle, 329}).aligned(Align::Centre).fitted(780);
    captionedButton(ui, "Common_SelectYes", {kPopupMiddle, 70}, {kOptionCallback, OptionTag::Mail}, "OptionInfoCS2", 24,
                    2);
    closeButton(ui, {966, 573}, close);
    return layer;
}

Layer& addSavePopup(Ui ui) {
    Layer& layer = addQuestion(ui, OptionTag::Save, "OptionButton1", OptionTag::CloseSave);
    ui.in(layer).label("OptionInfo9", 26, {569, 361}).aligned(Align::Centre).fitted(kMessageWidth);
    return layer;
}

// The status label is built inside the layer, so `layer` must stay declared before `statusLabel`.
// Its first text is a literal because kAskingServer is the wording itself, not a text key.
LoadPopup::LoadPopup(Ui ui)
    : layer(addQuestion(ui, OptionTag::Load, "OptionButton9", OptionTag::CloseLoad)),
      statusLabel(
          ui.in(layer).literal(std::string(kAskingServer), 20, {569, 411}).tinted(kGreen).aligned(Align::Centre)) {
    ui.in(layer).label("PopUpText84", 18, {569, 331}).aligned(Align::Centre).fitted(kMessageWidth);
}

}  // namespace kestrune::lobby
