/*
 * Draws real assets without a game: a test writes files into a temporary folder, steps the
 * director and inspects the quads that result.
 */
#pragma once

#include <fstream>

#include "engine/draw/image.h"
#include "engine/scene/director.h"
#include "support/temporary_folder.h"

namespace kestrune {

/// A director with an empty scene, over a folder of assets that its user writes.
struct AssetStage {
    static constexpr std::string_view kFont = "round.ttf";

    AssetStage() {
        create_symlink("/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf", folder.path() / kFont);
        stage.replaceScene(scene);
        stage.step();
    }

    // The temporary stream closes at the end of the statement, so the bytes are in the file on
    // return.
    void write(std::string_view name, std::string_view bytes) const { std::ofstream(folder.path() / name) << bytes; }

    void writePng(std::string_view name, Pixel pixel) const {
        writeImage(Image::filled(1, 1, pixel), folder.path() / name);
    }

    void step(int steps) {
        while (steps-- > 0) stage.step();
    }

    std::span<const Quad> drawn() {
        // The result looks into `list`, so use it before drawing again.
        stage.draw(list);
        return list.quads();
    }

    // Declared first, so it is built before the files and director that depend on it and removed
    // after them.
    TemporaryFolder folder;
    AssetFiles files{folder.path()};
    SeededChance chance;
    Director stage{files, chance};
    std::shared_ptr<Scene> scene = std::make_shared<Scene>("Stage");
    DrawList list;
};

}  // namespace kestrune
