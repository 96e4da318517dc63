#pragma once
// A translation table's keys or texts as strings, to compare with lists of expected values.

#include <string>
#include <vector>

template <typename TRange> std::vector<std::string> Strings(const TRange& Range)
{
    std::vector<std::string> Result;
    for (const auto Piece : Range)
        Result.emplace_back(Piece);
    return Result;
}
