#include "common/Progress.h"
#include "numerics/ZYL_math2.h"
#include "tests/numerics/Eigen3.h"
#include "tests/numerics/TestData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const std::vector<std::vector<double>> Sample4 = {
    {4, 1, -2, 2}, {1, 2, 0, 1}, {-2, 0, 3, -2}, {2, 1, -2, -1}};

double Dot(int K, int L)
{
    double S = 0;
    for (int R = 1; R <= EigenWidth(); ++R)
        S += EigResult(K, R) * EigResult(L, R);
    return S;
}

} // namespace

TEST(CalcEigVec, DiagonalMatrixNeedsNoRotation)
{
    TMatrix A;
    SetSquare(A, {{3, 0, 0}, {0, -1, 0}, {0, 0, 2}});
    const int Start = ProgressCount;
    ASSERT_TRUE(CalcEigVec(A));
    EXPECT_EQ(ProgressCount - Start, 1); // one pass, which finds nothing to do
    const double Diag[] = {3, -1, 2};
    for (int K = 1; K <= 3; ++K) {
        EXPECT_EQ(EigResult(K, 0), Diag[K - 1]);
        for (int R = 1; R <= 3; ++R)
            EXPECT_EQ(EigResult(K, R), K == R ? 1.0 : 0.0);
    }
}

// Values worked out independently, operation by operation. The first matrix takes seven passes,
// so it runs through the threshold passes, the full passes and the drop rule after pass 4; in the
// second one the drop rule must not start a pass earlier. Equal bits and signs, the same step and
// rotation counts mean the same rotation sequence.
TEST(CalcEigVec, FollowsTheRotationSequenceExactly)
{
    struct TCase {
        std::vector<std::vector<double>> A;
        int Steps;
        long long Rotations;
        std::vector<double> Values;
        std::vector<std::vector<double>> Vectors;
    };
    const TCase Cases[] = {
        {Sample4,
         7 + 6 * 6,
         20,
         {6.844621107234966, 1.0843644637732168, 2.268531406431242, -2.1975169774394248},
         {{0.7180459594506797, 0.2211529881551806, -0.5573513771375096, 0.35335647489399286},
          {-0.6422600067660326, 0.544187848194687, -0.520221850938615, 0.14398227457619128},
          {0.20171109662094266, 0.7894499124874393, 0.5796341693167879, 0.010280998686330325},
          {-0.1767051706244764, -0.1781004699063006, 0.287668034319701, 0.9242849167461128}}},
        {{{-3, 2, 2}, {2, 7, 2}, {2, 2, 7}},
         6 + 5 * 3,
         10,
         {-3.633249580710799, 9.6332495807108, 4.999999999999999},
         {{0.9758416966222777, -0.15448783630654322, -0.15448783630654314},
          {0.21847879332638795, 0.6900242810461982, 0.6900242810461982},
          {-3.5848965715822e-17, -0.7071067811865475, 0.7071067811865474}}},
    };
    for (const TCase& C : Cases) {
        const int N = static_cast<int>(C.A.size());
        SCOPED_TRACE(N);
        for (const bool Hooked : {false, true}) {
            // With a hook every access goes through the accessor; the result is the same.
            TMatrix A;
            SetSquare(A, C.A);
            const int Start = ProgressCount;
            if (Hooked)
                ProgressHook = [](int) {};
            ASSERT_TRUE(CalcEigVec(A));
            ProgressHook = nullptr;
            EXPECT_EQ(ProgressCount - Start, C.Steps); // a step per pass and per pair of a sweep
            EXPECT_EQ(LastJacobiStats().Rotations, C.Rotations);
            for (int K = 1; K <= N; ++K) {
                EXPECT_EQ(EigResult(K, 0), C.Values[K - 1]) << K;
                for (int R = 1; R <= N; ++R)
                    EXPECT_EQ(EigResult(K, R), C.Vectors[K - 1][R - 1]) << K << "," << R;
            }
            for (int P = 1; P <= N; ++P)
                for (int Q = P + 1; Q <= N; ++Q) {
                    EXPECT_EQ(A.Elem(Q, P), 0.0);               // the upper triangle is used up
                    EXPECT_EQ(A.Elem(P, Q), C.A[Q - 1][P - 1]); // the lower one is left alone
                }
        }
    }
}

TEST(CalcEigVec, PassLimitCountsEvenAPassThatFindsNothing)
{
    // A NaN above the diagonal is never rotated away, so the iteration runs on until the hook
    // clears it at the start of pass Clear: with 2 x 2 each pass is two steps.
    for (const auto& [Clear, Want] : {std::pair{99, true}, {100, false}, {101, false}}) {
        TMatrix A;
        SetSquare(A, {{1, NAN}, {NAN, 2}});
        const int Start = ProgressCount;
        ProgressHook = [&, Clear = Clear](int Count) {
            if (Count - Start == 2 * (Clear - 1) + 1)
                A.SetElem(2, 1, 0);
        };
        EXPECT_EQ(CalcEigVec(A), Want) << Clear;
        ProgressHook = nullptr;
        EXPECT_EQ(ProgressCount - Start, 2 * std::min(Clear, 100) - (Clear <= 100 ? 1 : 0));
    }
}

TEST(CalcEigVec, AbortAndOrderLimitGiveFalse)
{
    TMatrix A;
    SetSquare(A, Sample4);
    int Steps = 0;
    ProgressHook = [&](int) { ProcessAborted = ++Steps == 5; };
    EXPECT_FALSE(CalcEigVec(A));
    ProgressHook = nullptr;
    EXPECT_EQ(Steps, 5); // the pair loop stops right after the step that aborted

    SetSquare(A, {{2, 1}, {1, 2}});
    ASSERT_TRUE(CalcEigVec(A));
    TMatrix Wide;
    Wide.Resize(MaxEigenOrder + 1, 1);
    EXPECT_FALSE(CalcEigVec(Wide));
    EXPECT_EQ(EigenWidth(), 2); // results unchanged
    EXPECT_NEAR(EigResult(2, 0), 3, 1e-15);
}

TEST(CalcPrincComp, CrescentCloudMatchesAnIndependentSolver)
{
    TMatrix Data;
    FillCrescent(Data);
    ASSERT_TRUE(CalcPrincCompNorm(Data, 1, 3, 1, 200, 1));
    ASSERT_EQ(EigenWidth(), 3);
    EXPECT_GT(EigResult(1, 0), EigResult(2, 0));
    EXPECT_GT(EigResult(2, 0), EigResult(3, 0));
    EXPECT_GT(EigResult(3, 0), 0);
    EXPECT_NEAR(EigResult(1, 0) + EigResult(2, 0) + EigResult(3, 0), 1, 1e-15);
    for (int K = 1; K <= 3; ++K)
        for (int L = 1; L <= 3; ++L)
            EXPECT_NEAR(Dot(K, L), K == L ? 1 : 0, 1e-12) << K << "," << L;

    TMatrix Cov;
    Cov.Resize(3, 3);
    ASSERT_TRUE(CalcCovar(Data, Cov, 1, 3, 1, 200, 1));
    double C[3][3], Total = 0;
    for (int I = 0; I < 3; ++I)
        for (int J = 0; J < 3; ++J)
            C[I][J] = Cov.Elem(J + 1, I + 1);
    const TEigen3 E = SolveSymmetric3(C);
    for (const double V : E.Values)
        Total += std::fabs(V);
    for (int K = 1; K <= 3; ++K) {
        EXPECT_NEAR(EigResult(K, 0), E.Values[K - 1] / Total, 1e-9);
        double Along = 0;
        for (int R = 1; R <= 3; ++R)
            Along += EigResult(K, R) * E.Vectors[K - 1][R - 1];
        const double Sign = Along < 0 ? -1 : 1;
        for (int R = 1; R <= 3; ++R)
            EXPECT_NEAR(EigResult(K, R), Sign * E.Vectors[K - 1][R - 1], 1e-9) << K << "," << R;
    }
}

TEST(CalcPrincComp, ZeroAssociationKeepsIdentityAndScalesNothing)
{
    TMatrix Data;
    FillRandom(Data, 3, 20, 2);
    ASSERT_TRUE(CalcPrincComp(Data, 1, 3, 1, 20, 7, true));
    for (int K = 1; K <= 3; ++K) {
        EXPECT_EQ(EigResult(K, 0), 0.0);
        for (int R = 1; R <= 3; ++R)
            EXPECT_EQ(EigResult(K, R), K == R ? 1.0 : 0.0);
    }
}

TEST(CalcPrincComp, SortSwapsByDecreasingValueAndFirstMaximumWins)
{
    // Squared differences of (0, 0) and (1, 1) give [[0, 2], [2, 0]]: one rotation leaves
    // d = (-2, 2) with eigenvectors (c, -s) and (s, c); sorting swaps them, scaling halves.
    TMatrix Data;
    Data.Resize(2, 2);
    Data.SetElem(2, 1, 1);
    Data.SetElem(2, 2, 1);
    ASSERT_TRUE(CalcPrincComp(Data, 1, 2, 1, 2, 4, true));
    const double H = std::sqrt(0.5);
    EXPECT_EQ(EigResult(1, 0), 0.5);
    EXPECT_EQ(EigResult(2, 0), -0.5);
    EXPECT_NEAR(EigResult(1, 1), H, 1e-15);
    EXPECT_NEAR(EigResult(1, 2), H, 1e-15);
    EXPECT_NEAR(EigResult(2, 1), H, 1e-15);
    EXPECT_NEAR(EigResult(2, 2), -H, 1e-15);

    // Uncorrelated columns of equal variance: d = (4/3, 4/3), no rotation, and the first of
    // the equal maxima stays first.
    const double X[] = {1, -1, 1, -1}, Y[] = {1, 1, -1, -1};
    Data.Resize(2, 4);
    for (int R = 1; R <= 4; ++R) {
        Data.SetElem(1, R, X[R - 1]);
        Data.SetElem(2, R, Y[R - 1]);
    }
    ASSERT_TRUE(CalcPrincComp(Data, 1, 2, 1, 4, 1, false));
    EXPECT_EQ(EigResult(1, 0), EigResult(2, 0));
    EXPECT_EQ(EigResult(1, 1), 1.0);
    EXPECT_EQ(EigResult(2, 2), 1.0);
}

TEST(EigResult, IndicesOutsideTheResultsGiveZero)
{
    TMatrix A;
    SetSquare(A, {{2, 1}, {1, 2}});
    ASSERT_TRUE(CalcEigVec(A));
    EXPECT_NE(EigResult(1, 0), 0.0);
    for (const auto& [V, C] : {std::pair{0, 1}, {3, 1}, {1, -1}, {1, 3}, {-5, 0}})
        EXPECT_EQ(EigResult(V, C), 0.0) << V << "," << C;
}
