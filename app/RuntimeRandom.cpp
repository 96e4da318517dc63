#include "app/RuntimeRandom.h"

#include <QTime>

void TRuntimeRandom::Randomize()
{
    FSeed = static_cast<std::uint32_t>(QTime::currentTime().msecsSinceStartOfDay());
}

double TRuntimeRandom::Random()
{
    FSeed = FSeed * 0x08088405u + 1u;
    return static_cast<double>(FSeed) / 4294967296.0;
}

TRuntimeRandom& RuntimeRandom()
{
    static TRuntimeRandom Generator;
    return Generator;
}
