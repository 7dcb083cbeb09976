#pragma once

#include "app/app_context.h"
#include "app/ui/ui.h"
#include "engine/scene/scene.h"

namespace kestrune {

/// What the three scenes have in common: the application's services and the texts of the player's language.
class AppScene : public Scene {
public:
    const AppContext& app;
    ProfileStore& profile;
    const TextTable texts;

    /// A pen on the scene itself.
    Ui ui(int z) { return {*this, z, texts}; }
    /// Runs, and is not being left. A reply that comes to a scene out of play has no screen to act on.
    bool isInPlay() const;

protected:
    AppScene(std::string name, const AppContext& context);

    /// Leaves for one of `app.scenes`, by way of the loading scene. A scene out of play, gone or going, does nothing.
    void switchTo(const SceneMaker& target) const;
};

/// Loads the texts of the player's language.
TextTable TransiationString(const AppContext& app);

}  // namespace kestrune
