/*
 * Looks a picture's name up in a JSON index, which leads either to an image file of the same name
 * or to the sheet that holds it as a frame. Pictures, sheets and textures are cached apart, and a
 * miss in one is filled from the next. The textures of sheets may start decoding early, and
 * `decodedTexture` finds those that are ready. Callbacks wait for `update`.
 */
#include "engine/draw/picture_library.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/draw/sheet.h"
#include "engine/draw/texture.h"

namespace kestrune {
namespace {

constexpr std::string_view kIndexFile = "pictures.json";
constexpr Rect kWholeTexture{0, 0, 1, 1};

}  // namespace

struct PictureLibrary::State {
    const AssetFiles& files;
    Json::Value index;
    NameMap<Picture> pictures;  ///< All that were asked for, also the missing.
    NameMap<Sheet> sheets;
    NameMap<std::shared_ptr<Texture>> textures;
    /// Outlasts a purge, so that a texture which nodes still show is not read a second time.
    NameMap<std::weak_ptr<Texture>> livingTextures;
    std::vector<std::function<void()>> callbacks;

    const std::shared_ptr<Texture>& texture(std::string_view name) {
        return findOrMake(textures, name, [&] {
            // After a purge the strong entry is gone, but while a picture elsewhere still holds
            // the texture, this finds it again and both share it.
            std::weak_ptr<Texture>& living = livingTextures[std::string(name)];
            if (auto shown = living.lock()) return shown;
            const auto file = files.find(name);
            if (!file) reportMissing("picture", name);
            auto made = file ? std::make_shared<Texture>(*file) : nullptr;
            living = made;
            return made;
        });
    }

    std::shared_ptr<Texture> textureAhead(std::string_view name) {
        auto found = texture(name);
        if (found) found->decodeAhead();
        return found;
    }

    const Sheet& sheet(std::string_view name) {
        return findOrMake(sheets, name, [&] {
            Sheet read = parseSheet(files.read(name).value_or(""), std::bind_front(&State::textureAhead, this));
            if (read.empty()) reportMissing("sheet", name);
            return read;
        });
    }

    // An index entry is `[width, height]` for a file of its own, or the name of a sheet. With
    // [320, 200] the box is 0, 0, 320, 200, so the size is known without decoding the file.
    Picture readPicture(std::string_view name) {
        // Read late, since the search order is set after the library is made.
        if (index.isNull()) index = parseJson(files.read(kIndexFile).value_or("{}")).root;
        const Json::Value& where = jsonMember(index, name);
        if (where.isArray()) {
            const Vec2 size = jsonVec2(where);
            return {texture(name), {size.x, size.y}, {0, 0, size.x, size.y}, kWholeTexture};
        }
        if (where.isString()) {
            const Sheet& frames = sheet(where.asString());
            if (const auto frame = frames.find(name); frame != frames.end()) return frame->second;
        }
        reportMissing("picture", name);
        return {};
    }
};

PictureLibrary::PictureLibrary(const AssetFiles& files) : state_(std::make_unique<State>(files)) {}

PictureLibrary::~PictureLibrary() = default;

Picture PictureLibrary::find(std::string_view name) {
    return findOrMake(state_->pictures, name, [&] { return state_->readPicture(name); });
}

void PictureLibrary::loadSheet(std::string_view name) {
    state_->sheet(name);
}

void PictureLibrary::dropSheet(std::string_view name) {
    const auto sheet = state_->sheets.find(name);
    if (sheet == state_->sheets.end()) return;
    // The cached pictures hold the texture too, so they must go as well before it can be freed.
    // Textures are matched by pointer, since a sheet does not keep their file names.
    for (const auto& [frameName, frame] : sheet->second) {
        state_->pictures.erase(frameName);
        std::erase_if(state_->textures, [&](const auto& entry) { return entry.second == frame.texture; });
    }
    // This comes last, as the frame names in the loop live inside this entry.
    state_->sheets.erase(sheet);
}

void PictureLibrary::loadTextureAsync(std::string_view name, std::function<void()> done) {
    state_->textureAhead(name);
    if (done) state_->callbacks.push_back(std::move(done));
}

Texture* PictureLibrary::decodedTexture() const {
    for (const auto& [name, texture] : state_->textures) {
        if (texture && texture->isDecoded()) return texture.get();
    }
    return nullptr;
}

void PictureLibrary::update() {
    // The list is emptied before the calls, so a callback that asks for another texture adds to a
    // fresh list and is answered by the next update.
    for (const auto& done : std::exchange(state_->callbacks, {})) done();
}

// The index, the weak entries and the waiting callbacks stay.
void PictureLibrary::purge() {
    state_->pictures.clear();
    state_->sheets.clear();
    state_->textures.clear();
}

}  // namespace kestrune
