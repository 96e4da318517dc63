#pragma once
// The display list: the recorded commands scaled into integer model coordinates once, so that
// every repaint needs only integer multiply-adds, and the palette the entries index.

#include "chart3d/Rot3DTypes.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// Entry kinds in bits 5..7 of a display code; bits 0..4 are the palette index.
enum : std::uint8_t { dcMove = 0x20, dcLine = 0x40, dcMark = 0x60, dcKindMask = 0xE0 };
constexpr std::uint8_t dcPaletteMask = 0x1F;

// 16 fixed colours, then 16 slots refilled by each build with the further colours in use.
using TRot3DPalette = std::array<TColor, 32>;
TRot3DPalette InitialPalette();

// Parallel arrays indexed 0..FDispLen-1. They always hold at least one element, so the
// renderer may read the colour of entry 0 even when the list is empty.
struct TRot3DDisplayList {
    std::vector<std::uint8_t> FDispCode{0};
    std::vector<std::uint8_t> FDispMark{0};
    std::vector<std::uint8_t> FDispWidth{0};
    std::vector<std::int32_t> FDispX{0};
    std::vector<std::int32_t> FDispY{0};
    std::vector<std::int32_t> FDispZ{0};
    int FDispLen = 0;
};

// What a build reads and writes besides the list: the origin and the scale factors are
// replaced by the ones used.
struct TRot3DScaling {
    double OriginX = 0;
    double OriginY = 0;
    double OriginZ = 0;
    bool AutoOrigin = true;
    bool AutoScale = true;
    bool IsoMetric = false;
    double ScaleX = 1.0;
    double ScaleY = 1.0;
    double ScaleZ = 1.0;
};

// Scales Items (not empty) into List, updating Scaling and the free slots of Palette. Raises
// EIntOverflow when a model coordinate is not a finite 32-bit value (NaN or infinite world
// coordinates or scale factors among them) and std::bad_alloc when List cannot be sized; the
// caller commits the outputs only on success.
void ScaleIntoDisplayList(std::span<const TRot3DItem> Items, TRot3DScaling& Scaling,
                          TRot3DPalette& Palette, TRot3DDisplayList& List);
