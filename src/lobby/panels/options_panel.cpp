/*
 * Builds the options popup: two rows of captioned buttons, the language menu, the credits and a
 * close button. Most of what it needs is settled in the constructor from whether the player is a
 * guest and which language is set; afterwards showSwitches brings the music and effect buttons in
 * line with the settings. The buttons merely send commands, so pressing a switch changes nothing
 * here until showSwitches is called again.
 */
#include "lobby/panels/options_panel.h"

#include "app/ui/motions.h"
#include "app/version.h"
#include "lobby/panels/menu_commands.h"
#include "lobby/panels/option_commands.h"
#include "lobby/panels/widgets.h"

namespace kestrune::lobby {
namespace {

using enum OptionTag;

constexpr float kUpperRow = 447;
constexpr float kLowerRow = 330;
constexpr int kPanelZ = 6;

// Takes the position of the button, not of the text, and sets the caption 40 below it.
void addCaption(Ui ui, std::string_view key, Vec2 buttonAt) {
    ui.label(key, 14, buttonAt + Vec2{0, -40}).fitted(120);
}

Button& addButton(Ui ui, std::string_view stem, Vec2 at, OptionTag tag, std::string_view captionKey) {
    Button& button = ui.button(stem, at, {kOptionCallback, tag});
    addCaption(ui, captionKey, at);
    return button;
}

void addCredits(Ui ui) {
    ui.label("OptionInfo8", 18, {kPopupMiddle, 255}).tinted(kYellow);
    // Each column uses up two keys, one above its picture and one below, so three pictures take
    // OptionInfo2 to OptionInfo7, at x 390, 568 and 746.
    int key = 2;
    for (float x = 390; const std::string& picture : frameNames("Common_Developers", 1, 3)) {
        ui.label(numbered("OptionInfo", key++), 14, {x, 226});
        ui.image(picture, {x, 183});
        ui.label(numbered("OptionInfo", key++), 16, {x, 140}).fitted(170);
        x += 178;
    }
}

/// The popup's frame and title. The language menu follows at once, so that its list slides out over the frame's
/// edge, and under the popups that the options open in the same layer.
Layer& framedLayer(Ui ui) {
    Layer& layer = modalLayer(ui, {kMenu, MenuTag::CloseOptions});
    ui = ui.in(layer).z(kPanelZ);
    titledFrame(ui, kPopupMiddle, 568);
    ui.label("HomeButton6", 20, {kPopupMiddle, 568});
    return layer;
}

}  // namespace

// The language menu is built inside the layer, so `optionsLayer` must stay declared before
// `languages`.
OptionsPanel::OptionsPanel(Ui ui, bool isGuest, int language)
    : optionsLayer(framedLayer(ui)), languages(ui.in(optionsLayer).z(kPanelZ), {758, kLowerRow}, language) {
    ui = ui.in(optionsLayer).z(kPanelZ);
    ui.literal(kVersionText, 14, {300, 512}).tinted(kGreen);
    playerIdLabel = &ui.label("OptionInfo1", 14, {kPopupMiddle, 512}).tinted(kYellow).fitted(440);

    // A guest finds the sign-in button where others find saving, and the load button below it is
    // disabled.
    if (isGuest) {
        addButton(ui, "Main_Option12Google", {380, kUpperRow}, SignIn, "OptionButton5");
    } else {
        addButton(ui, "Main_Option01DataSave", {380, kUpperRow}, OpenSave, "OptionButton1");
    }
    addButton(ui, "Main_Option10Coupon", {506, kUpperRow}, OpenCoupon, "OptionButton2");
    addSwitches(ui);
    addButton(ui, "Main_Option01DataLoad", {380, kLowerRow}, OpenLoad, "OptionButton9").disabled(isGuest);
    addButton(ui, "Main_Option07ContactUs", {506, kLowerRow}, OpenContact, "OptionButton4");
    addButton(ui, "Main_Option11Ranking", {632, kLowerRow}, Achievements, "OptionButton6");
    // Just the caption, since the language menu has already put its buttons at this spot.
    addCaption(ui, "OptionButton10", {758, kLowerRow});

    addCredits(ui);
    closeButton(ui, {896, 573}, {kMenu, MenuTag::CloseOptions});
}

void OptionsPanel::addSwitches(Ui ui) {
    const auto add = [&](const char* picture, float x, OptionTag tag) {
        return &ui.button(ButtonFaces{.normal = picture}, {x, kUpperRow}, {kOptionCallback, tag});
    };
    // The picture tells the present state and the tag the change: the button that shows music as
    // off sends MusicOn.
    musicOffMenu = add("Main_Option05Bgm_Off_Out.png", 632, MusicOn);
    musicOnMenu = add("Main_Option05Bgm_On_Out.png", 632, MusicOff);
    addCaption(ui, "OptionButton7", {632, kUpperRow});
    effectOffMenu = add("Main_Option06SoundEffect_Off_Out.png", 758, EffectsOn);
    effectOnMenu = add("Main_Option06SoundEffect_On_Out.png", 758, EffectsOff);
    addCaption(ui, "OptionButton8", {758, kUpperRow});
}

// The two buttons of a switch lie on the same spot and both start visible, so this must run once
// after building and after each change to leave one of each pair.
void OptionsPanel::showSwitches(bool musicOn, bool effectsOn) {
    musicOnMenu->setVisible(musicOn);
    musicOffMenu->setVisible(!musicOn);
    effectOnMenu->setVisible(effectsOn);
    effectOffMenu->setVisible(!effectsOn);
}

}  // namespace kestrune::lobby
