/*
 * Hands out one function per scene type, so listing the scenes builds none of them.
 */
#include "game/scenes.h"

#include "app/start/logo.h"
#include "battle/scene/game_scene2.h"
#include "lobby/shell/game_title.h"

namespace kestrune {
namespace {

// Returning the base type gives every instantiation the same signature.
template <class Kind>
std::shared_ptr<Scene> createScene(const AppContext& app) {
    return std::make_shared<Kind>(app);
}

}  // namespace

SceneMakers gameScenes() {
    return {createScene<Logo>, createScene<lobby::GameTitle>, createScene<battle::GameScene2>};
}

}  // namespace kestrune
