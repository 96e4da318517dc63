#include "common/Progress.h"
#include "numerics/ZYL_math2.h"
#include "tests/numerics/TestData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The association matrix written out step by step through the bounds-tolerant accessor, with
// no attempt at speed: the reference the library must match bit for bit. The correlation modes
// take their means from the first value and their variances from a second pass, and divide each
// pair's sum by D.
std::vector<double> LiteralCovar(const TMatrix& Data, int LoCol, int HiCol, int LoRow, int HiRow,
                                 int Mode)
{
    const int NV = HiCol - LoCol + 1;
    const double N = HiRow - LoRow + 1;
    const bool Correlation = Mode == 2 || Mode == 3;
    std::vector<double> Sum(NV + 1, 0.0), Shift(NV + 1, 0.0), Mean(NV + 1), Var(NV + 1, 0.0);
    if (Mode > 0) {
        for (int K = 1; K <= NV && Correlation; ++K)
            Shift[K] = Data.Elem(LoCol + K - 1, LoRow);
        for (int R = LoRow; R <= HiRow; ++R)
            for (int C = LoCol; C <= HiCol; ++C)
                Sum[C - LoCol + 1] += Data.Elem(C, R) - Shift[C - LoCol + 1];
        for (int K = 1; K <= NV; ++K)
            Mean[K] = Shift[K] + Sum[K] / N;
    }
    if (Correlation) {
        for (int R = LoRow; R <= HiRow; ++R)
            for (int C = LoCol; C <= HiCol; ++C) {
                const double X = Data.Elem(C, R) - Mean[C - LoCol + 1];
                Var[C - LoCol + 1] += X * X;
            }
        for (int K = 1; K <= NV; ++K)
            Var[K] /= N - 1;
    }
    std::vector<double> Out(NV * NV);
    for (int B = 1; B <= NV; ++B)
        for (int J = 1; J <= B; ++J) {
            double D = std::sqrt(Var[J]) * std::sqrt(Var[B]);
            if (D == 0)
                D = 1e-38;
            double S = 0;
            for (int R = LoRow; R <= HiRow; ++R) {
                const double XB = Data.Elem(LoCol + B - 1, R);
                const double XJ = Data.Elem(LoCol + J - 1, R);
                switch (Mode) {
                case 0:
                    S += XB * XJ;
                    break;
                case 1:
                case 2:
                case 3:
                    S += (XB - Mean[B]) * (XJ - Mean[J]);
                    break;
                case 4:
                    S += (XB - XJ) * (XB - XJ);
                    break;
                default:
                    break;
                }
            }
            double V = (Correlation ? S / D : S) / (N - 1);
            if (Mode == 3)
                V = V * V;
            Out[(B - 1) * NV + J - 1] = Out[(J - 1) * NV + B - 1] = V;
            if (B == J && Mode == 2)
                Out[(B - 1) * NV + B - 1] = 1.0;
        }
    return Out;
}

std::vector<double> Entries(const TMatrix& M, int NV)
{
    std::vector<double> Out;
    for (int B = 1; B <= NV; ++B)
        for (int J = 1; J <= NV; ++J)
            Out.push_back(M.Elem(J, B));
    return Out;
}

// Two variables over four observations, small enough to work out by hand:
// means 2.5 and 5, variances 5/3 and 26/3, centred cross sum 11.
TMatrix& HandData()
{
    static TMatrix M;
    M.Resize(2, 4);
    const double X[] = {1, 2, 3, 4}, Y[] = {2, 4, 5, 9};
    for (int R = 1; R <= 4; ++R) {
        M.SetElem(1, R, X[R - 1]);
        M.SetElem(2, R, Y[R - 1]);
    }
    return M;
}

struct TModeCase {
    const char* Name;
    int Mode;
    double E11, E21, E22;
};

} // namespace

TEST(CalcCovar, AssociationModes)
{
    const double R = 11 / std::sqrt(130.0);
    const TModeCase Cases[] = {
        {"cross products", 0, 30.0 / 3, 61.0 / 3, 126.0 / 3},
        {"covariance", 1, 5.0 / 3, 11.0 / 3, 26.0 / 3},
        {"correlation", 2, 1, R, 1},
        {"squared correlation", 3, 1, R * R, 1},
        {"squared differences", 4, 0, 34.0 / 3, 0},
        {"unknown mode 7", 7, 0, 0, 0},
        {"unknown mode -1", -1, 0, 0, 0},
    };
    const TMatrix& Data = HandData();
    for (const TModeCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        TMatrix Dest;
        Dest.Resize(2, 2);
        ASSERT_TRUE(CalcCovar(Data, Dest, 1, 2, 1, 4, C.Mode));
        EXPECT_NEAR(Dest.Elem(1, 1), C.E11, 1e-12);
        EXPECT_NEAR(Dest.Elem(2, 1), C.E21, 1e-12);
        EXPECT_EQ(Dest.Elem(1, 2), Dest.Elem(2, 1));
        EXPECT_NEAR(Dest.Elem(2, 2), C.E22, 1e-12);
        if (C.Mode == 2) {
            EXPECT_EQ(Dest.Elem(1, 1), 1.0);
        }
    }
}

TEST(CalcCovar, CorrelationWithConstantColumnUsesTinyDivisor)
{
    TMatrix Data;
    FillRandom(Data, 2, 6, 3);
    for (int R = 1; R <= 6; ++R)
        Data.SetElem(2, R, 5);
    TMatrix Dest;
    Dest.Resize(2, 2);
    ASSERT_TRUE(CalcCovar(Data, Dest, 1, 2, 1, 6, 2));
    EXPECT_EQ(Dest.Elem(2, 1), 0.0);
    EXPECT_EQ(Dest.Elem(1, 2), 0.0);
    EXPECT_EQ(Dest.Elem(2, 2), 1.0);
}

// Large blocks go through the fast kernels; a hook, an event on Dest or a block reaching outside
// the matrix send the computation through Elem. All must give the literal bits.
TEST(CalcCovar, MatchesLiteralComputationBitForBit)
{
    TMatrix Data;
    FillRandom(Data, 13, 3000, 11, 50);
    struct TBlock {
        int LoCol, HiCol, LoRow, HiRow;
    };
    const TBlock Blocks[] = {{1, 13, 1, 3000}, {2, 4, 7, 2100}, {3, 4, 1, 3000},
                             {6, 9, 10, 2999}, {5, 5, 1, 2},    {0, 3, -2, 40}};
    for (const int Mode : {0, 1, 2, 3, 4, 9})
        for (const TBlock& B : Blocks)
            for (const bool Listened : {false, true}) {
                SCOPED_TRACE(testing::Message() << "mode " << Mode << " cols " << B.LoCol << ".."
                                                << B.HiCol << " listened " << Listened);
                const int NV = B.HiCol - B.LoCol + 1;
                TMatrix Dest;
                Dest.Resize(NV, NV);
                if (Listened)
                    Dest.SetOnChange([](TObject*) {});
                ASSERT_TRUE(CalcCovar(Data, Dest, B.LoCol, B.HiCol, B.LoRow, B.HiRow, Mode));
                const std::vector<double> Want =
                    LiteralCovar(Data, B.LoCol, B.HiCol, B.LoRow, B.HiRow, Mode);
                EXPECT_EQ(Entries(Dest, NV), Want);
            }
}

TEST(CalcCovar, RefusesWithoutWritingWhenDestTooSmallOrFewerThanTwoRows)
{
    const TMatrix& Data = HandData();
    struct TCase {
        const char* Name;
        int DestCols, DestRows, LoRow, HiRow;
    } Cases[] = {
        {"dest too narrow", 1, 2, 1, 4},
        {"dest too short", 2, 1, 1, 4},
        {"one observation", 2, 2, 3, 3},
        {"no observation", 2, 2, 4, 3},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        TMatrix Dest;
        Dest.Resize(C.DestCols, C.DestRows);
        Dest.SetElem(1, 1, -1);
        int Events = 0;
        Dest.SetOnChange([&](TObject*) { ++Events; });
        EXPECT_FALSE(CalcCovar(Data, Dest, 1, 2, C.LoRow, C.HiRow, 1));
        EXPECT_EQ(Events, 0);
        EXPECT_EQ(Dest.Elem(1, 1), -1.0);
    }
}

TEST(CalcCovar, ProgressStepsAndAbortFromTheHook)
{
    TMatrix Data;
    FillRandom(Data, 3, 10, 5);
    TMatrix Dest;
    Dest.Resize(3, 3);
    std::vector<int> Seen;
    ProgressHook = [&](int Count) { Seen.push_back(Count); };
    const int Start = ProgressCount;
    ProcessAborted = true; // cleared at the start, so it has no effect
    EXPECT_TRUE(CalcCovar(Data, Dest, 1, 3, 1, 10, 1));
    EXPECT_EQ(ProgressCount - Start, 10 + 3); // one per row, then one per variable
    EXPECT_EQ(static_cast<int>(Seen.size()), 13);

    // Aborting at the first variable's step: its entries are written, the next ones are not.
    TMatrix Fresh;
    Fresh.Resize(3, 3);
    int Steps = 0;
    ProgressHook = [&](int) { ProcessAborted = ++Steps == 11; };
    EXPECT_FALSE(CalcCovar(Data, Fresh, 1, 3, 1, 10, 1));
    ProgressHook = nullptr;
    EXPECT_NE(Fresh.Elem(1, 1), 0.0);
    EXPECT_EQ(Fresh.Elem(2, 1), 0.0);

    // Without a hook the steps are only counted, but the count is the same.
    const int Before = ProgressCount;
    EXPECT_TRUE(CalcCovar(Data, Dest, 1, 3, 1, 10, 1));
    EXPECT_EQ(ProgressCount - Before, 13);
}
