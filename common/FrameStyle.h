#pragma once
// Frame styles and colour schemes of the suite's controls.

#include <cstdint>

enum TFrameStyle : std::uint8_t { fsNone, fsSimple, fsLowered, fsRaised, fsEmbossed, fsEngraved };

// csBWG: gray $808080 shadow and white highlight; csSystem: the system's button shadow and
// button highlight colours.
enum TColorScheme : std::uint8_t { csBWG, csSystem };
