#include "common/Progress.h"

bool ProcessAborted = false;
int ProgressCount = 0;
std::function<void(int)> ProgressHook;

void ProgressStep()
{
    // Wraps around after 2^31 steps instead of overflowing: the counter only signals progress.
    ProgressCount = static_cast<int>(static_cast<unsigned>(ProgressCount) + 1u);
    if (ProgressHook)
        ProgressHook(ProgressCount);
}
