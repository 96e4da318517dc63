#pragma once
// Where a text stands in the space given to it.

#include <cstdint>

enum TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };
