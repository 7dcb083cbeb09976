#pragma once

#include "engine/scene/node.h"

namespace kestrune {

/// One place for a family of pictures, such as the icon of a price. It shows at most one of them.
class OneOf final : public Chained<OneOf> {
public:
    explicit OneOf(std::vector<std::string> pictures) : pictures_(std::move(pictures)) { setCascading(true); }

    /// A number outside the family shows none.
    void choose(int number);
    void chooseNone() { removeChildren(); }

private:
    std::vector<std::string> pictures_;
};

}  // namespace kestrune
