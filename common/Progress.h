#pragma once
// The suite-wide progress and abort values that long computations poll. The program itself
// sets neither the flag nor the hook; tests and embedding code may.

#include <functional>

extern bool ProcessAborted;
extern int ProgressCount;
// Called after each increment with the new count; may set ProcessAborted.
extern std::function<void(int Count)> ProgressHook;

// One progress step: increment the counter, then call the hook if there is one.
void ProgressStep();
