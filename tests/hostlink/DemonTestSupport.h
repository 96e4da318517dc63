#pragma once
// Builds host-link components for in-process tests and records what they ask of the
// application.

#include "hostlink/DemonApplication.h"

#include <functional>
#include <string>
#include <vector>

struct TAppRecord {
    int Terminated = 0;
    int Translated = 0;
    std::vector<int> Halts;
    std::vector<std::function<void()>> Posted;
    void RunPosted();
};

// An executable path of its own per call, so mutexes of different tests never meet.
std::string UniqueExeName(const std::string& Directory = "/opt/test/");

TDemonApplication MakeApp(TAppRecord& Record, std::vector<std::string> Arguments,
                          std::string ExeName = UniqueExeName(), std::string Title = "Mondel");
