#include "hostlink/TimeStamp.h"

#include <chrono>
#include <ctime>

TTimeStamp MakeTimeStamp(int Year, unsigned Month, unsigned Day, int Hour, int Minute, int Second,
                         int Millisecond)
{
    using namespace std::chrono;
    const sys_days Epoch{year{1} / January / 1};
    const sys_days Today{year{Year} / month{Month} / day{Day}};
    TTimeStamp Result;
    Result.Time = ((Hour * 60 + Minute) * 60 + Second) * 1000 + Millisecond;
    Result.Date = static_cast<std::int32_t>((Today - Epoch).count()) + 1;
    return Result;
}

TTimeStamp CurrentTimeStamp()
{
    using namespace std::chrono;
    const auto Now = system_clock::now();
    const std::time_t Seconds = system_clock::to_time_t(Now);
    const auto Millis = duration_cast<milliseconds>(Now.time_since_epoch()).count() % 1000;
    // std::localtime shares one buffer; everything here runs on the one user-interface thread.
    const std::tm Local = *std::localtime(&Seconds);
    return MakeTimeStamp(Local.tm_year + 1900, static_cast<unsigned>(Local.tm_mon + 1),
                         static_cast<unsigned>(Local.tm_mday), Local.tm_hour, Local.tm_min,
                         Local.tm_sec, static_cast<int>(Millis));
}
