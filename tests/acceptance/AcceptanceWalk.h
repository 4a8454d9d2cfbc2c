#pragma once

#include "app/TFrameMu.h"
#include "app/view/SampleWalkFixture.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"
#include "support/TestFolder.h"

#include <QAction>
#include <QApplication>

#include <array>
#include <string>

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

// Everything a grid shows: its size and column widths, each row's height, and each cell as painted
// (text, colours, style, read-only), with its check box and tick, and the footer's sums.
inline QStringList ShownGrid(const StringGrid& g) {
    QStringList lines{QStringLiteral("%1 rows %2 cols").arg(g.RowCount()).arg(g.ColCount())};
    for (int c = 0; c < g.ColCount(); ++c)
        lines << QStringLiteral("column %1 width %2").arg(c).arg(g.ColWidth(c));
    for (int r = 0; r < g.RowCount(); ++r) {
        lines << QStringLiteral("row %1 height %2").arg(r).arg(g.RowHeight(r));
        for (int c = 0; c < g.ColCount(); ++c) {
            const StringGrid::CellLook look = g.Look(c, r);
            lines << QStringLiteral("cell %1,%2 \"%3\" brush %4 font %5 style %6 read-only %7 box %8 %9")
                         .arg(c)
                         .arg(r)
                         .arg(look.text, look.brush.name(), look.fontColor.name())
                         .arg(look.fontStyle)
                         .arg(look.readOnly)
                         .arg(g.HasCheckBox(c, r))
                         .arg(g.HasCheckBox(c, r) && g.IsChecked(c, r));
        }
    }
    for (int c = 0; c < g.ColCount(); ++c)
        if (g.FooterHasSum(c)) lines << QStringLiteral("footer %1 %2").arg(c).arg(double(g.FooterSum(c)));
    return lines;
}

// The lines of each of the three summaries where two states part; empty when they are the same.
inline std::string Differences(const std::array<QStringList, 3>& expected,
                               const std::array<QStringList, 3>& actual) {
    std::string out;
    for (size_t t = 0; t < 3; ++t)
        for (qsizetype i = 0; i < std::max(expected[t].size(), actual[t].size()); ++i) {
            const QString e = expected[t].value(i), a = actual[t].value(i);
            if (e != a)
                out += "MOGrid" + std::to_string(30 + 10 * t) + ": " + e.toStdString() + "  ->  " +
                       a.toStdString() + "\n";
        }
    return out;
}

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
    // The project saved with "上書き保存" into the test folder, as its file holds it.
    QByteArray SaveProject(const QString& name) {
        const QString path = folder().filePath(name);
        services().files.QueuePath(path);
        Trigger("FileSave1");
        EXPECT_EQ(services().messages.Texts().back(), QStringLiteral("作業データを保存しました。"));
        return TestFolder::readFile(path);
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
    // The three trade summaries as they stand, and as the estimator sees them on the trade pages,
    // each page opened in turn.
    std::array<QStringList, 3> Summaries() {
        return {ShownGrid(fm1().MOGrid30), ShownGrid(fm1().MOGrid40), ShownGrid(fm1().MOGrid50)};
    }
    std::array<QStringList, 3> SummariesOnTheirPages() {
        for (const TradePage& page : kTradePages)
            Press(page.step);
        return Summaries();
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
