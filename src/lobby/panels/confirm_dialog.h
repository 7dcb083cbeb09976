#pragma once

#include "app/ui/ui.h"
#include "lobby/rules/goods.h"

namespace kestrune::lobby {

/// The one question with a yes and a no. While it shows, nothing beneath it can be touched.
class ConfirmDialog {
public:
    explicit ConfirmDialog(Ui ui);

    void askPrice(std::string title, Goods price);
    /// Adds the button that spends six tickets at once.
    void offerSix();
    void askVideo(std::string title);
    void askDismantle(std::string title, Goods price, Goods gain);

    Layer& confirmLayer;

private:
    /// Empties the dialog of the last question, and returns a pen for the next.
    Ui ask(std::string title, std::string_view yesKey, std::string_view noKey);

    Ui ui_;
    Layer* question_;
    Label* confirmTitleLabel;
    Label* confirmYesLabel;
    Label* confirmNoLabel;
};

}  // namespace kestrune::lobby
