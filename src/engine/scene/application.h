#pragma once

namespace kestrune {

/// What a main loop runs. The loop posts input to `director()`, draws it, and stops when it has ended.
class Application {
public:
    virtual ~Application() = default;

    /// One frame of the game. None is run in the background.
    virtual void step() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

}  // namespace kestrune
