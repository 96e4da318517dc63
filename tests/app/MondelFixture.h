#pragma once
// A main form and About box as the program creates them, with the host link pointed at a
// private directory: the executable's name there is unique, so the single-copy lock never
// meets another test or a running program, and an ITL file can be put beside it.

#include "app/AboutBox.h"
#include "app/Mondelfrm.h"
#include "hostlink/DemonApplication.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>

class MondelFixture : public testing::Test {
protected:
    ~MondelFixture() override;

    std::string ExePath() const;
    // Writes Text as the ITL file the host link looks for beside the executable.
    void WriteItl(const std::string& Text) const;
    // Creates the main form and the About box (after any WriteItl), as the program does.
    void CreateForms();
    // Shows the main form: its OnShow fills the About box and shows it modally; the box is
    // closed as soon as it is up.
    void ShowMainForm();

    QTemporaryDir Dir;
    std::unique_ptr<TFrmMondel> Form;
    std::unique_ptr<TFrmAbout> About;
    int HaltCode = -1;
};
