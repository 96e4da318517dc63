/*
 * Seeds the generator from the local clock and creates the shared instance on first use.
 */
#include "app/RuntimeRandom.h"

#include <QTime>

void TRuntimeRandom::Randomize()
{
    FSeed = static_cast<std::uint32_t>(QTime::currentTime().msecsSinceStartOfDay());
}

TRuntimeRandom& RuntimeRandom()
{
    static TRuntimeRandom Generator;
    return Generator;
}
