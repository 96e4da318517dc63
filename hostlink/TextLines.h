#pragma once
// Parameter lists travel as text: each line followed by CR LF.

#include <string>
#include <string_view>
#include <vector>

// Every line followed by CR LF.
std::string JoinLines(const std::vector<std::string>& Lines);
// Splits at CR LF, a lone LF or a lone CR; a final line break adds no empty line.
std::vector<std::string> SplitLines(std::string_view Text);
