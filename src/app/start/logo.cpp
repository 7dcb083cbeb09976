#include "app/start/logo.h"

#include "app/server/reply.h"
#include "app/server/requests.h"
#include "app/sound/sound_manager.h"
#include "app/sound/sounds.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/director.h"
#include "engine/time/actions.h"
#include "platform/platform.h"
#include "profile/ids.h"
#include "profile/keys.h"
#include "profile/profile_store.h"

namespace kestrune {
namespace {

void logDate(const std::tm& now) {
    logLine("year->{}", now.tm_year + 1900);
    logLine("month->{}", now.tm_mon + 1);
    logLine("date->{}", now.tm_mday);
    logLine("hour->{}", now.tm_hour);
    logLine("sumTime->{}", now.tm_hour * 3600 + now.tm_min * 60 + now.tm_sec);
}

/// Logs the language as it is stored, before loading the texts settles it.
const AppContext& withLanguageLogged(const AppContext& context) {
    logLine("transOk = {}", context.profile.get(flag::kLanguage));
    return context;
}

}  // namespace

Logo::Logo(const AppContext& context) : AppScene("Logo", withLanguageLogged(context)), toast_(ui(3)) {
    bind<AgreementTag>(kAgreement, [this](AgreementTag tag) { Agreement(tag); });
    bind(kStorySkip, [this] { StorySkip(); });
    bind(kUpdateLink, [this] { UpdateLink(); });
    bind(kGetGameCenterLoad, [this] { GetGameCenterLoad(); });
    logDate(app.clock.local());
    LogoStart();
}

void Logo::LogoStart() {
    logLine("{:f}, {:f}", kScreen.width, kScreen.height);
    logoSprite = &ui(1).image("logo_background.png", kScreenCentre).faded();
    logoSprite->run(act::sequence(act::fadeIn(0.3f), act::after(2, [this] { GameStart(); })));
}

void Logo::GameStart() {
    const int gi_Story = profile.get(flag::kStory);
    if (gi_Story < story::kPrologue) return AgreementList();
    if (gi_Story == story::kPrologue || gi_Story >= story::kArrival) return TitleStart();
    // A party emptied in the lobby has nobody to send into the story's battle: the title leads to the lobby instead,
    // which asks for a leader before every battle.
    const bool hasLeader = knightKindOf(profile.LoadData(key::kPartyKnight, 0)) != KnightKind::None;
    if (!hasLeader && gi_Story > story::kPrologueEnd) return TitleStart();
    startOpeningBattle();
}

void Logo::showTitlePainting() {
    logoSprite->hide();
    ui(1).image("Title_Bg.png", kScreenCentre).scaled(1.25f);
}

void Logo::startOpeningBattle() {
    profile.set(flag::kGameDifficulty, 1);
    profile.set(flag::kGameStage, 0);
    switchTo(app.scenes.battle);
}

void Logo::ask(HttpRequest request) {
    app.platform.http().send(std::move(request), [this, keepAlive = shared_from_this()](const HttpResponse& response) {
        onHttpRequestCompleted(response);
    });
}

void Logo::onHttpRequestCompleted(const HttpResponse& response) {
    logReply(response);
    // Once the start has been left, the scene that followed holds the game, and there is no title to offer an update.
    if (!isInPlay()) return;
    const Reply reply(response, Reader::Title);
    if (response.request.tag == request_tag::kTimeVerData) checkVersion(reply);
    if (response.request.tag == request_tag::kDownload) restore(reply);
}

void Logo::onTouch(TouchPhase phase, const Touch&) {
    if (phase != TouchPhase::Began) return;
    if (prologue_) return turnPage(*prologue_);
    if (!touchLabel) return;
    playEffect(sfx::kConfirm);
    switchTo(app.scenes.lobby);
}

void Logo::onKeyReleased(Key key) {
    if (key == kBackKey) director().end();
}

void Logo::onExit() {
    CSingletonBase<CSoundManager>::getInstance()->uncacheAllAudioFiles();
    director().purgeCaches();
}

}  // namespace kestrune
