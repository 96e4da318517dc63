// Reading Value from a 20-character number text and writing it back, against the floor of
// the C library doing the same: strtod of the text and snprintf of the number in the same
// notation. The model must stay within three times the floor.

#include "numio/NumberText.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct TCase {
    TInFormat Format;
    const char* Text; // 20 characters
    const char* PrintfFormat;
};

// itExp with 14 significant digits writes D + 6 = 20 characters; itFloat is given 20.
constexpr TCase ExpCase{itExp, " 1.2345678901234E+03", "%.13E"};
constexpr TCase FloatCase{itFloat, "12345678.90123456789", "%.11f"};

TNumberText ModelFor(const TCase& C)
{
    TNumberText M;
    M.SetInputFormat(C.Format);
    M.SetSignificantDigits(14);
    M.SetFixPointDecPlaces(11);
    if (!M.SetText(C.Text))
        std::abort();
    return M;
}

void Model(benchmark::State& State, const TCase& C)
{
    TNumberText M = ModelFor(C);
    for (auto _ : State) {
        M.SetValue(M.Value());
        benchmark::DoNotOptimize(M.Text().data());
    }
    if (M.Text().size() != 20)
        State.SkipWithError("the text did not keep its 20 characters");
}

void Floor(benchmark::State& State, const TCase& C)
{
    std::string Text = C.Text;
    char Buf[64];
    for (auto _ : State) {
        const double V = std::strtod(Text.c_str(), nullptr);
        const int N = std::snprintf(Buf, sizeof Buf, C.PrintfFormat, V);
        Text.assign(Buf, static_cast<std::size_t>(N));
        benchmark::DoNotOptimize(Text.data());
    }
}

BENCHMARK_CAPTURE(Model, ExpReadWrite, ExpCase);
BENCHMARK_CAPTURE(Floor, ExpStrtodSnprintf, ExpCase);
BENCHMARK_CAPTURE(Model, FloatReadWrite, FloatCase);
BENCHMARK_CAPTURE(Floor, FloatStrtodSnprintf, FloatCase);

} // namespace

BENCHMARK_MAIN();
