#pragma once
// Message time stamps: milliseconds since local midnight and a day number counted from
// 1 January of year 1 (that day is 1). A reply carries its request's stamp, so both words
// together identify a request.

#include <cstdint>
#include <functional>

struct TTimeStamp {
    std::int32_t Time = 0; // milliseconds since midnight
    std::int32_t Date = 0; // days since 1 January of year 1, plus 1
    friend bool operator==(const TTimeStamp&, const TTimeStamp&) = default;
};

// The stamp of a local calendar date and time of day.
TTimeStamp MakeTimeStamp(int Year, unsigned Month, unsigned Day, int Hour, int Minute, int Second,
                         int Millisecond);

// The stamp of the current local date and time.
TTimeStamp CurrentTimeStamp();

// Where a component takes its stamps from; tests put in their own.
using TTimeStampClock = std::function<TTimeStamp()>;
