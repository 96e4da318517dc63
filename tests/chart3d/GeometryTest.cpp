/*
 * Checks the integer geometry behind the chart: rotation matrices, the projection to screen
 * points, the fast divider, the clamping of coordinates and the tables of the cube. Matrix entries
 * are cosines and sines times 1000, rounded to integers, so a projection is three products per
 * row, a truncating division and the addition of the centre. Small cases are worked out by hand.
 * The projection and the divider are also compared with plain 64-bit or built-in arithmetic on
 * many values, drawn from generators with fixed seeds so that a failure can be repeated.
 */
#include "chart3d/Rot3DGeometry.h"
#include "common/Exceptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <limits>
#include <optional>
#include <random>
#include <vector>

namespace {

const TRotMatrix Identity{{{1000, 0, 0}, {0, 1000, 0}, {0, 0, 1000}}};

TEST(RotMatrix, ZeroAnglesGiveIdentityAndHandednessSwapsColumns)
{
    EXPECT_EQ(RotMatrixTwoAngles(0, 0, adLeftHanded), Identity);
    EXPECT_EQ(RotMatrixThreeAngles(0, 0, 0, adLeftHanded), Identity);
    // Right-handed axes exchange the first two columns, so X and Y trade places on the screen
    // while the depth row stays the same.
    const TRotMatrix Swapped{{{0, 1000, 0}, {1000, 0, 0}, {0, 0, 1000}}};
    EXPECT_EQ(RotMatrixTwoAngles(0, 0, adRightHanded), Swapped);
    EXPECT_EQ(RotMatrixThreeAngles(0, 0, 0, adRightHanded), Swapped);
}

TEST(RotMatrix, TwoAnglesTurnAboutZThenTiltAboutX)
{
    // A quarter turn about Z maps X to screen y; a tilt of 90 about X sends Y into the depth
    // and Z up the screen (screen y = -z).
    EXPECT_EQ(RotMatrixTwoAngles(0, 90, adLeftHanded),
              (TRotMatrix{{{0, -1000, 0}, {1000, 0, 0}, {0, 0, 1000}}}));
    EXPECT_EQ(RotMatrixTwoAngles(90, 0, adLeftHanded),
              (TRotMatrix{{{1000, 0, 0}, {0, 0, -1000}, {0, 1000, 0}}}));
    // cos 60 = 0.5 exactly in the product 1000 * cos: 500; sin 60 * 1000 = 866.03 -> 866.
    EXPECT_EQ(RotMatrixTwoAngles(0, 60, adLeftHanded),
              (TRotMatrix{{{500, -866, 0}, {866, 500, 0}, {0, 0, 1000}}}));
}

TEST(RotMatrix, ThreeAnglesUseTheYAngle)
{
    // The angles come in the order X, Y, Z. A quarter turn about Y puts Z on screen x and sends X
    // to negative depth. With the Y angle at 0, the two checks below expect the matrix of the
    // two-angle function.
    EXPECT_EQ(RotMatrixThreeAngles(0, 90, 0, adLeftHanded),
              (TRotMatrix{{{0, 0, 1000}, {0, 1000, 0}, {-1000, 0, 0}}}));
    EXPECT_EQ(RotMatrixThreeAngles(90, 0, 0, adLeftHanded),
              RotMatrixTwoAngles(90, 0, adLeftHanded));
    EXPECT_EQ(RotMatrixThreeAngles(0, 0, 60, adLeftHanded),
              RotMatrixTwoAngles(0, 60, adLeftHanded));
}

TEST(RotMatrix, NonFiniteAnglesRaiseOverflow)
{
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    const double Inf = std::numeric_limits<double>::infinity();
    EXPECT_THROW(RotMatrixTwoAngles(NaN, 0, adLeftHanded), EIntOverflow);
    EXPECT_THROW(RotMatrixTwoAngles(0, Inf, adLeftHanded), EIntOverflow);
    EXPECT_THROW(RotMatrixThreeAngles(0, -Inf, 0, adLeftHanded), EIntOverflow);
    // Sine and cosine of any finite angle stay within -1 and 1, so the entries fit however large
    // the angle is.
    EXPECT_NO_THROW(RotMatrixTwoAngles(1e300, -1e300, adLeftHanded)); // huge but finite
}

TEST(Projection, DividesTruncatingTowardZeroAroundTheCentre)
{
    // The arguments are the matrix, the divisor and the centre's x and y.
    const TProjection P{Identity, 3000, 100, 50};
    EXPECT_EQ(P.Project(-5, 5, 9), (TPoint{99, 51})); // -5000 / 3000 -> -1, not -2
    EXPECT_EQ(P.Project(2, -2, 0), (TPoint{100, 50}));
    // The depth is the bare row sum, neither divided nor moved by the centre.
    EXPECT_EQ(P.Depth(0, 0, -7), -7000);
    // With the point (1, 10, 100) each entry shows up as one digit: the first row gives 1 + 20 +
    // 300 = 321. A swapped row or column would be visible at once.
    const TRotMatrix Mixed{{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}};
    const TProjection Q{Mixed, 1, 0, 0};
    EXPECT_EQ(Q.Project(1, 10, 100), (TPoint{321, 654}));
    EXPECT_EQ(Q.Depth(1, 10, 100), 987);
}

TEST(Projection, OverflowRaisesInsteadOfWrapping)
{
    const TProjection P{Identity, 5000, 0, 0};
    // The product 3,000,000 * 1000 already exceeds 2147483647, so it raises, although the quotient
    // 600,000 would fit.
    EXPECT_THROW(P.Project(3'000'000, 0, 0), EIntOverflow);
    EXPECT_THROW(P.Depth(0, 0, -3'000'000), EIntOverflow);
    const TRotMatrix Sum{{{1000, 1000, 0}, {0, 0, 0}, {0, 0, 0}}};
    // Each product, 2,000,000,000, fits; only their sum does not.
    EXPECT_THROW((TProjection{Sum, 1, 0, 0}.Project(2'000'000, 2'000'000, 0)), EIntOverflow);
    // Here the row sum of 1000 is harmless, and adding it to the centre overflows.
    EXPECT_THROW((TProjection{Identity, 1, INT32_MAX, 0}.Project(1, 0, 0)), EIntOverflow);
}

// Projecting step by step in 64 bits: nullopt where a product, a partial sum or the final sum
// leaves the 32-bit range.
std::optional<TPoint> ReferenceProjection(const TRotMatrix& M, std::int32_t Div, TPoint Cent,
                                          std::int64_t X, std::int64_t Y, std::int64_t Z)
{
    // Tests whether a 64-bit value would survive in 32 bits.
    const auto Fits = [](std::int64_t V) { return V >= INT32_MIN && V <= INT32_MAX; };
    std::int64_t Screen[2];
    for (int R = 0; R < 2; ++R) {
        const std::int64_t A = M[R][0] * X, B = M[R][1] * Y, C = M[R][2] * Z;
        // The order matters: the sums are formed only once each product is known to fit, so the
        // 64-bit additions cannot overflow themselves.
        if (!Fits(A) || !Fits(B) || !Fits(C) || !Fits(A + B) || !Fits(A + B + C))
            return std::nullopt;
        // Divides first, truncating toward zero, and adds the centre afterwards; adding it before
        // the division would give other results.
        Screen[R] = (R == 0 ? Cent.X : Cent.Y) + (A + B + C) / Div;
        if (!Fits(Screen[R]))
            return std::nullopt;
    }
    return TPoint{static_cast<int>(Screen[0]), static_cast<int>(Screen[1])};
}

// Points near the range where no step can overflow and beyond it, and at the ends of the int
// range, give the checked result or raise, whatever shortcut the projection takes.
TEST(Projection, AgreesWithStepByStepCheckedArithmetic)
{
    struct TCase {
        TRotMatrix M;
        std::int32_t Div;
        TPoint Cent;
    };
    // An ordinary tilted view, the identity without division, rows whose three products add up,
    // centres at both ends of the int range, and entries at those ends. Only the first two rows
    // matter here, as Project does not use the depth row.
    const TCase Cases[] = {
        {RotMatrixTwoAngles(110, 60, adLeftHanded), 5000, {285, 225}},
        {Identity, 1, {0, 0}},
        {{{{1000, 1000, 1000}, {-1000, -1000, -1000}, {0, 0, 0}}}, 800, {-30000, 30000}},
        {{{{0, 0, 0}, {7, 0, -3}, {0, 0, 0}}}, 3, {INT32_MAX, INT32_MIN}},
        {{{{INT32_MIN, 1, 0}, {0, INT32_MAX, 0}, {0, 0, 0}}}, 40000, {5, -5}},
    };
    std::mt19937 Gen(17);
    for (const TCase& Case : Cases) {
        const TProjection P{Case.M, Case.Div, Case.Cent.X, Case.Cent.Y};
        // The zero must stay first: the choice of Z below uses index 0 to get it.
        std::vector<std::int64_t> Values = {0, 1, -1, INT32_MAX, INT32_MIN, INT32_MIN + 1};
        // Four magnitudes, so that small points as well as overflowing ones occur often enough.
        for (const std::int64_t Scale : {1LL, 1000LL, 1000000LL, 2000000000LL})
            for (int I = 0; I < 40; ++I)
                Values.push_back(std::uniform_int_distribution<std::int64_t>(-Scale, Scale)(Gen));
        // Around the magnitudes where the rows of the first two cases stop fitting.
        for (const std::int64_t Edge : {1239850LL, 1239851LL, 2147483LL, 2147484LL, 715827882LL})
            for (const std::int64_t Sign : {-1, 1})
                for (const std::int64_t Off : {-1, 0, 1})
                    Values.push_back(Sign * (Edge + Off));
        std::uniform_int_distribution<std::size_t> Pick(0, Values.size() - 1);
        for (int I = 0; I < 20000; ++I) {
            // About a third of the points get Z = 0, so sums of only two products are covered as
            // well.
            const std::int64_t X = Values[Pick(Gen)], Y = Values[Pick(Gen)],
                               Z = Values[Pick(Gen) % 3 == 0 ? 0 : Pick(Gen)];
            // Keeps the casts below from changing a value, should a larger scale or edge be added
            // to the lists above.
            if (std::max({X, Y, Z}) > INT32_MAX || std::min({X, Y, Z}) < INT32_MIN)
                continue;
            const auto X32 = static_cast<std::int32_t>(X), Y32 = static_cast<std::int32_t>(Y),
                       Z32 = static_cast<std::int32_t>(Z);
            const std::optional<TPoint> Want =
                ReferenceProjection(Case.M, Case.Div, Case.Cent, X, Y, Z);
            // Where the reference has no result the projection must raise; a wrapped value would
            // be a failure too.
            if (Want)
                ASSERT_EQ(P.Project(X32, Y32, Z32), *Want) << X << " " << Y << " " << Z;
            else
                ASSERT_THROW(P.Project(X32, Y32, Z32), EIntOverflow) << X << " " << Y << " " << Z;
        }
    }
}

TEST(Projection, DividerMatchesTruncatingDivision)
{
    std::mt19937 Gen(3);
    std::uniform_int_distribution<std::int32_t> Any(INT32_MIN, INT32_MAX);
    std::vector<std::int32_t> Divisors = {1,    2,    3,     7,     800,           1231,
                                          4096, 5000, 13333, 40000, INT32_MAX - 1, INT32_MAX};
    for (int I = 0; I < 50; ++I)
        Divisors.push_back(std::uniform_int_distribution<std::int32_t>(1, INT32_MAX)(Gen));
    for (const std::int32_t D : Divisors) {
        const TDivider Div(D);
        std::vector<std::int64_t> Dividends = {0, 1, -1, INT32_MAX, INT32_MIN, INT32_MIN + 1};
        // The quotient changes at multiples of the divisor, so the neighbours are tested as well:
        // for 7 and K = 3, the dividends 20, 21 and 22 must give 2, 3 and 3, and their negatives
        // -2, -3 and -3.
        for (const std::int64_t K : {1, 2, 3, 1000, 99999})
            for (const std::int64_t Off : {-1, 0, 1})
                for (const std::int64_t Sign : {-1, 1})
                    Dividends.push_back(Sign * (K * D + Off));
        for (int I = 0; I < 2000; ++I)
            Dividends.push_back(Any(Gen));
        for (const std::int64_t N : Dividends) {
            // The product is formed in 64 bits and may leave the 32-bit range, as 99999 * 40000
            // does; such dividends are skipped.
            if (N < INT32_MIN || N > INT32_MAX)
                continue;
            const auto N32 = static_cast<std::int32_t>(N);
            ASSERT_EQ(Div.Divide(N32), N32 / D) << N << " / " << D;
        }
    }
    // Zero is refused on construction, before any division is asked for.
    EXPECT_THROW(TDivider(0), EDivByZero);
}

TEST(Projection, ClampCoordsLimitsEachCoordinate)
{
    int X = -40000, Y = 30001;
    ClampCoords(X, Y);
    EXPECT_EQ(X, -30000);
    EXPECT_EQ(Y, 30000);
    X = 123;
    Y = -30000;
    ClampCoords(X, Y);
    EXPECT_EQ(X, 123);
    EXPECT_EQ(Y, -30000);
    for (const int V : {INT_MIN, INT_MIN + 1, -30001, -30000, -29999, 0, 29999, 30000, 30001,
                        INT_MAX - 1, INT_MAX}) {
        // Passes each value once as the first and once as the second argument, beside a small
        // partner that must stay unchanged.
        int A = V, B = 7, C = -7, D = V;
        ClampCoords(A, B);
        ClampCoords(C, D);
        EXPECT_EQ(A, std::clamp(V, -30000, 30000)) << V;
        EXPECT_EQ(D, std::clamp(V, -30000, 30000)) << V;
        EXPECT_EQ(B, 7);
        EXPECT_EQ(C, -7);
    }
}

TEST(Cube, CornersFollowTheirIndexBits)
{
    // The argument is half the edge. A set bit means the positive side, so corner 5, binary 101,
    // is (400, -400, 400).
    const TCubeCorners C = CubeCorners(400);
    EXPECT_EQ(C[0].X, -400);
    EXPECT_EQ(C[7].Z, 400);
    EXPECT_EQ(C[4].X, 400); // bit 2 is X
    EXPECT_EQ(C[4].Y, -400);
    EXPECT_EQ(C[2].Y, 400); // bit 1 is Y
    EXPECT_EQ(C[1].Z, 400); // bit 0 is Z
    for (int I = 0; I < 8; ++I) {
        EXPECT_EQ(C[7 - I].X, -C[I].X);
        EXPECT_EQ(C[7 - I].Y, -C[I].Y);
        EXPECT_EQ(C[7 - I].Z, -C[I].Z);
    }
}

TEST(Cube, TablesAreConsistent)
{
    // Corners joined by an edge differ in one coordinate and therefore in one index bit, as 5 and
    // 4 do.
    for (int C = 0; C < 8; ++C)
        for (const int N : CubeNeighbours[C])
            EXPECT_EQ(std::popcount(unsigned(C ^ N)), 1) << C << " " << N;
    // Each face's four corners share one coordinate; consecutive corners are neighbours.
    for (int F = 0; F < 6; ++F) {
        const int* K = CubeFaces[F];
        // The first term keeps bits set in all four corners, the second those clear in all four.
        // Corners 0, 1, 3 and 2 give 0 for the first, but ~3 & 7 = 4 for the second: they share
        // the negative X side.
        EXPECT_NE((K[0] & K[1] & K[2] & K[3]) | (~(K[0] | K[1] | K[2] | K[3]) & 7), 0) << F;
        // The modulo also compares the last corner with the first, so the four form a closed
        // outline.
        for (int I = 0; I < 4; ++I)
            EXPECT_EQ(std::popcount(unsigned(K[I] ^ K[(I + 1) % 4])), 1) << F;
    }
    // Ties the two tables together: a face listed for a corner must have that corner among its
    // four.
    for (int C = 0; C < 8; ++C)
        for (const int F : CornerFaces[C]) {
            const int* K = CubeFaces[F];
            EXPECT_TRUE(K[0] == C || K[1] == C || K[2] == C || K[3] == C) << C << " " << F;
        }
}

} // namespace
