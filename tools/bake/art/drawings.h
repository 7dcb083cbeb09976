#pragma once

#include <string>
#include <vector>

namespace kestrune::bake {

// What an art file draws, ready to be rendered. Coordinates are those of SVG: points, with y down.

struct Point {
    double x = 0;
    double y = 0;
};

struct Picture {
    std::string name;
    std::string sheet;  ///< Empty for a file of its own.
    double width = 0;
    double height = 0;
    double density = 1;
    bool blank = false;
    std::string svg;
};

struct Bone {
    std::string name;
    int parent = -1;
    Point pivot;
    double opacity = 1;
    bool glows = false;
};

struct Part {
    int bone = 0;
    std::string svg;
};

struct Key {
    double time = 0;  ///< From 0 to 1.
    double value = 0;
};

struct Track {
    int bone = 0;
    std::string channel;
    std::string ease;
    std::vector<Key> keys;
};

struct Animation {
    std::string name;
    double duration = 0;
    std::vector<Track> tracks;
};

/// Its `scale` is applied already: to pivots, parts and motions.
struct Skeleton {
    std::string name;
    double loadScale = 1;
    double density = 1;
    std::vector<Bone> bones;  ///< Parents before their children; the first is the root.
    std::vector<Part> parts;  ///< From back to front.
    std::vector<Animation> animations;
};

struct Drawings {
    std::vector<Picture> pictures;
    std::vector<Skeleton> skeletons;
};

}  // namespace kestrune::bake
