#pragma once

#include "app/ui/widgets.h"

namespace kestrune::lobby {

enum class ShopPage { Exchange, Goods };

/// The shop's two tabs and their lists.
class ShopPanel {
public:
    ShopPanel(Ui ui, int accountLevel);

    void showPage(ShopPage page);

    Layer& shopLayer;

private:
    TabBar shopTabButton;
    ScrollView* exchangeScrollView;
    ScrollView* goodsScrollView;
};

}  // namespace kestrune::lobby
