#pragma once
// The virtual key codes the control understands and the characters its keys type. Keys are
// read by code, so letters are always upper case and the punctuation keys give fixed
// characters whatever the keyboard layout.

namespace vk {
constexpr int Back = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Shift = 16;
constexpr int Control = 17;
constexpr int Escape = 27;
constexpr int End = 35;
constexpr int Home = 36;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Delete = 46;
constexpr int Numpad0 = 96;
constexpr int Add = 107;
constexpr int Subtract = 109;
constexpr int Decimal = 110;
constexpr int OemPlus = 187;
constexpr int OemComma = 188;
constexpr int OemMinus = 189;
constexpr int OemPeriod = 190;
} // namespace vk

// The character Key types, or '\0' when it types none. With Shift, '4', '5' and '6' give the
// prefixes '$', '%' and '&'.
char CharOfVirtualKey(int Key, bool Shift);
