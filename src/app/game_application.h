#pragma once

#include "app/app_context.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/build_settings.h"
#include "engine/scene/application.h"
#include "engine/scene/director.h"
#include "engine/store/key_value_store.h"
#include "platform/platform.h"
#include "profile/profile_store.h"

namespace kestrune {

class SystemOverlay;

inline constexpr const char* kWindowTitle = "Kestrune";

/// What an entry point chooses. The references must outlive the application.
struct Launch {
    Settings settings;
    KeyValueStore& store;
    const Clock& clock;
    Chance& chance;
    Surroundings& surroundings;
    std::function<std::unique_ptr<AudioEngine>(const AssetFiles&)> openAudio;
    SceneMakers scenes;
    std::filesystem::path assetFolder = buildAssetFolder();
};

/// The running game, from launch to end. Its first step brings the start scene on stage.
class GameApplication final : public Application {
public:
    explicit GameApplication(Launch launch);
    ~GameApplication() override;

    void step() override;
    void enterBackground() override;
    void enterForeground() override;

    Platform& platform() { return platform_; }
    KeyValueStore& store() { return store_; }

private:
    AssetFiles files_;
    KeyValueStore& store_;
    ProfileStore profile_;
    std::unique_ptr<AudioEngine> audio_;
    Platform platform_;
    AppContext context_;
    Director director_;
    std::shared_ptr<SystemOverlay> overlay_;
};

}  // namespace kestrune
