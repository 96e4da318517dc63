/*
 * Two plain value types that start at zero and compare member by member.
 */
#pragma once
// Integer points and rectangles. A rectangle covers Left..Right-1 and Top..Bottom-1.

struct TPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool Contains(TPoint P) const
    {
        // With Left = 2 and Right = 5, X = 2 to 4 is inside and 5 is not; when Right <= Left,
        // nothing is.
        return P.X >= Left && P.X < Right && P.Y >= Top && P.Y < Bottom;
    }
    friend bool operator==(const TRect&, const TRect&) = default;
};
