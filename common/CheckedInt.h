#pragma once
// Signed 32-bit arithmetic that raises EIntOverflow where the result does not fit, instead of
// wrapping around. The chart does all its integer geometry through these.

#include "common/Exceptions.h"

#include <cmath>
#include <cstdint>

inline std::int32_t CheckedAdd(std::int32_t A, std::int32_t B)
{
    std::int32_t R;
    if (__builtin_add_overflow(A, B, &R))
        throw EIntOverflow();
    return R;
}

inline std::int32_t CheckedSub(std::int32_t A, std::int32_t B)
{
    std::int32_t R;
    if (__builtin_sub_overflow(A, B, &R))
        throw EIntOverflow();
    return R;
}

inline std::int32_t CheckedMul(std::int32_t A, std::int32_t B)
{
    std::int32_t R;
    if (__builtin_mul_overflow(A, B, &R))
        throw EIntOverflow();
    return R;
}

// Integer division truncating toward zero.
inline std::int32_t CheckedDiv(std::int32_t A, std::int32_t B)
{
    if (B == 0)
        throw EDivByZero();
    if (A == INT32_MIN && B == -1)
        throw EIntOverflow();
    return A / B;
}

inline std::int32_t CheckedNarrow(std::int64_t V)
{
    if (V < INT32_MIN || V > INT32_MAX)
        throw EIntOverflow();
    return static_cast<std::int32_t>(V);
}

// Rounds half to even (the runtime's Round); NaN, infinities and values outside the 32-bit
// range raise EIntOverflow.
inline std::int32_t CheckedRound(double V)
{
    const double R = std::nearbyint(V); // default rounding mode: to nearest, ties to even
    if (!(R >= -2147483648.0 && R <= 2147483647.0))
        throw EIntOverflow();
    return static_cast<std::int32_t>(R);
}
