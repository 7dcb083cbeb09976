/*
 * Builds one modal dialog once and refills it for each question. The frame, the two buttons and
 * the three labels stay, while whatever belongs to a single question is drawn on the layer
 * question_, which ask() empties before it hands out a pen. The yes button sends the same command
 * whatever was asked, so its handler has to know which question is open. No method here shows or
 * hides confirmLayer; that is left to the caller.
 */
#include "lobby/panels/confirm_dialog.h"

#include "lobby/panels/menu_commands.h"
#include "lobby/panels/summon_commands.h"
#include "lobby/panels/widgets.h"
#include "profile/amounts.h"

namespace kestrune::lobby {
namespace {

void addAmount(Ui ui, Goods goods, float y) {
    const GoodInfo& info = infoOf(goods.kind);
    ui.image(info.priceIcon, {kMiddle - 78, y + 1}).scaled(info.iconScale);
    ui.literal(commaNumber(goods.amount), 24, {kMiddle - 28, y}).anchored(anchor::kLeft);
}

}  // namespace

// confirmLayer is declared before ui_, so it exists by the time ui_ is made from it. The layer is
// given the same command as the no button.
ConfirmDialog::ConfirmDialog(Ui ui) : confirmLayer(modalLayer(ui, {kMenu, MenuTag::No})), ui_(ui.in(confirmLayer)) {
    backdrop(ui_, 80);
    dialogFrame(ui_, 331);
    ui_.button("Common_SelectNo", {kMiddle - 158, 236}, {kMenu, MenuTag::No});
    ui_.button("Common_SelectYes", {kMiddle + 162, 236}, {kMenu, MenuTag::Yes});
    // High in the frame, clear of the hand that the servants lesson bobs over the yes button.
    confirmTitleLabel = &ui_.label(24, {kMiddle, 446}).tinted(kYellow).aligned(Align::Centre).fitted(580);
    confirmYesLabel = &ui_.label(25, {kMiddle + 162, 239}).fitted(170);
    confirmNoLabel = &ui_.label(25, {kMiddle - 158, 239}).fitted(170);
    question_ = &ui_.layer();
}

// A ticket price takes a yes caption of its own; the no caption is shared with askVideo().
void ConfirmDialog::askPrice(std::string title, Goods price) {
    addAmount(ask(std::move(title), isTicket(price.kind) ? "buyPopUp10" : "buyPopUp1", "buyPopUp3"), price, 330);
}

// Draws on the present question without emptying it, so it must come after askPrice(): the next
// ask() removes the button again.
void ConfirmDialog::offerSix() {
    const Ui ui = ui_.in(*question_);
    ui.button("Common_Eight04", {966, 236}, {kServantBuy, SummonTag::SixTickets});
    ui.literal("x 6", 24, {966, 239});
}

void ConfirmDialog::askVideo(std::string title) {
    ask(std::move(title), "buyPopUp1", "buyPopUp3").image("Common_Video02.png", {kMiddle, 331});
}

// The captions end at kMiddle - 131, left of the icons that addAmount() centres at kMiddle - 78,
// so each caption and amount reads as one line.
void ConfirmDialog::askDismantle(std::string title, Goods price, Goods gain) {
    const Ui ui = ask(std::move(title), "buyPopUp6", "buyPopUp7");
    ui.label("buyPopUp13", 24, {kMiddle - 131, 357}).anchored(anchor::kRight).tinted(kRed);
    addAmount(ui, price, 357);
    ui.label("buyPopUp14", 24, {kMiddle - 131, 303}).anchored(anchor::kRight).tinted(kGreen);
    addAmount(ui, gain, 303);
    ui.label("buyPopUp15", 20, {kMiddle, 150}).anchored(anchor::kTop).aligned(Align::Centre).tinted(kGreen);
}

// The title comes as finished text, but the two captions come as keys of the text table. Nodes of
// the last question are gone after this, so no pointer to them may be kept.
Ui ConfirmDialog::ask(std::string title, std::string_view yesKey, std::string_view noKey) {
    confirmTitleLabel->setText(std::move(title));
    confirmYesLabel->setText(ui_.texts()[yesKey]);
    confirmNoLabel->setText(ui_.texts()[noKey]);
    question_->removeChildren();
    return ui_.in(*question_);
}

}  // namespace kestrune::lobby
