#pragma once

#include "engine/core/log.h"

namespace kestrune {

/// Chooses between banner suppliers on a phone. The desktop shows no banners, so there is nothing to choose.
class AdMediation {
public:
    void init() const { logLine("ad mediation: ready"); }
};

}  // namespace kestrune
