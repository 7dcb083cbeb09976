#include "lobby/online/shop.h"

#include "lobby/shell/game_title.h"

namespace kestrune::lobby {

Shop::Shop(GameTitle& lobby) : lobby_(lobby) {}

void Shop::showShop() {}

void Shop::hideShop() {}

void Shop::showOptions(bool) {}

bool Shop::areOptionsOpen() const {
    return false;
}

void Shop::showAccount(std::string) {}

void Shop::showLoadStatus(std::string) {}

void Shop::showRankings(bool) {}

void Shop::showLeaderboard(int) {}

}  // namespace kestrune::lobby
