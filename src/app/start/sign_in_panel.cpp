/*
 * Builds the account choice on a layer of its own, so that Logo can show and hide it whole; both
 * buttons answer through kAgreement.
 */
#include "app/start/sign_in_panel.h"

#include "app/start/start_commands.h"
#include "app/ui/widgets.h"

namespace kestrune {

Layer& SigninList(Ui ui) {
    Layer& layer = ui.layer().hidden();
    // From here ui draws into the layer, so everything below is hidden with it.
    ui = ui.in(layer);
    backdrop(ui, 70);
    choiceFrame(ui);
    ui.label("SignIn1", 24, {kMiddle, 443}).tinted(kYellow);
    ui.label("SignIn2", 18, {kMiddle, 397}).aligned(Align::Centre);
    captionedButton(ui, "Common_Guest", {kMiddle, 314}, {kAgreement, AgreementTag::PlayAsGuest}, "SignIn3", 22);
    ui.button("Common_Google", {kMiddle, 224}, {kAgreement, AgreementTag::SignIn});
    ui.label("SignIn4", 18, {kMiddle + 18, 226});
    return layer;
}

}  // namespace kestrune
