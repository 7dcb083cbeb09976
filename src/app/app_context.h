#pragma once

#include <functional>
#include <memory>

namespace kestrune {

class Chance;
class Clock;
class Platform;
class ProfileStore;
class Scene;
struct AppContext;

using SceneMaker = std::function<std::shared_ptr<Scene>(const AppContext&)>;

/// The three scenes. The entry points fill this in, so that no scene includes another.
struct SceneMakers {
    SceneMaker start;
    SceneMaker lobby;
    SceneMaker battle;
};

/// What the application lends to every scene. Scenes share nothing else: all they hand over goes through the profile.
struct AppContext {
    ProfileStore& profile;
    Platform& platform;
    const Clock& clock;
    Chance& chance;
    SceneMakers scenes;
};

}  // namespace kestrune
