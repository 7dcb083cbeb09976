/*
 * Names the commands by which the start scene's buttons reach the handlers Logo binds;
 * AgreementTag tells apart the buttons that share kAgreement.
 */
#pragma once

#include "engine/input/command.h"

namespace kestrune {

inline constexpr Dispatcher kAgreement{"Agreement"};
inline constexpr Dispatcher kUpdateLink{"UpdateLink"};
inline constexpr Dispatcher kGetGameCenterLoad{"GetGameCenterLoad"};

enum class AgreementTag {
    ReadTerms = 1,
    TickBox = 2,
    Next = 3,
    PlayAsGuest = 10,
    SignIn = 11,
    Quit = 99,
    CloseTerms = 444,
};

}  // namespace kestrune
