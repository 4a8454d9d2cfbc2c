#pragma once

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "support/ServiceDoubles.h"
#include "support/TestFolder.h"
#include "support/TextPrinters.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Copies every shipped file of Vam_Data (the masters and the pump tables) into the Vam_Data folder
// of a program folder.
void CopyShippedData(const QString& programFolder);
// Writes the ini file as the restart for a new building use leaves it, so that the program starts
// in that use and shows its sample (kind 0 the apartment house, 1 the office, 2 elderly care);
// false for a use without a sample or a file that could not be written.
bool WriteIniUse(const QString& iniPath, int kind);

// A fresh program for one test: TFm1 and TDM1 in a temporary program folder, with service doubles
// that answer from queues and record what the program showed.
class ProgramFixture : public ::testing::Test {
protected:
    ProgramFixture();
    ~ProgramFixture() override;

    TFm1& fm1() { return *m_fm1; }
    TDM1& dm1() { return *m_dm1; }
    FakeServices& services() { return m_services; }
    TestFolder& folder() { return m_folder; }

    // Copies the shipped pump tables into the program folder's Vam_Data, for a test that writes
    // masters of its own and starts the data module.
    void copyShippedPumpTables();

private:
    TestFolder m_folder;
    FakeServices m_services;
    std::unique_ptr<TFm1> m_fm1;
    std::unique_ptr<TDM1> m_dm1;
};

// A started program: the shipped masters copied into the program folder's Vam_Data, then the main
// window created and shown and the data module created, as the program starts. The data module's
// destruction runs before the fixture ends (a test may run it itself to look at the saved files).
// A test that needs files in place before the start passes false and calls startProgram.
class StartedProgramFixture : public ProgramFixture {
protected:
    explicit StartedProgramFixture(bool start = true);
    ~StartedProgramFixture() override;

    // showWindow shows the window of a test that has one, at the program's moment for it.
    void startProgram(const QString& commandLineProject = {}, const std::function<void()>& showWindow = {});
    QString workPath(const QString& fileName);
    QString dataPath(const QString& fileName);
};
