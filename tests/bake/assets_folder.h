#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include "bake/bake.h"
#include "bake/jobs/formats.h"
#include "bake/support.h"

namespace kestrune::bake {

/// A temporary assets folder with an empty base kit, and a place to bake it to.
class AssetsFolder : public testing::Test {
protected:
    static constexpr TextureKey kKey{1, 2, 3, 4};

    AssetsFolder() { write("kit/base.xml", "<art/>"); }
    ~AssetsFolder() override { remove_all(root); }

    void write(const std::string& file, std::string_view text) const {
        create_directories((folders.sources / file).parent_path());
        save(folders.sources / file, text);
    }

    Outcome bake() const { return bakeAssets(folders, kKey); }
    Json::Value bakedJson(const std::string& file) const { return fromText(load(folders.baked / file)); }

    const std::filesystem::path root = testing::TempDir() + "kestrune-bake-" + std::to_string(getpid());
    Folders folders{root / "assets", root / "baked"};
};

}  // namespace kestrune::bake
