/*
 * Lets a scene leave only while it is in play, and sends it by way of a LoadingScene, which has
 * the target made only once it has been entered itself.
 */
#include "app/app_scene.h"

#include "app/loading_scene.h"
#include "engine/scene/director.h"
#include "platform/platform.h"

namespace kestrune {

AppScene::AppScene(std::string name, const AppContext& context)
    : Scene(std::move(name)), app(context), profile(context.profile), texts(TransiationString(context)) {}

bool AppScene::isInPlay() const {
    return isOnStage() && !director().isLeavingScene();
}

void AppScene::switchTo(const SceneMaker& target) const {
    if (!isInPlay()) return;
    director().replaceScene(std::make_shared<LoadingScene>(app, target));
}

TextTable TransiationString(const AppContext& app) {
    return {director().files(), chooseLanguage(app.profile, app.platform.device())};
}

}  // namespace kestrune
