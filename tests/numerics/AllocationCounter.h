#pragma once
// Counts the calls of the global operator new in a program that links AllocationCounter.cpp,
// which replaces it; the difference across a call is what the call allocated.

long long AllocationCount();
