#pragma once
// Text of the web page: Windows-1252 strings of the core to UTF-8 for the browser, quoted for
// JSON, and broken into lines that fit a width.

#include <string>
#include <string_view>
#include <vector>

class TCanvas;

std::string Utf8Of(std::string_view Cp1252);
// A JSON string literal of the UTF-8 text Utf8, quotes included.
std::string JsonString(std::string_view Utf8);
// Text in lines no wider than Width in the canvas's font, broken at blanks (a word wider than
// Width stands alone) and at line breaks.
std::vector<std::string> WrapText(const TCanvas& Canvas, std::string_view Text, int Width);
