/*
 * Holds one constant row for each monster kind, telling how it is placed, idles, attacks and
 * sounds. The idle motions and the attack helper come first because the rows are built from them
 * at compile time, so changing one changes each row that names it. The finished table leaves
 * through a single function as a read-only view. Hit points, attack and rewards are not here: the
 * stat loaders find them by the same kind in tables of their own, so a new kind that is not an
 * event monster needs a row there too, or its stats are all zero.
 */
#include "battle/rules/monster_kind.h"

namespace kestrune::battle {
namespace {

using enum AttackMode;

// Gives no arguments, so it takes whatever defaults `IdleMotion` declares, and a change to those
// defaults reaches each row that uses it. These include bosses 501 to 532, the eight event bosses,
// and flyers 72, 79 and 80, which are also the only flyers that attack with `Dash`.
constexpr IdleMotion kStill{};
// The lowest of the three hops in both numbers. Kinds 1, 11, 12, 35, 37 and 47 to 49 share it
// although they attack in different ways: 1 jumps, 11 dashes and 47 shoots. Idle motion and attack
// are separate columns, so either can be changed in a row without touching the other.
constexpr IdleMotion kSkip{IdleMotion::Style::Hop, 50, 0.4f};
// Used by kinds 2, 10, 16 and 34 and also by bosses 533 to 536, the only bosses here that don't
// stand still. Tuning it for the small monsters therefore changes those four bosses as well; to
// move one group alone, give it a constant of its own.
constexpr IdleMotion kHop{IdleMotion::Style::Hop, 100, 0.6f};
// The third number does not follow the second: 150 goes with 0.5, though 100 goes with 0.6.
// Divided, the pairs give 125, about 167 and 300 from the lowest hop to this one, so a new hop
// can't be found by scaling an old one. Kinds 7, 9, 36 and 102 use it, and so do both event
// monsters, 403 and 405.
constexpr IdleMotion kBound{IdleMotion::Style::Hop, 150, 0.5f};
// The hovers' third number is 10 or 20, where the hops have 0.4 to 0.6, so numbers can't be
// carried over from one style to the other; change the style and both numbers together. The second
// number climbs by 15 through the five hovers, from 25 here to 85. Kinds 58, 60, 67, 68 and 71 use
// this lowest one.
constexpr IdleMotion kDrift{IdleMotion::Style::Hover, 25, 10};
// One step of 15 above `kDrift`, with the same third number. Nine flyers share it: 51, 52, 54, 56,
// 62, 63, 66, 69 and 82. Of these, 54, 56 and 82 shoot and the others swoop, so a change has to
// suit both kinds of attack.
constexpr IdleMotion kGlide{IdleMotion::Style::Hover, 40, 10};
// From here up the third number is 20 instead of 10, while the second goes on in steps of 15. It
// is the most used hover, with twelve kinds: 55, 57, 59, 61, 64, 73 to 78 and 81. Kinds 73 to 76
// differ from each other only in their kind and shot number, so an edit to one of those rows most
// likely belongs in all four.
constexpr IdleMotion kFlap{IdleMotion::Style::Hover, 55, 20};
// Kinds 53, 65, 70 and 84 use it. Kind 84 has the same hit box, spawn height and load scale as 83
// but not the same motion: 84 hovers with this one and shoots, while 83 has `kDart` and swoops.
constexpr IdleMotion kFlutter{IdleMotion::Style::Hover, 70, 20};
// The highest of the hovers, used by kinds 83 and 85 to 88, which all swoop with 1.3. The rows of
// 85 to 88 are the same but for the kind. With this one, 35 of the 38 flyers from 51 to 88 hover.
// No walker or boss does, not even the bosses that spawn at 270.
constexpr IdleMotion kDart{IdleMotion::Style::Hover, 85, 20};

// Fills in a ranged attack so that a row states only what varies. The 0 stands where the jumping,
// dashing and swooping rows have their own number, such as 1.4. `shot` is the plain number 1 to
// 28, without `kMonsterShotBase`: 19 here belongs to bullet kind 10019. Keep it in range, since
// `monsterShot` answers any other number with the nearest row, so 82 would pass for 28 instead of
// failing. In ordinary kinds the named scale is the larger one, as in 1.6 and 2 for kind 10;
// bosses that shoot give 2.2 for both.
constexpr MonsterAttack shoots(int shot, float height, float scale, float namedScale) {
    return {Ranged, 0, shot, height, scale, namedScale};
}

/// Goes through the motions of a shot and fires none.
constexpr MonsterAttack kThreatens{Ranged};

// clang-format off
/// Kind, spawn height, load scale, idle motion, hit box, attack, attack sound, death sound, rage skill.
constexpr MonsterTraits kMonsters[]{
    // Walkers
    {   1, 160,    1, kSkip,    {44.55, 64.8, 64.8},     {HighJump, 1.4},            "ME14.mp3", "ME02.mp3"},
    {   2, 160,    1, kHop,     {64.9, 94.4, 102.6},     {HighJump, 1.4},            "ME14.mp3", "ME02.mp3"},
    {   3, 160,  0.1, kStill,   {51.7, 75.2, 100.8},     {Dash, 1.4},                "ME07.mp3", "ME09.mp3"},
    {   4, 160,    1, kStill,   {58.3, 84.8, 100.8},     shoots(1, 1.05, 1, 1.5),    "ME08.mp3", "ME09.mp3"},
    {   5, 160,    1, kStill,   {153.45, 195.3, 132.3},  {HighJump, 1.15},           "ME10.mp3", "ME11.mp3"},
    {   6, 160,    1, kStill,   {157.3, 200.2, 144},     {HighJump, 1.15},           "ME10.mp3", "ME11.mp3"},
    {   7, 160,    1, kBound,   {64.9, 94.4, 91.8},      {HighJump, 1.4},            "ME14.mp3", "ME02.mp3"},
    {   8, 160,    1, kStill,   {145.6, 224, 177.3},     {Dash, 1},                  "ME32.mp3", "ME18.mp3"},
    {   9, 160,    1, kBound,   {63.25, 92, 118.8},      {HighJump, 1.4},            "ME14.mp3", "ME30.mp3"},
    {  10, 160,    1, kHop,     {64.35, 93.6, 119.7},    shoots(19, 1, 1.6, 2),      "ME15.mp3", "ME30.mp3"},
    {  11, 160,    1, kSkip,    {67.65, 98.4, 76.5},     {Dash, 1.15},               "ME14.mp3", "ME02.mp3"},
    {  12, 160,    1, kSkip,    {100.65, 109.8, 131.4},  {Dash, 1.4},                "ME14.mp3", "ME19.mp3"},
    {  13, 160,    1, kStill,   {131.45, 131.45, 82.8},  {HighJump, 1.15},           "ME14.mp3", "ME09.mp3"},
    {  14, 160,    1, kStill,   {71, 113.6, 110.7},      {HighJump, 1.15},           "ME20.mp3", "ME09.mp3"},
    {  15, 160,    1, kStill,   {103.05, 183.2, 175.5},  {HighJump, 1.15},           "ME25.mp3", "ME18.mp3"},
    {  16, 160,    1, kHop,     {69.3, 100.8, 81},       {HighJump, 1.4},            "ME14.mp3", "ME02.mp3"},
    {  17, 160, 1.15, kStill,   {121.55, 154.7, 179.1},  {Dash, 1.15},               "ME32.mp3", "ME13.mp3"},
    {  18, 160,    1, kStill,   {58, 92.8, 105.3},       {HighJump, 1.4},            "ME20.mp3", "ME29.mp3"},
    {  19, 160,    1, kStill,   {55, 80, 100.8},         shoots(1, 1.05, 1, 1.5),    "ME08.mp3", "ME29.mp3"},
    {  20, 160,    1, kStill,   {70.4, 140.8, 163.8},    {HighJump, 1.15},           "ME12.mp3", "ME13.mp3"},
    {  21, 160,    1, kStill,   {52.8, 140.8, 163.8},    {HighJump, 1.15},           "ME12.mp3", "ME13.mp3"},
    {  22, 160,    1, kStill,   {66, 96, 86.4},          {HighJump, 1.4},            "ME14.mp3", "ME02.mp3"},
    {  23, 160,    1, kStill,   {68.2, 99.2, 109.8},     {Dash, 1.4},                "ME14.mp3", ""},
    {  24, 160,    1, kStill,   {96.8, 140.8, 136.8},    shoots(1, 1, 1.5, 1.8),     "ME14.mp3", ""},
    {  25, 160,    1, kStill,   {113.4, 170.1, 144.9},   {Dash, 1.15},               "ME20.mp3", "ME04.mp3"},
    {  26, 160,    1, kStill,   {106.2, 159.3, 140.4},   shoots(1, 1, 1.5, 1.8),     "ME08.mp3", "ME04.mp3"},
    {  27, 160,    1, kStill,   {98.45, 125.3, 170},     {HighJump, 1.15},           "ME25.mp3", "ME04.mp3"},
    {  28, 160,  0.1, kStill,   {112.2, 168.3, 134.1},   {Dash, 1.15},               "ME20.mp3", "ME13.mp3"},
    {  29, 160,  0.1, kStill,   {83.4, 125.1, 137.7},    shoots(1, 1, 1.5, 1.8),     "ME08.mp3", "ME13.mp3"},
    {  30, 160,  0.1, kStill,   {131.4, 175.2, 198},     {Dash, 1.15},               "ME25.mp3", "ME13.mp3"},
    {  31, 160,  0.1, kStill,   {104.4, 156.6, 147.6},   {HighJump, 1.15},           "ME20.mp3", "ME13.mp3"},
    {  32, 160,  0.1, kStill,   {92.4, 138.6, 164.7},    shoots(1, 1, 1.5, 1.8),     "ME08.mp3", "ME13.mp3"},
    {  33, 160,  0.1, kStill,   {151.65, 235.9, 222.4},  {HighJump, 1.15},           "ME25.mp3", "ME13.mp3"},
    {  34, 160, 0.85, kHop,     {123.75, 180, 170.1},    shoots(18, 1, 1.8, 2.2),    "ME36.mp3", "ME19.mp3"},
    {  35, 160,  0.1, kSkip,    {64.9, 94.4, 84.6},      {Dash, 1.15},               "ME14.mp3", "ME02.mp3"},
    {  36, 160,  0.1, kBound,   {77.55, 112.8, 84.6},    {HighJump, 1.15},           "ME14.mp3", "ME02.mp3"},
    {  37, 160,  0.1, kSkip,    {123.75, 180, 166.5},    {Dash, 1.15},               "ME32.mp3", "ME22.mp3"},
    {  38, 160,    1, kStill,   {73.2, 109.8, 135.9},    shoots(19, 1, 1.6, 2),      "ME36.mp3", "ME09.mp3"},
    {  39, 160,    1, kStill,   {81.4, 81.4, 113.4},     {HighJump, 1.15},           "ME14.mp3", "ME09.mp3"},
    {  40, 160,    1, kStill,   {64.9, 94.4, 106.2},     {Dash, 1.4},                "ME12.mp3", "ME09.mp3"},
    {  41, 160,    1, kStill,   {72, 144, 109.8},        {Dash, 1.15},               "ME12.mp3", "ME09.mp3"},
    {  42, 160,    1, kStill,   {179.1, 258.7, 191.7},   shoots(6, 0.95, 1.8, 2.2),  "ME16.mp3", "ME09.mp3"},
    {  43, 160,    1, kStill,   {67.1, 97.6, 113.4},     shoots(4, 1, 1.8, 2.2),     "ME16.mp3", "ME09.mp3"},
    {  44, 160,    1, kStill,   {92.25, 133.25, 177.3},  {HighJump, 1.15},           "ME12.mp3", "ME09.mp3"},
    {  45, 160,    1, kStill,   {57.75, 84, 102.6},      {Dash, 1.4},                "ME07.mp3", "ME09.mp3"},
    {  46, 160,    1, kStill,   {58.85, 85.6, 102.6},    shoots(1, 1.05, 1, 1.5),    "ME08.mp3", "ME09.mp3"},
    {  47, 160,    1, kSkip,    {90.5, 90.5, 130.5},     shoots(2, 1, 1, 1.5),       "ME41.mp3", "ME19.mp3"},
    {  48, 160,    1, kSkip,    {67.1, 97.6, 111.6},     {HighJump, 1.15},           "ME14.mp3", "ME19.mp3"},
    {  49, 160,    1, kSkip,    {67.1, 97.6, 111.6},     shoots(3, 1, 1, 1.5),       "ME41.mp3", "ME19.mp3"},
    {  50, 160,    1, kStill,   {159.5, 232, 198},       {HighJump, 1.4},            "ME14.mp3", ""},
    // Flyers
    {  51, 345,    1, kGlide,   {107.25, 136.5, 63.9},   {Swoop, 1.3},               "ME14.mp3", "ME03.mp3"},
    {  52, 345,    1, kGlide,   {122.1, 155.4, 115.2},   {Swoop, 1.3},               "ME14.mp3", "ME03.mp3"},
    {  53, 345,    1, kFlutter, {61.05, 88.8, 83.7},     {Swoop, 1.4},               "ME14.mp3", "ME30.mp3"},
    {  54, 345,    1, kGlide,   {77, 112, 121.5},        shoots(8, 0.95, 1.8, 2.2),  "ME14.mp3", "ME30.mp3"},
    {  55, 345,    1, kFlap,    {58.3, 84.8, 110.7},     {Swoop, 1.3},               "ME14.mp3", "ME17.mp3"},
    {  56, 345,    1, kGlide,   {75.35, 109.6, 126},     shoots(5, 0.95, 1.8, 2.2),  "ME14.mp3", "ME17.mp3"},
    {  57, 345,    1, kFlap,    {60.5, 88, 77.4},        {Swoop, 1.4},               "ME14.mp3", "ME17.mp3"},
    {  58, 345,    1, kDrift,   {113.5, 181.6, 232},     {Swoop, 1.4},               "ME32.mp3", "ME18.mp3"},
    {  59, 345,    1, kFlap,    {66.55, 96.8, 126},      {Swoop, 1.3},               "ME14.mp3", "ME28.mp3"},
    {  60, 345,    1, kDrift,   {66.55, 84.7, 112},      {Swoop, 1.15},              "ME14.mp3", "ME13.mp3"},
    {  61, 345,  0.1, kFlap,    {51.15, 74.4, 115.2},    shoots(6, 1, 1.8, 2.2),     "ME16.mp3", "ME28.mp3"},
    {  62, 345,    1, kGlide,   {89.1, 113.4, 102.6},    {Swoop, 1.3},               "ME14.mp3", "ME17.mp3"},
    {  63, 345,    1, kGlide,   {82.5, 120, 93.6},       {Swoop, 1.4},               "ME14.mp3", "ME03.mp3"},
    {  64, 345,  0.1, kFlap,    {69.5, 111.2, 125.25},   {Swoop, 1.3},               "ME14.mp3", "ME17.mp3"},
    {  65, 345,    1, kFlutter, {74.5, 119.2, 125.25},   {Swoop, 1.4},               "ME14.mp3", "ME03.mp3"},
    {  66, 345,    1, kGlide,   {72.6, 105.6, 106.2},    {Swoop, 1.4},               "ME14.mp3", ""},
    {  67, 345,  0.9, kDrift,   {122.1, 177.6, 147.6},   shoots(18, 1, 1.8, 2.2),    "ME36.mp3", "ME24.mp3"},
    {  68, 345, 0.85, kDrift,   {142.45, 207.2, 216.9},  shoots(22, 0.95, 1.3, 1.8), "ME38.mp3", "ME17.mp3"},
    {  69, 345,    1, kGlide,   {69.3, 100.8, 100.8},    {Swoop, 1.4},               "ME14.mp3", ""},
    {  70, 345,    1, kFlutter, {61.05, 88.8, 112.5},    shoots(5, 0.95, 1.8, 2.2),  "ME16.mp3", "ME37.mp3"},
    {  71, 345, 0.85, kDrift,   {120.45, 175.2, 163.8},  shoots(28, 0.9, 1.8, 2.2),  "ME38.mp3", "ME19.mp3"},
    {  72, 345,    1, kStill,   {92.4, 134.4, 122.4},    {Dash, 1.4},                "ME14.mp3", ""},
    {  73, 345,    1, kFlap,    {84, 168, 141.4},        shoots(25, 0.95, 1.3, 1.8), "ME38.mp3", ""},
    {  74, 345,    1, kFlap,    {84, 168, 141.4},        shoots(24, 0.95, 1.3, 1.8), "ME38.mp3", ""},
    {  75, 345,    1, kFlap,    {84, 168, 141.4},        shoots(22, 0.95, 1.3, 1.8), "ME38.mp3", ""},
    {  76, 345,    1, kFlap,    {84, 168, 141.4},        shoots(23, 0.95, 1.3, 1.8), "ME38.mp3", ""},
    {  77, 345,  0.9, kFlap,    {87.5, 140, 142.5},      shoots(1, 1, 1.5, 1.8),     "ME08.mp3", "ME09.mp3"},
    {  78, 345, 0.85, kFlap,    {105, 147, 165.9},       {Swoop, 1.15},              "ME14.mp3", "ME13.mp3"},
    {  79, 345,    1, kStill,   {82.5, 120, 115.2},      {Dash, 1.4},                "ME14.mp3", ""},
    {  80, 345,    1, kStill,   {90.2, 131.2, 127.8},    {Dash, 1.4},                "ME14.mp3", ""},
    {  81, 345,    1, kFlap,    {69.5, 111.2, 125.25},   {Swoop, 1.3},               "ME32.mp3", "ME17.mp3"},
    {  82, 345,    1, kGlide,   {55.5, 88.8, 121.55},    shoots(1, 0.8, 1, 1.5),     "ME08.mp3", "ME09.mp3"},
    {  83, 345,    1, kDart,    {93.5, 130.9, 99.2},     {Swoop, 1.3},               "ME14.mp3", "ME02.mp3"},
    {  84, 345,    1, kFlutter, {93.5, 130.9, 99.2},     shoots(27, 0.9, 1.2, 1.6),  "ME16.mp3", "ME02.mp3"},
    {  85, 345, 0.85, kDart,    {67.5, 108, 105},        {Swoop, 1.3},               "ME14.mp3", ""},
    {  86, 345, 0.85, kDart,    {67.5, 108, 105},        {Swoop, 1.3},               "ME14.mp3", ""},
    {  87, 345, 0.85, kDart,    {67.5, 108, 105},        {Swoop, 1.3},               "ME14.mp3", ""},
    {  88, 345, 0.85, kDart,    {67.5, 108, 105},        {Swoop, 1.3},               "ME14.mp3", ""},
    // More walkers
    { 101, 160,    1, kStill,   {173.25, 220.5, 151.2},  {Dash, 1.15},               "ME32.mp3", "ME04.mp3"},
    { 102, 160,    1, kBound,   {103.5, 124.2, 130.05},  {Dash, 1},                  "ME14.mp3", "ME19.mp3"},
    { 103, 160,    1, kStill,   {182.05, 231.7, 155.55}, {Dash, 1},                  "ME32.mp3", "ME05.mp3"},
    { 104, 160,    1, kStill,   {174.9, 222.6, 141.3},   {Dash, 1},                  "ME32.mp3", "ME05.mp3"},
    { 105, 160,    1, kStill,   {128.15, 163.1, 131.4},  {HighJump, 1.15},           "ME10.mp3", "ME11.mp3"},
    { 106, 160,  0.1, kStill,   {144.65, 184.1, 145.8},  {HighJump, 1.15},           "ME10.mp3", "ME11.mp3"},
    { 107, 160,    1, kStill,   {182.05, 231.7, 155.55}, {Dash, 1},                  "ME32.mp3", "ME05.mp3"},
    { 108, 160,    1, kStill,   {167.75, 213.5, 145.8},  {Dash, 1.15},               "ME32.mp3", "ME04.mp3"},
    { 109, 160,  0.1, kStill,   {151.84, 233.6, 195.3},  {Dash, 1},                  "ME32.mp3", "ME18.mp3"},
    { 110, 160,    1, kStill,   {115.5, 168, 147.6},     kThreatens,                 "ME14.mp3", ""},
    { 111, 160,    1, kStill,   {135.6, 158.2, 120.6},   {HighJump, 1.15},           "ME10.mp3", "ME11.mp3"},
    // Event monsters
    { 403, 160,    1, kBound,   {71, 113.6, 110.7},      {HighJump, 1.4},            "ME33.mp3", ""},
    { 405, 160,    1, kBound,   {71, 113.6, 110.7},      {Dash, 1.4},                "ME14.mp3", ""},
    // Bosses
    { 501, 160,    1, kStill,   {115.65, 205.6, 209.7},  {LowJump, 1.4},             "ME31.mp3", "ME18.mp3", 2},
    { 502, 160, 1.15, kStill,   {158.5, 253.6, 214.2},   {Dash, 1},                  "ME06.mp3", "ME18.mp3", 1},
    { 503, 160,    1, kStill,   {207.6, 363.3, 313.6},   {LowJump, 0.85},            "ME06.mp3", "ME18.mp3", 15},
    { 504, 160,    1, kStill,   {176, 246.4, 237.15},    {LowJump, 1},               "ME31.mp3", "ME21.mp3", 5},
    { 505, 270,    1, kStill,   {187.55, 238.7, 218.4},  shoots(15, 0.9, 2.2, 2.2),  "ME23.mp3", "ME24.mp3", 4},
    { 506, 160,    1, kStill,   {327.8, 387.4, 222.3},   {Dash, 1},                  "ME06.mp3", "ME22.mp3", 15},
    { 507, 270,    1, kStill,   {135.45, 240.8, 271.2},  shoots(12, 0.9, 2.2, 2.2),  "ME23.mp3", "ME26.mp3", 14},
    { 508, 270,    1, kStill,   {174.35, 253.6, 214.2},  shoots(11, 0.9, 2.2, 2.2),  "ME23.mp3", "ME27.mp3", 6},
    { 509, 160,    1, kStill,   {210.6, 259.2, 220},     {LowJump, 1},               "ME31.mp3", "ME04.mp3", 1},
    { 510, 270,  0.7, kStill,   {147.4, 174.2, 264},     {Swoop, 1},                 "ME06.mp3", "ME24.mp3", 4},
    { 511, 160,  0.1, kStill,   {202, 323.2, 261.9},     {Dash, 1},                  "ME06.mp3", "ME18.mp3", 2},
    { 512, 160,    1, kStill,   {189, 302.4, 254.7},     {LowJump, 1},               "ME40.mp3", "ME18.mp3", 7},
    { 513, 160,    1, kStill,   {151, 241.6, 283.5},     {LowJump, 1},               "ME31.mp3", "ME19.mp3", 12},
    { 514, 270,    1, kStill,   {143, 228.8, 270.9},     shoots(17, 0.9, 2.2, 2.2),  "ME23.mp3", "ME27.mp3", 6},
    { 515, 215,  0.1, kStill,   {191.4, 243.6, 209.6},   shoots(21, 0.9, 2.2, 2.2),  "ME38.mp3", "ME18.mp3", 8},
    { 516, 215,    1, kStill,   {145.5, 232.8, 413.1},   {Dash, 1},                  "ME12.mp3", "ME37.mp3", 11},
    { 517, 270,    1, kStill,   {147.6, 221.4, 220.8},   shoots(14, 0.8, 2.2, 2.2),  "ME38.mp3", "ME13.mp3", 6},
    { 518, 270,    1, kStill,   {147.6, 221.4, 220.8},   shoots(13, 0.8, 2.2, 2.2),  "ME38.mp3", "ME13.mp3", 3},
    { 519, 270,    1, kStill,   {147.6, 221.4, 220.8},   shoots(11, 0.8, 2.2, 2.2),  "ME38.mp3", "ME13.mp3", 14},
    { 520, 270,    1, kStill,   {147.6, 221.4, 220.8},   shoots(15, 0.8, 2.2, 2.2),  "ME14.mp3", "ME13.mp3", 8},
    { 521, 160,    1, kStill,   {231, 336, 222.3},       {LowJump, 1},               "ME14.mp3", ""},
    { 522, 270,    1, kStill,   {165, 240, 214.2},       shoots(20, 0.9, 2.2, 2.2),  "ME14.mp3", ""},
    { 523, 160,    1, kStill,   {159.5, 232, 198},       {LowJump, 1},               "ME14.mp3", ""},
    { 524, 160,    1, kStill,   {165, 240, 198},         {LowJump, 1},               "ME14.mp3", ""},
    { 525, 270, 1.25, kStill,   {154.55, 196.7, 184.2},  {Swoop, 1},                 "ME32.mp3", "ME18.mp3", 3},
    { 526, 160,    1, kStill,   {170.5, 248, 198},       {Dash, 1},                  "ME14.mp3", ""},
    { 527, 270,    1, kStill,   {162.8, 236.8, 214.2},   shoots(21, 0.9, 2.2, 2.2),  "ME14.mp3", ""},
    { 528, 160,    1, kStill,   {153.5, 214.9, 387.9},   shoots(20, 0.9, 2.2, 2.2),  "ME42.mp3", "ME27.mp3", 11},
    { 529, 160,    1, kStill,   {154, 224, 209.7},       {Dash, 1},                  "ME14.mp3", ""},
    { 530, 160,    1, kStill,   {236.5, 344, 352.8},     {LowJump, 1},               "ME14.mp3", ""},
    { 531, 215,    1, kStill,   {171.5, 274.4, 351},     shoots(12, 0.9, 2.2, 2.2),  "ME23.mp3", "ME18.mp3", 4},
    { 532, 160,    1, kStill,   {203.4, 316.4, 409.6},   {Dash, 1},                  "ME31.mp3", "ME18.mp3", 13},
    { 533, 160,    1, kHop,     {144.65, 210.4, 198.9},  shoots(10, 0.9, 2.2, 2.2),  "ME38.mp3", "ME35.mp3", 10},
    { 534, 160,    1, kHop,     {144.65, 210.4, 198.9},  {LowJump, 1},               "ME32.mp3", "ME35.mp3", 9},
    { 535, 160,    1, kHop,     {144.65, 210.4, 198.9},  {Dash, 1},                  "ME14.mp3", ""},
    { 536, 160,    1, kHop,     {144.65, 210.4, 198.9},  shoots(16, 0.9, 2.2, 2.2),  "ME14.mp3", ""},
    // Event bosses
    {1001, 160,    1, kStill,   {173, 173, 350},         {Dash, 0.98},               "ME06.mp3", "", 8},
    {1002, 160,    1, kStill,   {151, 151, 362},         {LowJump, 0.95},            "ME06.mp3", "", 10},
    {1003, 100,    1, kStill,   {173, 173, 400},         {Dash, 0.88},               "ME06.mp3", "", 9},
    {1004, 160,    1, kStill,   {173, 173, 350},         {Dash, 0.95},               "ME06.mp3", "", 11},
    {1005, 160,  0.1, kStill,   {153, 153, 430},         {Dash, 0.98},               "ME14.mp3", "", 8},
    {1006, 160,  0.1, kStill,   {189.9, 189.9, 410},     {Dash, 0.88},               "ME14.mp3", "", 9},
    {1007, 160,  0.1, kStill,   {245, 245, 460},         {LowJump, 0.76},            "ME14.mp3", "", 10},
    {1008, 160,  0.1, kStill,   {270, 270, 330},         {LowJump, 0.73},            "ME14.mp3", "", 11},
};
// clang-format on

}  // namespace

// The array has static storage, so this view of its 145 rows, and pointers into it, stay valid for
// the whole run. Rows ascend by kind but with gaps, so a kind is not an index: 1 to 88 sit at 0 to
// 87, 101 at 88, 501 at 101 and 1001 at 137. Find a row by comparing kinds, and be ready for no
// match on a number such as 89 or 404. Each kind appears once; keep it so, because a search that
// stops at the first match would never reach a second row.
std::span<const MonsterTraits> allMonsterTraits() {
    return kMonsters;
}

}  // namespace kestrune::battle
