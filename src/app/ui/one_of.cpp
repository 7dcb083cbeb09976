/*
 * Swaps pictures by removing the old sprite before adding the new one.
 */
#include "app/ui/one_of.h"

#include "engine/nodes/sprite.h"

namespace kestrune {

void OneOf::choose(int number) {
    chooseNone();
    if (number >= 0 && number < std::ssize(pictures_)) add<Sprite>(0, pictures_[number]);
}

}  // namespace kestrune
