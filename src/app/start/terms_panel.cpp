/*
 * Builds the terms screen from two parts: the panel with its tick box and buttons, and a document
 * viewer that starts hidden. The buttons only send commands; Logo handles them and calls back into
 * accept, showDocument or hideDocument. Next stays disabled until accept is called.
 */
#include "app/start/terms_panel.h"

#include "app/start/start_commands.h"
#include "app/ui/widgets.h"
#include "engine/scene/cover.h"

namespace kestrune {
namespace {

constexpr Size kViewer{kMiddle + 432, 600};
constexpr float kIdWidth = 560;
constexpr float kMargin = 36;
// The margin is taken off on both sides: a viewer 600 high leaves a page of 600 - 2 * 36 = 528.
constexpr Rect kPage{kMargin, kMargin, kViewer.width - 2 * kMargin, kViewer.height - 2 * kMargin};

}  // namespace

TermsPanel::TermsPanel(Ui scene) : agreementLayer(scene.layer()) {
    const Ui ui = scene.in(agreementLayer);
    backdrop(ui, 70);
    choiceFrame(ui);
    ui.label("Agreement1", 22, {kMiddle, 468}).tinted(kYellow);
    ui.label("Agreement2", 16, {kMiddle, 422}).aligned(Align::Centre);
    choiceCloseButton(ui, {kAgreement, AgreementTag::Quit});
    ui.button("Common_Check", {kMiddle - 146, 361}, {kAgreement, AgreementTag::TickBox});
    // The mark is a picture of its own over the button. accept shows it, and nothing here hides it
    // again, so a second tap does not untick the box.
    checkMark = &ui.image("Common_Check_In.png", {kMiddle - 146, 361}).hidden();
    captionedButton(ui, "Common_Terms01", {kMiddle, 355}, {kAgreement, AgreementTag::ReadTerms}, "Agreement3", 24);
    nextButton =
        &captionedButton(ui, "Common_Terms02", {kMiddle, 285}, {kAgreement, AgreementTag::Next}, "Agreement4", 24)
             .disabled();
    ui.button("Common_DataLoad", {kMiddle + 225, 216}, kGetGameCenterLoad);
    ui.label("Agreement5", 16, {kMiddle + 252, 218}).aligned(Align::Centre);
    idLabel = &ui.label(20, {kMiddle, 138}).tinted(kGreen).fitted(kIdWidth);
    // The viewer hangs on the scene, not on agreementLayer, so hiding the panel does not hide it.
    buildViewer(scene);
}

void TermsPanel::buildViewer(Ui scene) {
    termsWebView = &scene.add<Cover>()
                        .onBack({kAgreement, AgreementTag::CloseTerms})
                        .at(kScreenCentre - kViewer.centre())
                        .hidden();
    const Ui ui = scene.in(*termsWebView);
    ui.image("System_Document.png", kViewer.centre());
    documentView = &ui.scrollView(Axis::Vertical, kPage, {});
    // The width is fixed and the height left open, since showDocument takes the height from the
    // text.
    documentLabel = &ui.in(documentView->content()).label(18, {}).boxed({kPage.width, 0}).spaced(27);
    documentLabel->setAnchor(anchor::kTopLeft);
    closeButton(ui, {kMiddle + 467, 580}, {kAgreement, AgreementTag::CloseTerms});
}

void TermsPanel::accept() {
    checkMark->show();
    nextButton->setEnabled(true);
}

void TermsPanel::showDocument(std::string text) {
    // The order matters: the text gives the label its size, and that sizes the content. The label
    // hangs from its top left corner, so it goes to the content's top edge, at y = 900 for a
    // content 900 high.
    documentLabel->setText(std::move(text));
    documentView->setContentSize(documentLabel->size());
    documentLabel->setPosition({0, documentView->content().size().height});
    termsWebView->show();
}

}  // namespace kestrune
