#pragma once
// A fixed-length array that lives inside the object when it has at most InlineCount elements
// and on the heap otherwise: per-call scratch for the numerics, so that the handful of variables
// of a typical computation costs no allocation. Neither copied nor moved, so data() stays put.

#include <array>
#include <cstddef>
#include <vector>

template <class T, std::size_t InlineCount> class TSmallArray {
public:
    explicit TSmallArray(std::size_t Size, const T& Value = T()) : FSize(Size)
    {
        if (Size > InlineCount)
            FHeap.assign(Size, Value);
        else
            FInline.fill(Value);
    }
    TSmallArray(const TSmallArray&) = delete;
    TSmallArray& operator=(const TSmallArray&) = delete;

    std::size_t size() const { return FSize; }
    T* data() { return FSize > InlineCount ? FHeap.data() : FInline.data(); }
    const T* data() const { return FSize > InlineCount ? FHeap.data() : FInline.data(); }
    T& operator[](std::size_t I) { return data()[I]; }
    const T& operator[](std::size_t I) const { return data()[I]; }

private:
    std::size_t FSize;
    std::array<T, InlineCount> FInline;
    std::vector<T> FHeap;
};
