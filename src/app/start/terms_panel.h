#pragma once

#include "app/ui/ui.h"

namespace kestrune {

/// A new player's first screen: read the terms and tick the box, or restore a saved game.
class TermsPanel {
public:
    explicit TermsPanel(Ui scene);

    /// Ticks the box and lets the player go on.
    void accept();
    void showPlayerId(const std::string& id) { idLabel->setText("ID : " + id); }
    void hide() { agreementLayer.hide(); }

    void showDocument(std::string text);
    void hideDocument() { termsWebView->hide(); }

private:
    void buildViewer(Ui scene);

    Layer& agreementLayer;
    Sprite* checkMark;
    Button* nextButton;
    Label* idLabel;
    Node* termsWebView;
    ScrollView* documentView;
    Label* documentLabel;
};

}  // namespace kestrune
