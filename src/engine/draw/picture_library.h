#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/files.h"
#include "engine/draw/picture.h"

namespace kestrune {

/// Finds pictures by their bare names, in sheets and in files of their own, and keeps what it has read.
class PictureLibrary {
public:
    explicit PictureLibrary(const AssetFiles& files);
    ~PictureLibrary();

    /// Reads the picture's sheet if need be. A missing picture is reported and comes back empty.
    Picture find(std::string_view name);

    /// Reads a sheet (".plist") ahead of its use.
    void loadSheet(std::string_view name);
    /// Lets go of a sheet. Nodes keep the frames that they show.
    void dropSheet(std::string_view name);
    /// Decodes a texture file off the main thread. It calls back from the next `update`, however long the decoding
    /// takes, so that runs repeat exactly; the renderer waits for what is unfinished.
    void loadTextureAsync(std::string_view name, std::function<void()> done);
    /// A texture that was decoded ahead and waits for the renderer; null when there is none.
    Texture* decodedTexture() const;

    /// Called once in each step.
    void update();
    void purge();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace kestrune
