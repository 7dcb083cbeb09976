#pragma once

#include "app/app_context.h"
#include "engine/scene/scene.h"

namespace kestrune {

/// Stands for one frame between two scenes, so that the old one and what it read are gone before the new one is built.
class LoadingScene final : public Scene {
public:
    LoadingScene(const AppContext& app, SceneMaker target);

private:
    void onEnter() override;

    const AppContext& app_;
    SceneMaker target_;
};

}  // namespace kestrune
