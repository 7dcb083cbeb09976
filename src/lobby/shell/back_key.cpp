#include "app/sound/sounds.h"
#include "lobby/panels/help_overlay.h"
#include "lobby/panels/overlays.h"
#include "lobby/panels/servant_notice.h"
#include "lobby/shell/game_title.h"

namespace kestrune::lobby {

// Whatever is open takes the back key as a cover of its own, the uppermost first; it comes here when none is open.
void GameTitle::onKeyReleased(Key key) {
    if (key != kBackKey || !overlays) return;
    playEffect(sfx::kConfirm);
    overlays->exitPopup->show();
}

void GameTitle::dismiss(Notice notice) {
    switch (notice) {
        case Notice::Help: return closeHelp(*this);
        case Notice::Servant: return closeServantNotice(*this);
        case Notice::Opening: return overlays->hideNotice();
    }
}

}  // namespace kestrune::lobby
