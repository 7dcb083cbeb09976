/*
 * Builds the frames of a sheet from its JSON text, and reads the short number arrays that stand
 * for points and boxes.
 */
#include "engine/draw/sheet.h"

namespace kestrune {

Sheet parseSheet(std::string_view text, const TextureFinder& findTexture) {
    const auto [root, ok] = parseJson(text);
    const Json::Value& frames = jsonMember(root, "frames");
    const Vec2 pixels = jsonVec2(jsonMember(root, "pixels"));
    // The sheet's size in pixels divides each rect below, so it must be above zero. A damaged
    // sheet returns here before it asks for a texture.
    if (!ok || !frames.isObject() || pixels.x <= 0 || pixels.y <= 0) return {};
    const auto texture = findTexture(jsonText(jsonMember(root, "texture")));
    if (!texture) return {};

    Sheet sheet;
    for (auto frame = frames.begin(); frame != frames.end(); ++frame) {
        const Rect rect = jsonRect(jsonMember(*frame, "rect"));
        const Vec2 size = jsonVec2(jsonMember(*frame, "size"));
        const Rect box = jsonRect(jsonMember(*frame, "box"));
        // In a sheet of 1024 by 512, the rect 256, 128, 64, 32 becomes 0.25, 0.25, 0.0625, 0.0625.
        const Rect uv{rect.x / pixels.x, rect.y / pixels.y, rect.width / pixels.x, rect.height / pixels.y};
        // A blank frame keeps its size but holds no texture.
        const bool isBlank = box.width <= 0 || box.height <= 0;
        sheet.emplace(frame.name(), Picture{isBlank ? nullptr : texture, {size.x, size.y}, box, uv});
    }
    return sheet;
}

Vec2 jsonVec2(const Json::Value& array) {
    return {jsonFloat(jsonElement(array, 0)), jsonFloat(jsonElement(array, 1))};
}

Rect jsonRect(const Json::Value& array) {
    const Vec2 corner = jsonVec2(array);
    return {corner.x, corner.y, jsonFloat(jsonElement(array, 2)), jsonFloat(jsonElement(array, 3))};
}

}  // namespace kestrune
