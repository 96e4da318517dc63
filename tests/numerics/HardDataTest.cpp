// Data that defeats naive formulas: cancellation far from zero, magnitudes whose products over-
// or underflow, constant columns, and values that are not numbers. The answers are worked out
// independently, in extended precision.

#include "common/Progress.h"
#include "numerics/ZYL_math2.h"
#include "tests/numerics/Eigen3.h"
#include "tests/numerics/TestData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Three correlated variables, Offset + Scale * noise; the correlation of the first two is
// about -0.57.
void FillCorrelated(TMatrix& M, double Scale, double Offset, int Rows = 200)
{
    TTestRandom Rnd(21);
    M.Resize(3, Rows);
    for (int R = 1; R <= Rows; ++R) {
        const double U = 2 * Rnd.Next() - 1, V = 2 * Rnd.Next() - 1, W = 2 * Rnd.Next() - 1;
        M.SetElem(1, R, Offset + Scale * U);
        M.SetElem(2, R, Offset + Scale * (V - 0.7 * U));
        M.SetElem(3, R, Offset + Scale * (W + U + V));
    }
}

// Pearson's correlation of columns B and J over all rows, from the centred values in long
// double, whose range holds every product here and whose sums of the offset data are exact.
double Correlation(const TMatrix& M, int B, int J)
{
    const int N = M.NrOfRows();
    long double MeanB = 0, MeanJ = 0;
    for (int R = 1; R <= N; ++R) {
        MeanB += M.Elem(B, R);
        MeanJ += M.Elem(J, R);
    }
    MeanB /= N;
    MeanJ /= N;
    long double SBJ = 0, SBB = 0, SJJ = 0;
    for (int R = 1; R <= N; ++R) {
        const long double XB = M.Elem(B, R) - MeanB, XJ = M.Elem(J, R) - MeanJ;
        SBJ += XB * XJ;
        SBB += XB * XB;
        SJJ += XJ * XJ;
    }
    return static_cast<double>(SBJ / std::sqrt(SBB * SJJ));
}

void ExpectRelative(double Got, double Want)
{
    EXPECT_NEAR(Got, Want, 1e-9 * std::fabs(Want));
}

TMatrix& Dest3(bool Listened)
{
    static TMatrix M;
    M.Resize(3, 3);
    M.SetOnChange(Listened ? TNotifyEvent([](TObject*) {}) : TNotifyEvent());
    return M;
}

} // namespace

// Far from zero (offset 1e9) the variance in one pass cancels to 0; near 1e150 and 1e-150 the
// product of two variances over- or underflows. Both paths, against the independent answer.
TEST(HardData, CorrelationsHoldFarFromZeroAndAtExtremeMagnitudes)
{
    struct TCase {
        const char* Name;
        double Scale, Offset;
    } Cases[] = {
        {"unit noise", 1, 0},
        {"offset 1e9", 1, 1e9},
        {"magnitude 1e150", 1e150, 0},
        {"magnitude 1e-150", 1e-150, 0},
        {"1e-150 noise on 1e-149", 1e-150, 1e-149},
    };
    for (const TCase& C : Cases) {
        TMatrix Data;
        FillCorrelated(Data, C.Scale, C.Offset);
        double Want[3][3];
        for (int B = 0; B < 3; ++B)
            for (int J = 0; J < 3; ++J)
                Want[B][J] = B == J ? 1.0 : Correlation(Data, B + 1, J + 1);
        ASSERT_LT(Want[1][0], -0.5) << C.Name; // a correlation worth getting right
        for (const int Mode : {2, 3})
            for (const bool Listened : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << C.Name << " mode " << Mode << " listened " << Listened);
                TMatrix& Dest = Dest3(Listened);
                ASSERT_TRUE(CalcCovar(Data, Dest, 1, 3, 1, 200, Mode));
                for (int B = 0; B < 3; ++B)
                    for (int J = 0; J < 3; ++J)
                        ExpectRelative(Dest.Elem(J + 1, B + 1),
                                       Mode == 2 ? Want[B][J] : Want[B][J] * Want[B][J]);
            }

        // The principal components of the correlations match an independent solver.
        ASSERT_TRUE(CalcPrincComp(Data, 1, 3, 1, 200, 2, false)) << C.Name;
        const TEigen3 E = SolveSymmetric3(Want);
        for (int K = 1; K <= 3; ++K) {
            ExpectRelative(EigResult(K, 0), E.Values[K - 1]);
            double Along = 0;
            for (int R = 1; R <= 3; ++R)
                Along += EigResult(K, R) * E.Vectors[K - 1][R - 1];
            EXPECT_NEAR(std::fabs(Along), 1, 1e-9) << C.Name << " vector " << K;
        }
    }
}

// A constant column has variance 0 exactly, whatever its value and the number of rows, so its
// correlations are 0 and its Mode 2 diagonal 1.0 (Mode 3: 0, as 0 squared).
TEST(HardData, ConstantColumnCorrelatesWithNothing)
{
    for (const double Value : {5.0, 0.1, 0.2, 0.3, 1.0 / 3, -2.5e-7, 1e9 + 0.1, 3e149, 7e-151})
        for (const int Rows : {2, 7, 200, 1000})
            for (const int Mode : {2, 3})
                for (const bool Listened : {false, true}) {
                    SCOPED_TRACE(testing::Message() << Value << " rows " << Rows << " mode " << Mode
                                                    << " listened " << Listened);
                    TMatrix Data;
                    FillCorrelated(Data, 1, 0, Rows);
                    for (int R = 1; R <= Rows; ++R)
                        Data.SetElem(2, R, Value);
                    TMatrix& Dest = Dest3(Listened);
                    ASSERT_TRUE(CalcCovar(Data, Dest, 1, 3, 1, Rows, Mode));
                    const double Diagonal = Mode == 2 ? 1.0 : 0.0;
                    EXPECT_EQ(Dest.Elem(2, 2), Diagonal);
                    for (const int Other : {1, 3}) {
                        EXPECT_EQ(Dest.Elem(2, Other), 0.0);
                        EXPECT_EQ(Dest.Elem(Other, 2), 0.0);
                    }
                }

    // Three constant columns: the identity, so equal fractions and the Cartesian axes.
    TMatrix Data;
    Data.Resize(3, 200);
    for (int R = 1; R <= 200; ++R)
        for (int C = 1; C <= 3; ++C)
            Data.SetElem(C, R, 0.1 * C);
    ASSERT_TRUE(CalcPrincCompNorm(Data, 1, 3, 1, 200, 2));
    for (int K = 1; K <= 3; ++K) {
        EXPECT_EQ(EigResult(K, 0), 1.0 / 3);
        for (int R = 1; R <= 3; ++R)
            EXPECT_EQ(EigResult(K, R), K == R ? 1.0 : 0.0);
    }
}

// NaN, an infinity, or a value whose square overflows, anywhere in the block, in every mode that
// reads the data: CalcCovar fails, and CalcPrincComp fails before the decomposition, so the
// previous results stay.
TEST(HardData, ValuesThatAreNotNumbersMakeTheComputationFail)
{
    TMatrix Good;
    FillCrescent(Good);
    struct TPlace {
        int Col, Row;
    };
    for (const double Bad : {NaN, Inf, -Inf, 1e300})
        for (const TPlace Place : {TPlace{1, 1}, TPlace{2, 1}, TPlace{3, 200}})
            for (const int Mode : {0, 1, 2, 3, 4})
                for (const bool Listened : {false, true}) {
                    SCOPED_TRACE(testing::Message()
                                 << Bad << " at " << Place.Col << "," << Place.Row << " mode "
                                 << Mode << " listened " << Listened);
                    ASSERT_TRUE(CalcPrincCompNorm(Good, 1, 3, 1, 200, 1));
                    const double Before = EigResult(1, 0);
                    TMatrix Data;
                    FillCrescent(Data);
                    Data.SetElem(Place.Col, Place.Row, Bad);
                    EXPECT_FALSE(CalcCovar(Data, Dest3(Listened), 1, 3, 1, 200, Mode));
                    if (Listened)
                        ProgressHook = [](int) {};
                    EXPECT_FALSE(CalcPrincCompNorm(Data, 1, 3, 1, 200, Mode));
                    ProgressHook = nullptr;
                    EXPECT_EQ(EigResult(1, 0), Before);
                }

    // A single variable with a single NaN.
    TMatrix One;
    One.Resize(1, 10);
    One.SetElem(1, 4, NaN);
    for (const int Mode : {0, 1, 2, 3, 4})
        EXPECT_FALSE(CalcPrincComp(One, 1, 1, 1, 10, Mode, false)) << Mode;
}

// NaN or an infinity in the matrix, or eigenvalues beyond the range of Double: False, and the
// results hold what the iteration left.
TEST(HardData, DecompositionWithoutFiniteResultsFails)
{
    struct TCase {
        const char* Name;
        std::vector<std::vector<double>> A;
    } Cases[] = {
        {"NaN on the diagonal", {{NaN, 1}, {1, 2}}},
        {"infinity on the diagonal", {{1, 1}, {1, Inf}}},
        {"infinity on an unrotated diagonal", {{-Inf, 0}, {0, 2}}},
        {"NaN above the diagonal", {{1, NaN}, {NaN, 2}}},
        {"infinity above the diagonal", {{1, -Inf}, {-Inf, 2}}},
        {"eigenvalue overflows", {{1e308, 1e308}, {1e308, 1e308}}},
    };
    for (const TCase& C : Cases)
        for (const bool Hooked : {false, true}) {
            SCOPED_TRACE(testing::Message() << C.Name << " hooked " << Hooked);
            TMatrix Three;
            SetSquare(Three, {{2, 0, 0}, {0, 3, 0}, {0, 0, 4}});
            ASSERT_TRUE(CalcEigVec(Three));
            TMatrix A;
            SetSquare(A, C.A);
            if (Hooked)
                ProgressHook = [](int) {};
            EXPECT_FALSE(CalcEigVec(A));
            ProgressHook = nullptr;
            EXPECT_EQ(EigenWidth(), 2);
        }
}
