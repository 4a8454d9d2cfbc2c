#pragma once

#include "app/view/MainWindow.h"
#include "building/BuildingModel.h"
#include "building/SampleBuken.h"
#include "platform/ByteText.h"
#include "platform/qt/PrintRenderer.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// The real window, offscreen, started as the program starts it; walked with a sample property whose
// outline and areas the estimator commits through the step buttons, it stands on the sanitary page.
class SampleWalk : public StartedProgramFixture {
protected:
    // Prints measure their texts by the faces the program's printer draws with.
    SampleWalk() : StartedProgramFixture(false) { services().printer.measure = &printrender::TextWidth; }
    ~SampleWalk() override { window.reset(); }

    // The program started with its window shown and active, on the outline page.
    void ShowWindow() {
        startProgram({}, [this] {
            MainWindow::PrepareApplication();
            window = std::make_unique<MainWindow>(fm1());
            window->show();
        });
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // kind: the building use of the sample (0 the apartment house, 1 the office, 2 elderly care).
    // Another use than the apartment house is reached as the user reaches it: choosing it restarts
    // the program, which starts with the use that the ini file names and shows its sample.
    void WalkSample(int kind) {
        if (kind != 0) WriteIniUse(kind);
        ShowWindow();
        ASSERT_EQ(fm1().gYotoIdx, kind);
        QApplication::processEvents();
        for (const char* step : {"shBtn2", "shBtn3"})
            Press(step);
    }
    // The ini file as the restart for a new building use leaves it.
    void WriteIniUse(int kind) { ASSERT_TRUE(::WriteIniUse(fm1().IniPath(), kind)) << kind; }
    void Press(const char* name) {
        auto* button = window->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->isEnabled()) << name;
        button->click();
        QApplication::processEvents();
    }

    std::unique_ptr<MainWindow> window;
};
