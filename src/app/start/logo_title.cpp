/*
 * Builds the title screen and offers an update when there is one. TitleStart applies the stored
 * account and sound choices, shows the painting and sends a request for the server's version. The
 * reply arrives later, through onHttpRequestCompleted, in checkVersion; the player can enter the
 * lobby without waiting for it.
 */
#include "app/server/reply.h"
#include "app/server/requests.h"
#include "app/server/server_time.h"
#include "app/sound/sound_manager.h"
#include "app/sound/sounds.h"
#include "app/start/logo.h"
#include "app/ui/motions.h"
#include "app/version.h"
#include "engine/core/log.h"
#include "platform/platform.h"
#include "profile/profile_store.h"

namespace kestrune {

void Logo::TitleStart() {
    if (profile.get(flag::kSignedIn) == 1) app.platform.games().signIn();
    CSoundManager& sound = *CSingletonBase<CSoundManager>::getInstance();
    // Both switches are set before playMusic, so that the tune does not start with music still on
    // for a player who turned it off.
    if (profile.get(flag::kMusicOff) != 0) sound.setBgmOn(false);
    if (profile.get(flag::kEffectsOff) != 0) sound.setEffectOn(false);
    playMusic("BGM015.mp3");

    showTitlePainting();
    ui(1).literal(kVersionText, 18, {kWidth - 20, 620}).anchored(anchor::kRight);
    setTimeVerData();
    TitleEnd();
}

void Logo::TitleEnd() {
    // Setting touchLabel is what lets Logo::onTouch enter the lobby; until then a tap does
    // nothing.
    touchLabel = &ui(1).label("LogoInfo2", 36, {kMiddle, 145}).faded().running(act::forever(fadeThrough(0.5f, 0.6f)));
    if (profile.get(flag::kBlocked) > 0) toast_.PopUpText(texts["LogoInfo3"]);
}

void Logo::setTimeVerData() {
    ask(serverTimeRequest(app.platform, request_tag::kTimeVerData));
}

void Logo::checkVersion(const Reply& reply) {
    if (!reply.answer()) return;
    const ServerTime time = readServerTime(*reply.answer(), TimeReading::ToTheMinute);
    const int gi_serverVersion = time.version;
    logLine("LOAD TIME : {}, {}, {}, {}, {}", time.year, time.month, time.day, time.hour, time.minute);
    logLine("Time : {}  GAME VER: {}", time.text, gi_serverVersion);
    // With version 12 here, a server at 11 or 12 adds nothing, and one at 13 brings the button and
    // its arrow.
    if (gi_localVersion >= gi_serverVersion) return;

    ui(1).button("Title_Updata", {951, 560}, kUpdateLink);
    ui(1).image("Title_UpdataArrow.png", {829, 568}).running(hop());
}

void Logo::UpdateLink() {
    app.platform.device().openUrl(app.platform.settings().storePage);
}

}  // namespace kestrune
