#pragma once
// The number model of the numeric input control. The text is the only stored form of the
// number: Value is read from it in the current format and writing Value rewrites it.

#include "numio/NumberTypes.h"

#include <string>
#include <string_view>

class TNumberText {
public:
    const std::string& Text() const { return FText; }
    // Stores S when it is empty or passes IsValidText; returns whether it did.
    bool SetText(std::string_view S);

    // Text read per InputFormat; 0 for what cannot be read. Never raises.
    // Stores S as it is: the keyboard edits freely and then validates, restoring what it
    // refuses, and lets the partial texts "", "-" and "+" stand.
    void SetEditedText(std::string S) { FText = std::move(S); }

    double Value() const;
    // Text formatted per InputFormat, always with '.'; no range check.
    void SetValue(double V);

    TInFormat InputFormat() const { return FInputFormat; }
    // Keeps the number: it is read in the old format and written back in the new one.
    void SetInputFormat(TInFormat Format);

    int FixPointDecPlaces() const { return FFixPointDecPlaces; }
    int SignificantDigits() const { return FSignificantDigits; }
    // Equal values and values <= 0 are ignored (false); above 15 is 15; the text is reformatted.
    bool SetFixPointDecPlaces(int N);
    bool SetSignificantDigits(int N);

    TDecPSep DecPlaceSep() const { return FDecPlaceSep; }
    // Rewrites the separators of the text into the new mode's character (dsBoth keeps them).
    void SetDecPlaceSep(TDecPSep Sep);
    TSepMode SepMode() const { return SepModeOf(FDecPlaceSep); }

    double RangeLow() const { return FRangeLow; }
    double RangeHigh() const { return FRangeHigh; }
    // Each end pulls the other along so that RangeLow <= RangeHigh; the text is not touched.
    void SetRangeLow(double V);
    void SetRangeHigh(double V);
    // Both ends belong to the range; NaN lies outside it.
    bool IsOutOfRange(double V) const { return !(V >= FRangeLow) || V > FRangeHigh; }

    // The grammar check of the current format and separator mode.
    bool IsValidText(std::string_view S) const;

private:
    std::string FText;
    TInFormat FInputFormat = itFloat;
    int FFixPointDecPlaces = 2;
    int FSignificantDigits = 6;
    TDecPSep FDecPlaceSep = dsBoth;
    double FRangeLow = 0;
    double FRangeHigh = 1000;
};
