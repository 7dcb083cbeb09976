#pragma once

namespace kestrune {

/// Trouble with the saved data that the player must hear of.
enum class StoreNotice {
    RestoredFromCopy,    ///< The file was damaged; it is set aside and the last good copy took its place.
    DamagedWithoutCopy,  ///< The file was damaged; it is set aside, and there was no copy to go back to.
    CannotWrite,         ///< The disk is full or the folder is closed to us; play goes on from memory.
};

}  // namespace kestrune
