/*
 * Shows one card at a time above the game. Requests wait as closures in a queue, and update opens
 * the next when the scene has no children, which is how it knows that no card is up. A playing
 * video goes ahead of the queue.
 */
#include "app/system/system_overlay.h"

#include "app/app_scene.h"
#include "app/system/system_cards.h"
#include "app/ui/widgets.h"
#include "engine/scene/cover.h"
#include "platform/platform.h"

namespace kestrune {

SystemOverlay::SystemOverlay(const AppContext& app) : Scene("SystemOverlay"), app_(app) {
    bind(kSystemClose, [this] { close(); });
    // The closure holds its own copy of the list, because the card may be drawn many frames later.
    app.platform.games().setPresenter(
        [this](const GamesList& list) { waiting_.emplace_back([list](Ui ui) { gamesListCard(ui, list); }); });
}

void SystemOverlay::tell(StoreNotice notice) {
    waiting_.emplace_back([notice](Ui ui) { storeNoticeCard(ui, notice); });
}

void SystemOverlay::update() {
    const VideoPlayer& video = app_.platform.videoPlayer();
    if (videoBar_ && !video.isPlaying()) {
        videoBar_ = nullptr;
        removeChildren();
    }
    if (children().empty() && video.isPlaying()) open([this](Ui ui) { videoBar_ = &videoCard(ui); });
    if (videoBar_) videoBar_->setPercent(video.progress() * 100);

    if (children().empty() && !waiting_.empty()) {
        // open works on a reference into the queue, so the card may be popped only afterwards.
        open(waiting_.front());
        waiting_.pop_front();
    }
}

void SystemOverlay::open(const Card& card) {
    // Cards are rare, and the language may have changed since the last.
    const TextTable texts = TransiationString(app_);
    const Ui ui(*this, 0, texts);
    ui.add<Cover>().onBack(kSystemClose);
    backdrop(ui, 80);
    card(ui);
}

void SystemOverlay::close() {
    // Closing a video's card only closes the player; update removes the card once the player no
    // longer reports playing.
    if (videoBar_) return app_.platform.videoPlayer().close();
    removeChildren();
}

}  // namespace kestrune
