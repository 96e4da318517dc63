/*
 * Loads a table from a stream in chunks, answers lookups from it and collects the keys it could
 * not find. Translate goes through Entry for the stored text, then fills in placeholders and
 * either records the miss or calls the event. The destructor writes the file if asked to.
 */
#include "localization/Lexicor2000.h"

#include "common/StrUtils.h"
#include "localization/ItlChunkReader.h"

#include <algorithm>
#include <cstdio>

TLexicor2000::TLexicor2000(std::string AppName, TComponent* AOwner)
    : TComponent(AOwner), FAppName(std::move(AppName))
{}

TLexicor2000::~TLexicor2000()
{
    if (!FAutoCreateItlFile)
        return;
    try {
        WriteItlFile();
    } catch (const std::exception& E) {
        if (OnItlWriteError)
            OnItlWriteError(this, E.what());
        else
            std::fprintf(stderr, "%s\n", E.what());
    }
}

void TLexicor2000::LoadFromStream(std::istream& Stream)
{
    // Filled aside and moved into FTable last, so an exception while reading or appending leaves
    // the old entries in place.
    TItlTable Table;
    TItlChunkReader Reader(Stream);
    // Cutting takes at least its terminator from every piece, so this is room enough for every
    // key and text unless AppName makes texts longer.
    const TItlChunkReader::TCount Count = Reader.CountChunks();
    Table.Reserve(Count.Chunks, Count.Bytes - ItlTerminator.size() * Count.Chunks);
    std::string_view Chunk;
    while (Reader.Next(Chunk)) {
        const TItlEntry Entry = CutItlChunk(Chunk, FAppName);
        Table.Append(Entry.Key, Entry.Text);
    }
    Table.ShrinkToFit();
    FTable = std::move(Table);
}

std::string TLexicor2000::Translate(std::string_view Key, const std::vector<std::string>& Params)
{
    const std::optional<std::string> Found = Entry(Key);
    const bool IsKnown = Found.has_value();
    std::string Result = IsKnown ? *Found : std::string(Key);
    // Each round searches the previous round's result, so a first parameter containing "<%2%>" has
    // that replaced by the second.
    for (std::size_t J = 0; J < Params.size(); ++J)
        Result = ReplaceSubstring(Result, "<%" + std::to_string(J + 1) + "%>", Params[J], true);
    if (!IsKnown)
        RecordMissing(Key);
    else if (OnTranslate)
        OnTranslate(this, std::string(Key), Result);
    return Result;
}

std::optional<std::string> TLexicor2000::Entry(std::string_view Key) const
{
    // Find compares exactly and the stored keys are lower case, so the key must be lowered first.
    const std::size_t Found = FTable.Find(AsciiLowerCase(Key));
    if (Found >= FTable.Size())
        return std::nullopt;
    return std::string(FTable.Text(Found));
}

void TLexicor2000::RecordMissing(std::string_view Key)
{
    if (!FAutoCreateItlFile)
        return;
    // The key doubles as its own text, as a starting point for the translator.
    std::string Line = ItlEntryLine(Key, Key);
    const std::string LowerLine = AsciiLowerCase(Line);
    // Letter case is ignored here as in lookups: after "Save" is recorded, a missing "SAVE" adds
    // no second line.
    const bool Known =
        std::any_of(FMissingEntries.begin(), FMissingEntries.end(),
                    [&](const std::string& L) { return AsciiLowerCase(L) == LowerLine; });
    if (!Known)
        FMissingEntries.push_back(std::move(Line));
}

std::string TLexicor2000::ItlFileName() const
{
    return ItlFileNameFor(FExeName);
}
