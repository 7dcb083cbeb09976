#pragma once

#include "bake/art/value.h"

namespace kestrune::bake {

/// Calls one of the functions that expressions offer.
Value callFunction(std::string_view name, const std::vector<Value>& arguments);

}  // namespace kestrune::bake
