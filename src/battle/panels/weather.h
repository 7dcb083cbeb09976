#pragma once

#include "app/ui/ui.h"

namespace kestrune::battle {

/// What covers the whole field: the warning of a boss and its haze, snow, and the two bombs.
class Weather {
public:
    explicit Weather(Ui ui);

    /// The haze stays until it is hidden.
    void warnOfBoss();
    void strikeThunder();
    void blowWind();

    Skeleton& bossWarningSkeleton;
    Skeleton& hazeSkeleton;
    Skeleton& snowSkeleton;
    Skeleton& thunderSkeleton;
    Skeleton& windSkeleton;
};

}  // namespace kestrune::battle
