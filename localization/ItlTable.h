#pragma once
// The entries of a translation table in file order, duplicates kept. A file may hold millions
// of entries (one made of terminators alone holds one for every three bytes), so all keys and
// texts lie one after another in a single buffer and an entry costs two 32-bit offsets beyond
// its own bytes.

#include <cstddef>
#include <cstdint>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

class TItlTable {
public:
    std::size_t Size() const { return FEnds.size() / 2; }
    std::string_view Key(std::size_t I) const { return Piece(2 * I); }
    std::string_view Text(std::size_t I) const { return Piece(2 * I + 1); }

    // The first entry whose key equals Key exactly, or Size() when there is none.
    std::size_t Find(std::string_view Key) const;

    // Room for Count entries of Bytes together, so a table of known size grows no further.
    void Reserve(std::size_t Count, std::size_t Bytes);
    // Raises Exception when the buffer would pass 4 GiB, which the offsets cannot reach.
    void Append(std::string_view Key, std::string_view Text);
    // Gives back the room that growing left unused.
    void ShrinkToFit();

    // Every key, or every text, as a random-access range of views into the table.
    auto Keys() const
    {
        return Indices() | std::views::transform([this](auto I) { return Key(I); });
    }
    auto Texts() const
    {
        return Indices() | std::views::transform([this](auto I) { return Text(I); });
    }

private:
    std::ranges::iota_view<std::size_t, std::size_t> Indices() const { return {0, Size()}; }
    std::string_view Piece(std::size_t P) const
    {
        const std::size_t Begin = P == 0 ? 0 : FEnds[P - 1];
        return std::string_view(FBytes).substr(Begin, FEnds[P] - Begin);
    }

    std::string FBytes;
    // Where each key and each text ends in FBytes: key 0, text 0, key 1, text 1, ...
    std::vector<std::uint32_t> FEnds;
};
