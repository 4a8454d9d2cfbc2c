// Each sample property walked in the real window with every work item of the three trades ticked
// and generated: the estimator then clicks through every tab of every trade page and generates
// again. Looking at a tab is no input: every line of every trade's breakdown print, and every row
// of the trade's summary with its unit cost, amount and both remarks, stays as it was.
#include "AcceptanceWalk.h"

#include "app/view/TradePageView.h"
#include "platform/ClientDataSet.h"
#include "support/TextPrinters.h"

#include <QRegularExpression>
#include <QTabBar>

#include <map>

namespace {

class TabsShownAcceptance : public AcceptanceWalk, public ::testing::WithParamInterface<int> {
protected:
    // The trade's lines as "印刷" collects them into the work dataset (the summary, then the lines of
    // every priced work item), one text per record: code, name, specification, unit, quantity, unit
    // price, amount and remarks.
    QStringList PrintedLines(const TradePage& page) {
        Press(page.step);
        services().messages.QueueAnswer(ModalResult::OK); // "…明細印刷"
        const size_t before = services().printer.Previewed().size();
        Press(page.print);
        EXPECT_EQ(services().printer.Previewed().size(), before + 1) << page.print;
        ClientDataSet& work = dm1().cdsWork;
        QStringList lines;
        for (int rec = 1; rec <= work.RecordCount(); ++rec) {
            QStringList fields;
            for (const char* name : {"code", "kno", "mei", "siyo", "tai", "su", "tan", "kin", "biko"})
                fields << work.ViewValue(rec, work.FieldByName(QString::fromLatin1(name)).Index()).AsString();
            // A heading's remarks carry the time of its generation, which is no part of the lines.
            static const QRegularExpression stamp(QStringLiteral("【\\d+\\.\\d+\\.\\d+ \\d+:\\d+】"));
            lines << fields.join(QLatin1Char('|')).remove(stamp);
        }
        return lines;
    }

    // The summary's rows as the trade page shows them: unit cost, amount, remarks and remarks 2.
    QStringList SummaryRows(const TradePage& page) {
        Press(page.step);
        const StringGrid& summary = SummaryGrid(page);
        QStringList rows;
        for (int row = 1; row < summary.RowCount(); ++row) {
            QStringList cells{summary.Cells(2, row)};
            for (int col = 6; col <= 9; ++col)
                cells << summary.Cells(col, row);
            rows << QStringLiteral("row %1: ").arg(row) + cells.join(QLatin1Char('|'));
        }
        return rows;
    }

    // Every trade page opened with its step button and each of its shown tabs clicked in turn, the
    // way the estimator's mouse clicks a tab, ending on the work-item summary.
    void ClickEveryTab() {
        for (const TradePage& page : kTradePages) {
            Press(page.step);
            const QString name = QStringLiteral("PageControl%1").arg(page.trade);
            auto* view = window->findChild<TradePageView*>(name);
            ASSERT_NE(view, nullptr) << page.trade;
            PageControl* control = page.trade == 3   ? &fm1().PageControl3
                                   : page.trade == 4 ? &fm1().PageControl4
                                                     : &fm1().PageControl5;
            QTabBar* tabs = view->tabBar();
            for (int i = 1; i <= tabs->count(); ++i) {
                const int tab = i % tabs->count();
                if (!tabs->isTabVisible(tab)) continue;
                QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
                QApplication::processEvents();
                EXPECT_EQ(control->ActivePageIndex(), tab) << name.toStdString();
            }
        }
    }
};

// What one side holds that the other lacks.
QStringList Missing(const QStringList& from, const QStringList& in) {
    QStringList missing;
    for (const QString& line : from)
        if (!in.contains(line)) missing << line;
    return missing;
}

// Where the lines of a trade before and after part, for the failure's message.
std::string Parted(const QStringList& before, const QStringList& after) {
    return "\n before only:\n  " + Missing(before, after).join("\n  ").toStdString() + "\n after only:\n  " +
           Missing(after, before).join("\n  ").toStdString();
}

TEST_P(TabsShownAcceptance, GeneratingAgainAfterEveryTabGivesTheSameLines) {
    WalkSample(GetParam());
    std::map<int, QStringList> first, firstSummary;
    // Every work item ticked first: a tick can write into another trade's inputs.
    for (const TradePage& page : kTradePages)
        SwitchEveryItemOn(page);
    GenerateEveryTrade();
    for (const TradePage& page : kTradePages) {
        first[page.trade] = PrintedLines(page);
        firstSummary[page.trade] = SummaryRows(page);
    }

    ClickEveryTab();
    GenerateEveryTrade();
    for (const TradePage& page : kTradePages) {
        const QStringList again = PrintedLines(page);
        ASSERT_FALSE(first[page.trade].isEmpty()) << page.trade;
        EXPECT_TRUE(again == first[page.trade]) << "trade " << page.trade << Parted(first[page.trade], again);
        const QStringList summaryAgain = SummaryRows(page);
        EXPECT_TRUE(summaryAgain == firstSummary[page.trade])
            << "summary " << page.trade << Parted(firstSummary[page.trade], summaryAgain);
    }
    EXPECT_EQ(services().messages.Texts().filter(QStringLiteral("申し訳")), QStringList());
}

INSTANTIATE_TEST_SUITE_P(EverySample, TabsShownAcceptance, ::testing::Values(0, 1, 2));

} // namespace
