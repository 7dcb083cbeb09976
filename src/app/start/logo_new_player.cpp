/*
 * Takes a new player from the terms to the story's first battle. The terms panel and the hidden
 * sign-in layer are built together, and their buttons come back to Agreement as tags: Next reveals
 * the sign-in layer, and either account choice starts the prologue. Touches then turn its pages
 * until the last step, or the skip button, leads to endPrologue. Loading a saved game goes round
 * all this, from the download's reply through restore to the lobby.
 */
#include "app/server/reply.h"
#include "app/server/requests.h"
#include "app/server/save_status.h"
#include "app/sound/sounds.h"
#include "app/start/logo.h"
#include "app/start/sign_in_panel.h"
#include "app/ui/widgets.h"
#include "engine/core/log.h"
#include "engine/scene/director.h"
#include "engine/time/actions.h"
#include "platform/platform.h"
#include "profile/first_profile.h"
#include "profile/profile_store.h"

namespace kestrune {
namespace {

struct TermsSource {
    std::string address;  ///< When one is set, the browser shows it in place of our own text.
    std::string_view file;
};

TermsSource termsSource(LanguageId language, const Settings& settings) {
    switch (language) {
        case LanguageId::Korean: return {settings.termsKorean, "terms_kr.txt"};
        // The terms are written in Korean and English only; every other language reads the English ones.
        default: return {settings.termsEnglish, "terms_en.txt"};
    }
}

}  // namespace

void Logo::AgreementList() {
    showTitlePainting();
    terms_.emplace(ui(2));
    signinLayer = &SigninList(ui(2));
    profile.set(flag::kInstallId, app.platform.activity().guid());
}

void Logo::Agreement(AgreementTag tag) {
    // Once the prologue runs, a late tap on an account button would otherwise emplace a second
    // StoryPlayer over the running one.
    if (!terms_ || prologue_) return;
    switch (tag) {
        case AgreementTag::ReadTerms: return readTerms(*terms_);
        case AgreementTag::TickBox: playEffect(sfx::kOpen); return terms_->accept();
        case AgreementTag::Next:
            playEffect(sfx::kConfirm);
            terms_->hide();
            return signinLayer->show();
        case AgreementTag::PlayAsGuest: return chooseAccount(false);
        case AgreementTag::SignIn: return chooseAccount(true);
        case AgreementTag::Quit: return director().end();
        case AgreementTag::CloseTerms: return terms_->hideDocument();
    }
}

void Logo::readTerms(TermsPanel& terms) {
    playEffect(sfx::kOpen);
    // Opening the terms ticks the box as well, so Next works afterwards without a tap on the box
    // itself.
    terms.accept();
    const auto [address, file] = termsSource(texts.languageId(), app.platform.settings());
    if (address.empty()) {
        terms.showDocument(director().files().read(file).value_or(""));
    } else {
        app.platform.device().openUrl(address);
    }
    app.platform.analytics().logEvent("sign_up", {{"sign_up_method", "SignUp1"}});
}

void Logo::GetGameCenterLoad() {
    if (!terms_ || prologue_) return;
    GamesService& games = app.platform.games();
    // The download needs a player id. A press while signed out therefore only starts the sign-in,
    // and the player has to press again.
    if (!games.isSignedIn()) {
        games.signIn();
        return toast_.PopUpText(texts["LogoInfo7"]);
    }
    terms_->showPlayerId(games.playerId());
    toast_.PopUpText(texts["LogoInfo5"]);
    ask(downloadRequest(app.platform, games.playerId()));
}

void Logo::restore(const Reply& reply) {
    // On failure the scene stays as it is, so the player can try again; the toast tells an
    // unreachable server from an unusable answer.
    if (!reply.answer()) {
        if (reply.reachedServer()) logLine("parser failed");
        return toast_.PopUpText(texts[reply.reachedServer() ? "LogoInfo7" : "LoadUnreachable"]);
    }
    readSavedGame(*reply.answer()).restore(profile);
    switchTo(app.scenes.lobby);
}

void Logo::chooseAccount(bool signsIn) {
    if (signsIn) app.platform.games().signIn();
    // Stores what the player chose, not whether the sign-in succeeded. TitleStart reads it and
    // signs in again when it is 1.
    profile.set(flag::kSignedIn, signsIn ? 1 : 0);
    playEffect(sfx::kConfirm);
    Prologue();
    signinLayer->hide();
}

void Logo::Prologue() {
    playMusic("BGM001.mp3");
    ui(2).image("Tutorial_Bg.png", kScreenCentre).scaled(2.5f);
    descendingGoddess(ui(2));
    Layer& storyLayer = ui(2).layer().hidden();
    // From here on Logo::onTouch turns pages, and Agreement and GetGameCenterLoad ignore their
    // buttons.
    StoryPlayer& prologue = prologue_.emplace(ui(2).in(storyLayer), kBesideGoddess);
    prologue.gi_Story = story::kPrologue;
    // The delayed call refers to the player inside prologue_, which must not be reset or replaced
    // while the call is pending.
    storyLayer.run(act::after(2, [&prologue] { prologue.StoryStart(); }));
    writeFirstProfile(profile);
}

void Logo::turnPage(StoryPlayer& prologue) {
    if (!prologue.isWaiting()) return;
    if (prologue.gi_Story == story::kPrologueEnd) return endPrologue();
    playEffect(sfx::kConfirm);
    prologue.StoryStart();
}

void Logo::StorySkip() {
    if (!prologue_) return;
    playEffect(sfx::kClose);
    prologue_->cancel();
    endPrologue();
}

void Logo::endPrologue() {
    // The last page and the skip button both end here, so the story step is stored either way
    // before the battle is entered.
    profile.set(flag::kStory, story::kFirstBattle);
    app.platform.analytics().setUserProperty("Tutorial Complete 01", "1");
    startOpeningBattle();
}

}  // namespace kestrune
