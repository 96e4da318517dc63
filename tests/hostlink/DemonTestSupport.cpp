#include "tests/hostlink/DemonTestSupport.h"

#include <gtest/gtest.h>

void TAppRecord::RunPosted()
{
    auto Functions = std::move(Posted);
    Posted.clear();
    for (auto& F : Functions)
        F();
}

std::string UniqueExeName(const std::string& Directory)
{
    static int Counter = 0;
    return Directory + "Mondel" +
           std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
           std::to_string(++Counter) + ".exe";
}

TDemonApplication MakeApp(TAppRecord& Record, std::vector<std::string> Arguments,
                          std::string ExeName, std::string Title)
{
    TDemonApplication App;
    App.ExeName = std::move(ExeName);
    App.Arguments = std::move(Arguments);
    App.Title = std::move(Title);
    App.Terminate = [&Record] { ++Record.Terminated; };
    App.TranslateComponent = [&Record](TComponent*, TLexicor2000&) { ++Record.Translated; };
    App.Halt = [&Record](int Code) { Record.Halts.push_back(Code); };
    App.Post = [&Record](std::function<void()> F) { Record.Posted.push_back(std::move(F)); };
    return App;
}
