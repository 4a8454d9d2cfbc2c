#pragma once

#include "app/view/MainWindow.h"
#include "building/BuildingModel.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// The real window, offscreen, started as the program starts it; walked with a sample property whose
// outline and areas the estimator commits through the step buttons, it stands on the sanitary page.
class SampleWalk : public StartedProgramFixture {
protected:
    SampleWalk() : StartedProgramFixture(false) {}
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
    void WalkSample(int kind) {
        ShowWindow();
        SetSampleBuken(fm1(), kind);
        QApplication::processEvents();
        for (const char* step : {"shBtn2", "shBtn3"})
            Press(step);
    }
    void Press(const char* name) {
        auto* button = window->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->isEnabled()) << name;
        button->click();
        QApplication::processEvents();
    }

    std::unique_ptr<MainWindow> window;
};
