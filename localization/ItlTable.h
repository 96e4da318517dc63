#pragma once
// The entries of a translation table in file order, duplicates kept. A file may hold millions
// of entries (one made of terminators alone holds one for every three bytes), so all keys and
// texts lie one after another in a single buffer and an entry costs two 32-bit offsets beyond
// its own bytes.

#include <cstddef>
#include <cstdint>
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

    // Every key, or every text, in entry order: sized, indexable and walked with for.
    class TColumn {
    public:
        TColumn(const TItlTable& Table, std::size_t Which) : FTable(Table), FWhich(Which) {}
        std::size_t size() const { return FTable.Size(); }
        bool empty() const { return size() == 0; }
        std::string_view operator[](std::size_t I) const { return FTable.Piece(2 * I + FWhich); }

        // Steps over the other column's pieces, which lie in between.
        struct TIterator {
            const TItlTable* Table;
            std::size_t P;
            std::string_view operator*() const { return Table->Piece(P); }
            TIterator& operator++()
            {
                P += 2;
                return *this;
            }
            bool operator==(const TIterator&) const = default;
        };
        TIterator begin() const { return {&FTable, FWhich}; }
        TIterator end() const { return {&FTable, 2 * size() + FWhich}; }

    private:
        const TItlTable& FTable;
        std::size_t FWhich;
    };
    TColumn Keys() const { return {*this, 0}; }
    TColumn Texts() const { return {*this, 1}; }

private:
    std::string_view Piece(std::size_t P) const
    {
        const std::size_t Begin = P == 0 ? 0 : FEnds[P - 1];
        return std::string_view(FBytes).substr(Begin, FEnds[P] - Begin);
    }

    std::string FBytes;
    // Where each key and each text ends in FBytes: key 0, text 0, key 1, text 1, ...
    std::vector<std::uint32_t> FEnds;
};
