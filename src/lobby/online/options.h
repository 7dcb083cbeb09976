#pragma once

#include <optional>

#include "lobby/online/coupons.h"
#include "lobby/panels/option_popups.h"
#include "lobby/panels/options_panel.h"

namespace kestrune::lobby {

/// Sound, language, the account and its saved game, coupons and support.
class Options {
public:
    explicit Options(GameTitle& lobby);

    void OptionCallback(OptionTag tag);

    void open();
    /// With the popups that lie above it.
    void close();

    bool isOpen() const { return panel_.optionsLayer.isVisible(); }

    /// Shows the player's id, or that nobody is signed in.
    void showAccount();
    /// The status label of the load popup, once that has been built.
    void showLoadStatus(std::string text);
    /// Why the label knows nothing of the server's copy; the popup asks again when it is next opened.
    void showLoadFailure(std::string text);
    /// Pays the coupons whose use the server confirmed and the game lacks, and looks up those that an earlier lobby
    /// left waiting.
    void resumeCoupons() { coupons_.resume(); }
    /// Pays what an earlier lobby has just been told of a coupon.
    void settleCoupons() { coupons_.settle(); }

private:
    /// Makes the sound and the switches follow the stored choices.
    void applySwitches();
    void switchMusic(bool on);
    void switchEffects(bool on);
    void chooseLanguage(int language);
    void openLoad();
    void signIn();
    void showAchievements();
    void showContact(bool shown);
    void writeToSupport();

    GameTitle& lobby_;
    OptionsPanel panel_;
    Layer& contactPopup;
    Layer& savePopup_;
    std::optional<LoadPopup> loadPopup_;
    /// Whether the load popup's label tells of the server's copy, or is waiting to.
    enum class LoadStatus { Unasked, Asking, Known } loadStatus_ = LoadStatus::Unasked;
    Coupons coupons_;
};

}  // namespace kestrune::lobby
