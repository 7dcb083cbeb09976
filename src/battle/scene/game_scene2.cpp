#include "battle/scene/game_scene2.h"

namespace kestrune::battle {

GameScene2::GameScene2(const AppContext& context) : AppScene("GameScene2", context) {}

}  // namespace kestrune::battle
