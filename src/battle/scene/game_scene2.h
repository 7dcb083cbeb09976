#pragma once

#include "app/app_scene.h"

namespace kestrune::battle {

/// The battle.
class GameScene2 final : public AppScene {
public:
    explicit GameScene2(const AppContext& context);
};

}  // namespace kestrune::battle
