#pragma once

#include "app/TFrameMu.h"
#include "app/view/SampleWalkFixture.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"

#include <QAction>
#include <QApplication>

// The three trade pages as the estimator reaches them: the step button that opens the page and the
// page's "明細 生成", "xls出力" and "印刷" buttons.
struct TradePage {
    int trade; // 3 sanitary, 4 HVAC, 5 electrical
    const char* step;
    const char* generate;
    const char* workbook;
    const char* print;
};

inline constexpr TradePage kTradePages[] = {
    {3, "shBtn3", "ShBtn300", "ShBtn301", "ShBtn302"},
    {4, "shBtn4", "ShBtn400", "ShBtn401", "ShBtn402"},
    {5, "shBtn5", "ShBtn500", "ShBtn501", "ShBtn502"},
};

// A sample property walked through the real window: the outline and areas committed with the step
// buttons, then each trade generated with its page's button.
class AcceptanceWalk : public SampleWalk {
protected:
    // A command of the window's menus, chosen as the estimator chooses it.
    void Trigger(const char* action) {
        QAction* command = window->action(QString::fromLatin1(action));
        ASSERT_NE(command, nullptr) << action;
        command->trigger();
        QApplication::processEvents();
    }
    void GenerateTrade(const TradePage& page) {
        Press(page.step);
        Press(page.generate);
    }
    void GenerateEveryTrade() {
        for (const TradePage& page : kTradePages)
            GenerateTrade(page);
    }
    // The trade's summary grid: a row per work item (column 1 its "Y" switch, column 7 its amount)
    // and the trade's total in the last row.
    StringGrid& SummaryGrid(const TradePage& page) {
        TFm1& f = fm1();
        return page.trade == 3 ? f.MOGrid30 : page.trade == 4 ? f.MOGrid40 : f.MOGrid50;
    }
    // A yen amount as a grid shows it ("1,234,567" or "1234567"), in 64 bits.
    static qint64 Amount(const QString& text) { return Round(TDM1::TextToValue(text)); }
    // Shows the work item's lines in its breakdown frame as the estimator does (its choice in the
    // frame's radio group, then the show button) and gives the frame's grid; null without a frame.
    const StringGrid* ShowBreakdownFrame(int module) {
        TFrameMu* frame = dm1().FrameOfModule(module);
        EXPECT_NE(frame, nullptr) << module;
        if (!frame) return nullptr;
        int choice = -1;
        for (int i = 0; i < frame->RadioGroupMu.Items().size() && choice < 0; ++i)
            if (TDM1::ModuleOfFrame(frame->Tag(), i) == module) choice = i;
        if (frame->RadioGroupMu.ItemIndex() != choice) frame->RadioGroupMu.UserClick(choice);
        EXPECT_EQ(frame->RadioGroupMu.ItemIndex(), choice) << module;
        if (frame->tmsCGridMu.Visible()) frame->ShBtnMu.Click();
        frame->ShBtnMu.Click();
        QApplication::processEvents();
        EXPECT_TRUE(frame->tmsCGridMu.Visible()) << module;
        return &frame->tmsCGridMu;
    }
    // Opens the trade page and ticks every work item of its summary that is off; a row hidden for
    // the building use takes no click, as in the window.
    void SwitchEveryItemOn(const TradePage& page) {
        Press(page.step);
        StringGrid& summary = SummaryGrid(page);
        for (int row = 3; row <= summary.RowCount() - 2; ++row)
            if (TDM1::ModuleOfSummaryRow(row, page.trade * 100) &&
                summary.Cells(1, row) != QLatin1String("Y"))
                summary.UserClickCheckBox(1, row);
    }
};
