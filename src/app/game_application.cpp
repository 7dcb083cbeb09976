/*
 * Builds the game's services, lends them to the scenes through one context and advances them by a
 * fixed step. The sound manager is a singleton that outlives the application, so it is handed the
 * audio engine at construction and loses it at destruction.
 */
#include "app/game_application.h"

#include "app/sound/sound_manager.h"
#include "app/system/system_overlay.h"

namespace kestrune {
namespace {

AssetFiles findAssets(const std::filesystem::path& folder) {
    AssetFiles files(folder);
    files.setSearchOrder({"Sprite", "Spine", "fonts", "Sound", "Sound/01 Interface Effect", "Sound/02 Play Effect",
                          "Sound/03 Skill Effect", "Sound/06 Item Effect", "Sound/07 Monster Effect",
                          "Sound/08 Demon Effect"});
    return files;
}

CSoundManager& sound() {
    return *CSingletonBase<CSoundManager>::getInstance();
}

}  // namespace

GameApplication::GameApplication(Launch launch)
    : files_(findAssets(launch.assetFolder)),
      store_(launch.store),
      profile_(store_),
      audio_(launch.openAudio(files_)),
      platform_(launch.settings, launch.clock, launch.chance, launch.surroundings),
      context_{profile_, platform_, launch.clock, launch.chance, std::move(launch.scenes)},
      director_(files_, launch.chance),
      overlay_(std::make_shared<SystemOverlay>(context_)) {
    platform_.initServices();
    sound().attach(audio_.get());
    // Must come before the start scene is made, because an AppScene picks its texts by the profile
    // in its constructor.
    if (launch.settings.language) profile_.set(flag::kLanguage, *launch.settings.language);
    director_.setOverlay(overlay_);
    director_.replaceScene(context_.scenes.start(context_));
}

GameApplication::~GameApplication() {
    // The members are still alive here, so the manager can stop its plays on the engine before
    // `audio_` is destroyed.
    sound().attach(nullptr);
}

void GameApplication::step() {
    store_.beginFrame();
    platform_.update(kStepSeconds);
    audio_->update(kStepSeconds);
    director_.step();
    store_.endFrame();

    // Taken after endFrame, so that a notice raised as late as that is told within the same step.
    if (const auto notice = store_.takeNotice()) overlay_->tell(*notice);
    overlay_->update();
}

void GameApplication::enterBackground() {
    sound().pauseAllBgm();
    profile_.set(flag::kOnPause, true);
}

void GameApplication::enterForeground() {
    sound().resumeAllBgm();
}

}  // namespace kestrune
