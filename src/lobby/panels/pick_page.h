#pragma once

#include <span>

#include "app/ui/ui.h"
#include "lobby/panels/forge_traits.h"
#include "lobby/rules/fusion.h"

namespace kestrune::lobby {

/// The tags of a page's two pictures, which take their units back.
enum class PickPlace { Base, Material };

/// The page on which two units are picked for a fusion, with its price and what it will bring.
class PickPage {
public:
    struct Cost {
        Goods goods;
        bool affordable;
    };

    PickPage(Ui ui, UnitKind kind, Fusion fusion);

    /// The costs stand in the order of `fusionPrice`.
    void show(const Unit& base, const Unit& material, const std::vector<Cost>& costs);

private:
    void addTable(Ui ui, std::span<const std::string_view> captions, float x);
    void showPick(PickPlace place, const Unit& unit);
    void showCosts(const std::vector<Cost>& costs);
    void showStep(const Unit& base, int step);

    UnitKind kind_;
    Fusion fusion_;
    Ui details_;  ///< On a layer that is filled anew for each pick.
    Label* titleLabel = nullptr;
};

/// Dims all but the page, and explains it until it is touched.
void showPickHelp(Ui scene, UnitKind kind, Fusion fusion);

}  // namespace kestrune::lobby
