#pragma once

#include <deque>

#include "app/app_context.h"
#include "app/ui/ui.h"
#include "engine/scene/scene.h"
#include "engine/store/store_notice.h"

namespace kestrune {

/// What a phone would show above the game: a rewarded video, the games service's lists, and trouble with the saved
/// data. It shows one card at a time, and works also while the engine is paused.
class SystemOverlay final : public Scene {
public:
    explicit SystemOverlay(const AppContext& app);

    void tell(StoreNotice notice);
    /// Follows the video player and brings up the next card. Called once a frame.
    void update();

private:
    using Card = std::function<void(Ui)>;

    void open(const Card& card);
    void close();

    const AppContext& app_;
    std::deque<Card> waiting_;
    Bar* videoBar_ = nullptr;  ///< Set while the card is a video's.
};

}  // namespace kestrune
