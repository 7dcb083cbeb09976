/*
 * Looks up a good's picture in the table for the size asked for, and draws it with the scale of
 * its row. Both tables are searched by `iconFrom`, which turns to `goodIcon` when the search finds
 * nothing. The variant with a height limit builds the large icon first and then shrinks the
 * finished sprite, so the tables need no second set of scales.
 */
#include "lobby/panels/reward_icons.h"

#include <span>

#include "lobby/panels/widgets.h"

namespace kestrune::lobby {
namespace {

struct Icon {
    Good kind;
    const char* picture;
    float scale = 1;
};

constexpr Icon kSmallIcons[] = {
    {Good::Gems, "Common_Top_Icon04Diamond.png"},       {Good::Keys, "Common_Top_Icon07Key.png"},
    {Good::Topaz, "Common_Top_Icon02Topaz.png"},        {Good::Emeralds, "Common_Top_Icon03_Emerald.png"},
    {Good::Sapphires, "Common_Top_Icon08Sapphire.png"},
};

// The search compares kinds exactly, so a material gets a pouch only under the very number listed
// here; another number of its group counts as a good without a row.
constexpr Icon kLargeIcons[] = {
    {Good::Stars, "Common_Top_Icon01Star_B.png"},   {Good::Keys, "Common_Top_Icon07Key_B.png"},
    {Good::Emeralds, "Common_Icon_Emerald.png"},    {Good::CommonSouls, "Common_ElvSoul00.png", 0.5f},
    {Good::TicketS, "Common_SummonStoneS_B.png"},   {Good::TicketA, "Common_SummonStoneA_B.png"},
    {Good::TicketB, "Common_SummonStoneB_B.png"},   {Good::TicketAA, "Common_SummonStoneAA_B.png"},
    {Good::TicketBB, "Common_SummonStoneBB_B.png"}, {Good::ServantItemB, "Common_Servant01.png"},
    {Good::ServantItemA, "Common_Servant02.png"},   {Good::ServantItemS, "Common_Servant03.png"},
    {Good::ArtifactItemB, "Common_Artefact01.png"}, {Good::ArtifactItemA, "Common_Artefact02.png"},
    {Good::ArtifactItemS, "Common_Artefact03.png"}, {material(1), "Common_MonsterPouch01.png"},
    {material(21), "Common_MonsterPouch02.png"},    {material(41), "Common_MonsterPouch03.png"},
    {material(6), "Common_MonsterPouch11.png"},     {material(26), "Common_MonsterPouch12.png"},
    {material(46), "Common_MonsterPouch13.png"},
};

/// A good without a row keeps its usual icon.
Sprite& iconFrom(std::span<const Icon> icons, Ui ui, Good kind, Vec2 at) {
    // A row's scale belongs to that row's picture, so the fallback icon is left as `goodIcon` made
    // it.
    const auto row = std::ranges::find(icons, kind, &Icon::kind);
    return row == icons.end() ? goodIcon(ui, kind, at) : ui.image(row->picture, at).scaled(row->scale);
}

}  // namespace

Sprite& smallIcon(Ui ui, Good kind, Vec2 at) {
    return iconFrom(kSmallIcons, ui, kind, at);
}

Sprite& largeIcon(Ui ui, Good kind, Vec2 at) {
    return iconFrom(kLargeIcons, ui, kind, at);
}

Sprite& largeIcon(Ui ui, Good kind, Vec2 at, float most) {
    Sprite& icon = largeIcon(ui, kind, at);
    // The scale already set must count: a picture 120 high at scale 0.5 stands 60 high. With
    // `most` at 40 the scale becomes 0.5 * 40 / 60, about 0.33, which gives 40. An icon that fits
    // is never enlarged.
    const float height = icon.size().height * icon.scale().y;
    if (height > most) icon.setScale(icon.scale() * (most / height));
    return icon;
}

std::string timesText(int amount) {
    return numbered("x ", amount);
}

Sprite& claimedStamp(Ui ui, Vec2 at, float scale) {
    return ui.image("Main_AttendanceMark.png", at).scaled(scale).hidden();
}

}  // namespace kestrune::lobby
