// The number texts of the numeric input control on arbitrary bytes: grammar check, storing,
// reading the value in every format, and the low-level readers.
//
// Input: byte 0 selects the format (bits 0-2), the separator (bits 3-4), whether an exponent
// is allowed (bit 5) and the system separator (bit 6); byte 1 the start position for the
// decimal reader; the rest is the text.

#include "numio/NumberParse.h"
#include "numio/NumberText.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    if (Size < 2)
        return 0;
    const std::uint8_t Options = Data[0];
    const std::string Text(reinterpret_cast<const char*>(Data + 2), Size - 2);
    SetSystemDecimalSeparator(Options & 0x40 ? ',' : '.');

    TNumberText Number;
    Number.SetInputFormat(static_cast<TInFormat>(Options & 7));
    Number.SetDecPlaceSep(static_cast<TDecPSep>((Options >> 3) & 3));
    const bool Valid = Number.IsValidText(Text);
    if (Number.SetText(Text) != (Valid || Text.empty()))
        std::abort();
    const double Value = Number.Value();
    if (std::fabs(Value) > MaxNumIOMagnitude)
        std::abort();
    Number.SetValue(Value);
    Number.SetEditedText(Text); // what the keyboard may leave behind
    (void)Number.Value();

    const bool ExpAllowed = Options & 0x20;
    int P = 1 + Data[1] % (static_cast<int>(Text.size()) + 1);
    const int Start = P;
    const double Parsed = ParseFloatText(Text, P, ExpAllowed, Number.SepMode());
    if (std::fabs(Parsed) > MaxNumIOMagnitude || P < Start || P > static_cast<int>(Text.size()) + 1)
        std::abort();
    for (auto* Read : {&ReadHex, &ReadOct, &ReadBin}) {
        int Q = 1;
        (void)Read(Text, Q);
    }
    (void)ReadIntText(Text);
    return 0;
}
