/*
 * Receives the tags of the option panel and its popups in one callback and turns each into a click
 * sound and an action. While the coupon keyboard is open, tags go to it before any of that. Sound
 * and language choices live in the profile, which the panel reads when it is built, so a new
 * language takes effect by opening a new lobby. Saving and loading are handed to the lobby's
 * cloud. The load popup is built at its first opening, and its status label is filled in later
 * through showLoadStatus or showLoadFailure.
 */
#include "lobby/online/options.h"

#include "app/sound/sound_manager.h"
#include "app/sound/sounds.h"
#include "engine/core/log.h"
#include "engine/net/percent_encoding.h"
#include "lobby/online/cloud.h"
#include "lobby/shell/game_title.h"
#include "platform/platform.h"

namespace kestrune::lobby {
namespace {

using enum OptionTag;

// The 64-bit type widens the product in showAchievements: 3,000,000 seconds become 3,000,000,000
// milliseconds, more than a 32-bit int holds.
constexpr std::int64_t kMillisecondsPerSecond = 1000;

/// The click that comes before the tag acts; null for none.
const char* soundOf(OptionTag tag) {
    switch (tag) {
        case OpenSave:
        case OpenLoad:
        case Save:
        case OpenCoupon:
        case SignIn:
        case MusicOff:
        case EffectsOff:
        case Korean:
        case English:
        case Achievements:
        case OpenContact:
        case Mail: return sfx::kOpen;
        case MusicOn:
        case CloseContact: return sfx::kClose;
        // EffectsOn ends here because effects are still off when the callback runs; switchEffects
        // plays its click once they are on.
        default: return nullptr;
    }
}

}  // namespace

// coupons_ is built inside panel_.optionsLayer, so panel_ has to be declared before it. The bound
// callback keeps `this`, so the object must stay in place for as long as the lobby can call it.
Options::Options(GameTitle& lobby)
    : lobby_(lobby),
      panel_(lobby.ui(depth::kDialog), lobby.gb_guestMode(), lobby.profile.get(flag::kLanguage)),
      contactPopup(addContactPopup(lobby.ui(depth::kDialog))),
      savePopup_(addSavePopup(lobby.ui(depth::kDialog))),
      coupons_(lobby, lobby.ui(6).in(panel_.optionsLayer)) {
    applySwitches();
    lobby.bind<OptionTag>(kOptionCallback, [this](OptionTag tag) { OptionCallback(tag); });
}

void Options::close() {
    panel_.optionsLayer.hide();
    contactPopup.hide();
    savePopup_.hide();
    if (loadPopup_) loadPopup_->layer.hide();
}

void Options::OptionCallback(OptionTag tag) {
    logLine("OptionCallback = {}", static_cast<int>(tag));
    // The same number is read as a CouponTag here, so this test has to come before any comparison
    // with an OptionTag.
    if (coupons_.isOpen()) return coupons_.press(static_cast<CouponTag>(tag));
    if ((tag == OpenSave || tag == OpenLoad) && lobby_.gb_guestMode()) return;
    if (const char* sound = soundOf(tag)) playEffect(sound);
    switch (tag) {
        case OpenSave: return savePopup_.show();
        case Save: return lobby_.cloud->saveByHand();
        case CloseSave: return savePopup_.hide();
        case OpenLoad: return openLoad();
        case Load: return lobby_.cloud->GetGameCenterLoad();
        case CloseLoad:
            if (loadPopup_) loadPopup_->layer.hide();
            return;
        case OpenCoupon: return coupons_.open();
        case SignIn: return signIn();
        case MusicOff:
        case MusicOn: return switchMusic(tag == MusicOn);
        case EffectsOff:
        case EffectsOn: return switchEffects(tag == EffectsOn);
        case Korean:
        case English:
        case Japanese:
        // The language's flag value is found by the tag's distance from Korean, so tags and flag
        // values must run in the same order without gaps: two places on gives kKorean.flagValue +
        // 2.
        case Chinese: return chooseLanguage(kKorean.flagValue + placeOf(tag, Korean));
        case Achievements: return showAchievements();
        case OpenContact:
        case CloseContact: return showContact(tag == OpenContact);
        case Mail: return writeToSupport();
    }
}

void Options::open() {
    panel_.optionsLayer.show();
    if (lobby_.gb_guestMode()) return;
    showAccount();
    const GamesService& games = lobby_.app.platform.games();
    if (games.isSignedIn()) logLine("1gs_userId = {}", games.playerId());
}

void Options::showAccount() {
    const GamesService& games = lobby_.app.platform.games();
    panel_.playerIdLabel->setText(games.isSignedIn() ? "ID:" + games.playerId() : lobby_.texts["OptionInfo1"]);
}

void Options::showLoadStatus(std::string text) {
    if (!loadPopup_) return;
    loadPopup_->statusLabel.setText(std::move(text));
    loadStatus_ = LoadStatus::Known;
}

// Going back to Unasked is what lets the next openLoad ask again; after showLoadStatus the popup
// keeps its answer as long as this object lives.
void Options::showLoadFailure(std::string text) {
    if (!loadPopup_) return;
    loadPopup_->statusLabel.setText(std::move(text));
    loadStatus_ = LoadStatus::Unasked;
}

void Options::applySwitches() {
    const bool musicOn = lobby_.profile.get(flag::kMusicOff) == 0;
    const bool effectsOn = lobby_.profile.get(flag::kEffectsOff) == 0;
    CSoundManager::getInstance()->setBgmOn(musicOn);
    CSoundManager::getInstance()->setEffectOn(effectsOn);
    panel_.showSwitches(musicOn, effectsOn);
}

// The flag stores "off", so on is written as 0. The manager is switched before the music is
// started, since it would still be off otherwise.
void Options::switchMusic(bool on) {
    lobby_.profile.set(flag::kMusicOff, on ? 0 : 1);
    applySwitches();
    if (on) playMusic("BGM000.mp3");
}

void Options::switchEffects(bool on) {
    lobby_.profile.set(flag::kEffectsOff, on ? 0 : 1);
    applySwitches();
    if (on) playEffect(sfx::kClose);
}

void Options::chooseLanguage(int language) {
    if (!panel_.languages.offers(language)) return;
    // Picking the language in use only toggles the list and spares a reload of the lobby.
    if (language == lobby_.profile.get(flag::kLanguage)) return panel_.languages.toggle();
    lobby_.profile.set(flag::kLanguage, language);
    lobby_.switchTo(lobby_.app.scenes.lobby);
}

void Options::openLoad() {
    logLine("DATA_LODE");
    if (!loadPopup_) loadPopup_.emplace(lobby_.ui(depth::kDialog));
    if (loadStatus_ == LoadStatus::Unasked) {
        loadPopup_->statusLabel.setText(std::string(kAskingServer));
        // Set before the request, so that a failure told during the call isn't overwritten with
        // Asking, which would keep later openings from asking again.
        loadStatus_ = LoadStatus::Asking;
        lobby_.cloud->isGameCenterLoad();
    }
    loadPopup_->layer.show();
}

void Options::signIn() {
    lobby_.profile.set(flag::kSignedIn, 1);
    lobby_.app.platform.games().signIn();
    lobby_.switchTo(lobby_.app.scenes.start);
}

void Options::showAchievements() {
    if (lobby_.gb_guestMode()) return lobby_.toast(Message::SignInNeeded);
    GamesService& games = lobby_.app.platform.games();
    if (!games.isSignedIn()) return games.signIn();
    // Progress of 0 or 1 submits 0, and progress of 5 submits 4.
    games.submitScore("AllStageRanking", std::max(lobby_.profile.LoadData(key::kProgress), 1) - 1);
    games.submitScore("PlayTime", lobby_.profile.LoadData(key::kPlayTime) * kMillisecondsPerSecond);
    games.showAchievements();
}

// The contact popup takes the place of the options layer, so isOpen() is false while it shows.
void Options::showContact(bool shown) {
    panel_.optionsLayer.setVisible(!shown);
    contactPopup.setVisible(shown);
}

void Options::writeToSupport() {
    Platform& platform = lobby_.app.platform;
    // A link without an address would open a mail to nobody.
    if (platform.settings().supportMail.empty()) return lobby_.PopUpText(lobby_.texts["SupportMailUnset"]);
    const std::string gs_userId = lobby_.gb_guestMode() ? "Guest" : platform.games().playerId();
    // The subject and the id are encoded because a character such as & would end their field; the
    // fixed text is already encoded, with %0A for a line break.
    const std::string link = fmt::format("mailto:{}?&subject={}&body=Google%20Play%20ID%20:%20{}%0A%0AWR%20",
                                         platform.settings().supportMail,
                                         percentEncode(platform.settings().supportSubject), percentEncode(gs_userId));
    logLine("{}", link);
    platform.device().openUrl(link);
}

}  // namespace kestrune::lobby
