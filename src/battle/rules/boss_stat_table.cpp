/*
 * Holds the fixed combat figures of 44 bosses, kinds 501 to 536 and 1001 to 1008, and hands them
 * out through one function as a read-only view. Rows are filled by position, so the column alone
 * decides what a value means: boss 503 has 60 break hits, a range of 400 and a bar height of 392.
 * Those three are plain numbers side by side, and swapping two of them can go unnoticed. The
 * strengths are flags joined with `|`, one to three for each boss.
 */
#include "battle/rules/stat_tables.h"

namespace kestrune::battle {
namespace {

// clang-format off
/// Kind, speed, attack interval, break hits, range, bar height, strengths.
constexpr BossStatRow kRows[]{
    { 501, {635, 15.875},  {1.51, 0.0396875},     60, 250, 233, kStrongCritAttack},
    { 502, {635, 15.875},  {1.51, 0.0396875},     70, 350, 238, kStrongHP | kStrongDefence},
    { 503, {673.1, 19.05}, {1.3462, 0.0381},      60, 400, 392, kStrongAttack},
    { 504, {635, 15.875},  {1.27, 0.03175},       80, 350, 279, kStrongHP | kMightyBlock},
    { 505, {635, 15.875},  {1.51, 0.0396875},     60, 500, 273, kStrongCritAttack | kStrongEvasion},
    { 506, {673.1, 19.05}, {1.1235, 0.03175},     60, 400, 247, kStrongCritChance},
    { 507, {635, 15.875},  {1.51, 0.0396875},     80, 450, 339, kStrongCritChance | kStrongBlock},
    { 508, {635, 15.875},  {1.06, 0.02645833333}, 60, 600, 238, kStrongAttack | kStrongEvasion},
    { 509, {635, 15.875},  {1.51, 0.0396875},     60, 300, 220, kStrongAttack | kStrongCritChance},
    { 510, {635, 15.875},  {1.27, 0.03175},       60, 300, 330, kStrongCritAttack | kStrongEvasion},
    { 511, {635, 15.875},  {1.51, 0.0396875},     70, 250, 291, kStrongCritAttack | kStrongDefence},
    { 512, {635, 15.875},  {1.27, 0.03175},       80, 300, 339, kStrongHP | kStrongBlock},
    { 513, {635, 15.875},  {1.27, 0.03175},       70, 250, 315, kStrongHP | kStrongDefence},
    { 514, {673.1, 19.05}, {1.1235, 0.03175},     80, 550, 301, kStrongBlock},
    { 515, {635, 15.875},  {1.27, 0.03175},       60, 400, 262, kStrongAttack | kStrongCritAttack},
    { 516, {635, 15.875},  {1.06, 0.02645833333}, 60, 250, 459, kStrongCritChance | kStrongEvasion},
    { 517, {673.1, 19.05}, {1.1235, 0.03175},     60, 600, 368, kStrongEvasion},
    { 518, {635, 15.875},  {1.27, 0.03175},       80, 400, 264, kStrongCritAttack | kStrongBlock},
    { 519, {635, 15.875},  {1.51, 0.0396875},     60, 500, 264, kStrongAttack | kStrongCritChance},
    { 520, {635, 15.875},  {1.27, 0.03175},       70, 450, 264, kStrongHP | kStrongDefence},
    { 521, {673.1, 19.05}, {1.60525, 0.047625},   60, 400, 247, kStrongCritChance},
    { 522, {635, 15.875},  {1.51, 0.0396875},     60, 450, 238, kStrongAttack | kStrongCritAttack},
    { 523, {635, 15.875},  {1.51, 0.0396875},     60, 240, 220, kStrongCritAttack | kStrongCritChance},
    { 524, {635, 15.875},  {1.51, 0.0396875},     60, 240, 220, kStrongHP | kStrongAttack},
    { 525, {635, 15.875},  {1.51, 0.0396875},     80, 300, 307, kStrongBlock | kStrongDefence},
    { 526, {635, 15.875},  {1.51, 0.0396875},     60, 240, 220, kStrongAttack | kStrongCritChance},
    { 527, {635, 15.875},  {1.51, 0.0396875},     80, 360, 238, kStrongEvasion | kStrongBlock},
    { 528, {673.1, 19.05}, {1.3462, 0.0381},      60, 400, 431, kStrongAttack},
    { 529, {635, 15.875},  {1.51, 0.0396875},     70, 235, 233, kStrongHP | kStrongDefence},
    { 530, {673.1, 19.05}, {1.60525, 0.047625},   60, 375, 392, kStrongCritChance},
    { 531, {635, 15.875},  {1.51, 0.0396875},     60, 450, 390, kStrongAttack | kStrongCritAttack},
    { 532, {635, 15.875},  {1.06, 0.02645833333}, 80, 360, 512, kStrongHP | kStrongEvasion},
    { 533, {673.1, 19.05}, {1.60525, 0.047625},   60, 400, 221, kStrongEvasion},
    { 534, {635, 15.875},  {1.06, 0.02645833333}, 60, 300, 221, kStrongHP | kStrongBlock},
    { 535, {635, 15.875},  {1.51, 0.0396875},     80, 280, 221, kStrongBlock | kStrongDefence},
    { 536, {635, 15.875},  {1.51, 0.0396875},     60, 500, 221, kStrongCritAttack | kStrongEvasion},
    {1001, {667.8, 18.9},  {1.5, 0.04725},        80, 450, 350, kStrongCritAttack | kStrongEvasion},
    {1002, {667.8, 18.9},  {1.5945, 0.04725},     80, 450, 362, kStrongHP | kStrongCritChance},
    {1003, {620, 15.5},    {1.48, 0.03875},       90, 450, 400, kStrongEvasion | kStrongBlock | kStrongDefence},
    {1004, {620, 15.5},    {1.48, 0.03875},       80, 450, 350, kStrongAttack | kStrongCritAttack | kStrongCritChance},
    {1005, {667.8, 18.9},  {1.5, 0.04725},        80, 450, 350, kStrongCritChance | kStrongEvasion},
    {1006, {630, 15.75},   {1.5, 0.039375},       90, 450, 350, kStrongAttack | kStrongBlock | kStrongDefence},
    {1007, {630, 15.75},   {1.5, 0.039375},       90, 450, 350, kStrongHP | kStrongBlock | kStrongDefence},
    {1008, {667.8, 18.9},  {1.5, 0.04725},        80, 450, 350, kStrongHP | kStrongAttack},
};
// clang-format on

}  // namespace

// The span points straight at the table, which lives as long as the program, so nothing is copied
// and a caller may keep the view. Its length comes from the array, so a new row needs no count
// changed here. A position does not follow from the kind by subtraction: 501 is at index 0 and 536
// at 35, but 1001 comes next at 36. A row therefore has to be found by its kind. The kinds rise
// from row to row without a repeat.
std::span<const BossStatRow> BossStatTable() {
    return kRows;
}

}  // namespace kestrune::battle
