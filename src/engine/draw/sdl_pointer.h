#pragma once

#include <memory>

namespace kestrune {

template <auto release>
struct Releaser {
    void operator()(auto* thing) const { release(thing); }
};

/// Owns something of SDL's, which `release` gives back.
template <class Thing, auto release>
using SdlPointer = std::unique_ptr<Thing, Releaser<release>>;

}  // namespace kestrune
