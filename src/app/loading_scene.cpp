#include "app/loading_scene.h"

#include "engine/core/log.h"
#include "engine/scene/director.h"

namespace kestrune {

LoadingScene::LoadingScene(const AppContext& app, SceneMaker target)
    : Scene("LoadingScene"), app_(app), target_(std::move(target)) {
    logLine("LOADING....");
}

void LoadingScene::onEnter() {
    // What the old scene read would otherwise stay beside all that the new one reads.
    director().pictures().purge();
    director().replaceScene(target_(app_));
}

}  // namespace kestrune
