#pragma once

#include <array>

#include "app/ui/ui.h"
#include "profile/ids.h"

namespace kestrune::battle {

/// Who stands in each party slot.
struct Cast {
    std::array<KnightKind, kPartySize> gi_partyKnight{};
    std::array<ServantId, kPartySize> servants{};  ///< 0 for none.
};

/// The names of the animations that the party's skeletons have.
namespace pose {
inline constexpr const char* kStand = "ST";
inline constexpr const char* kMove = "MV";
inline constexpr const char* kAttack = "AK";
inline constexpr const char* kFall = "DT";
}  // namespace pose

/// The heroes, their servants and the goddess on the field, and the effects that cling to them.
class Actors {
public:
    /// The dust at the hero's heels goes on `hudLayer`, and so is hidden with it.
    Actors(Ui ui, Node& hudLayer, const Cast& cast);

    Skeleton& speedLineSkeleton;
    Group& knightNode;
    Skeleton& goddessSkeleton;
    Skeleton& lightningSkeleton;
    Sprite& moveEffectSprite;
    Sprite& jumpEffectSprite;
    Sprite& skillEffectSprite;
    Sprite& pickupEffectSprite;
    Group& servantNode;

    // Coming and going.

    /// For the story, which is told before the party enters.
    void appearAfter(float seconds, bool goddessStepsBack);
    /// Makes `slot` the one that the poses below are about, and shows its hero and servant alone.
    void enter(int slot);
    /// The first entrance: the goddess takes her place and the waiting heroes run ahead.
    void openBattle();
    void startRunning();
    /// Throws the hero off the screen, then calls `then`.
    void fall(std::function<void()> then);
    /// While a hero falls, the servant of the next one flies in.
    void changeServant(int slot);
    /// Stops an entrance or a fall, with what was to follow it.
    void halt();
    void goddessToPortal();
    void servantLeaves();

    // The hero in play and the others.

    void run();
    void shoot();
    void stand();
    void jump(float seconds, float height, std::function<void()> landed);
    bool isOnGround() const;
    void setServantFiring(bool firing);
    void goddessShoots();
    /// A waiting hero jumps in for a skill, and walks off after it.
    void beginSkill(int slot);
    void endSkill(int slot);

    // Effects.

    void showDash(bool on);
    void showBuffAura(int slot, float seconds);
    void flashPickup();
    void strikeLightning();

private:
    Skeleton& knight() const { return *knightSkeleton[slot_]; }
    void showServant(int slot);

    std::array<Skeleton*, kPartySize> knightSkeleton{};
    std::array<Skeleton*, kPartySize> servantSkeleton{};  ///< Null where there is no servant.
    std::array<Sprite*, kPartySize> knightBuffAura{};
    Cast cast_;
    int slot_ = 0;
};

}  // namespace kestrune::battle
