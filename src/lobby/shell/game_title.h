#pragma once

#include "app/app_scene.h"

namespace kestrune::lobby {

/// The lobby.
class GameTitle final : public AppScene {
public:
    explicit GameTitle(const AppContext& context);
};

}  // namespace kestrune::lobby
