#pragma once
// Text broken into the lines a label or a memo shows.

#include <string>
#include <string_view>
#include <vector>

class TCanvas;

// Text in lines: broken at line breaks (LF, CR LF or a lone CR) and, with Wrap, between words
// where the line would grow wider than Width in the canvas's font (a word wider than Width
// keeps a line of its own).
std::vector<std::string> WrapText(const TCanvas& Canvas, std::string_view Text, int Width,
                                  bool Wrap = true);
