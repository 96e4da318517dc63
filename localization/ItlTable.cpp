/*
 * Keys and texts go into one byte buffer, each followed by its end offset, which is how lookups
 * cut the pieces out again.
 */
#include "localization/ItlTable.h"

#include "common/Exceptions.h"

#include <algorithm>
#include <limits>

std::size_t TItlTable::Find(std::string_view Key) const
{
    for (std::size_t I = 0; I < Size(); ++I)
        if (this->Key(I) == Key)
            return I;
    return Size();
}

void TItlTable::Reserve(std::size_t Count, std::size_t Bytes)
{
    // Each entry pushes two offsets, one for its key and one for its text.
    FEnds.reserve(2 * Count);
    FBytes.reserve(std::min<std::size_t>(Bytes, std::numeric_limits<std::uint32_t>::max()));
}

void TItlTable::Append(std::string_view Key, std::string_view Text)
{
    // Checked before either append, so a refused entry leaves the table unchanged.
    if (Key.size() + Text.size() > std::numeric_limits<std::uint32_t>::max() - FBytes.size())
        throw Exception("The translation table cannot hold more than 4 GiB of text");
    FBytes.append(Key);
    FEnds.push_back(static_cast<std::uint32_t>(FBytes.size()));
    FBytes.append(Text);
    FEnds.push_back(static_cast<std::uint32_t>(FBytes.size()));
}

void TItlTable::ShrinkToFit()
{
    FBytes.shrink_to_fit();
    FEnds.shrink_to_fit();
}
