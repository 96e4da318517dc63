/*
 * Maps a key code to the character it types, using fixed tables.
 */
#include "numio/VirtualKeys.h"

char CharOfVirtualKey(int Key, bool Shift)
{
    if (Key >= '0' && Key <= '9') {
        // '5' with Shift picks index 1, '%'. Shift leaves the other digits as they are.
        if (Shift && Key >= '4' && Key <= '6')
            return "$%&"[Key - '4'];
        return static_cast<char>(Key);
    }
    // Letters beyond F fall through to '\0'.
    if (Key >= 'A' && Key <= 'F')
        return static_cast<char>(Key);
    if (Key >= vk::Numpad0 && Key <= vk::Numpad0 + 9)
        return static_cast<char>('0' + Key - vk::Numpad0);
    switch (Key) {
    case vk::Add:
    case vk::OemPlus:
        return '+';
    case vk::Subtract:
    case vk::OemMinus:
        return '-';
    case vk::Decimal:
    case vk::OemComma:
        return ',';
    case vk::OemPeriod:
        return '.';
    default:
        return '\0';
    }
}
