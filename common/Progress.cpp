#include "common/Progress.h"

bool ProcessAborted = false;
int ProgressCount = 0;
std::function<void(int)> ProgressHook;

void ProgressStep()
{
    ++ProgressCount;
    if (ProgressHook)
        ProgressHook(ProgressCount);
}
