// Each trade of each sample, every work item switched on, exported through its page's "xls出力" button
// as the workbook with its in-row formulas, then opened in LibreOffice Calc forced to recalculate every
// formula: every formula comes back to the value the program wrote with it, and the workbook comes to
// the program's amounts to the yen, line by line, work item by work item and in the trade total.
#include "AcceptanceWalk.h"

#include "platform/ClientDataSet.h"
#include "platform/Workbook.h"
#include "platform/XlsxFile.h"
#include "support/LibreOfficeRecalc.h"

#include <QDir>

#include <cmath>
#include <cstdio>
#include <map>

namespace {

using libreoffice::CellNumber;

class WorkbookAcceptance : public AcceptanceWalk {
protected:
    // The program's amounts of one exported trade.
    struct Expected {
        QString file;
        // The breakdown sheet as written: each formula with the program's value.
        WorkbookReadSheet written;
        std::vector<std::pair<int, qint64>> lines; // sheet row, amount of each priced work record
        std::map<QString, qint64> workItems;       // code of each priced summary row, its amount
        qint64 total = 0;
    };

    static StringGrid& SummaryOf(TFm1& f, int trade) {
        return trade == 3 ? f.MOGrid30 : trade == 4 ? f.MOGrid40 : f.MOGrid50;
    }

    // "xls出力" answered "行内関数ﾉﾐ" (each line's amount, each work item and the totals follow the
    // lines; the choice "(関数埋込*)" warns that its cross-row formulas may stray from the program's
    // amounts), the workbook saved under the name the test gives it.
    Expected ExportTrade(const TradePage& page, const QString& inDir) {
        SwitchEveryItemOn(page);
        Press(page.generate);
        services().messages.QueueAnswer(ModalResult::No);
        Expected e;
        e.file = inDir + QStringLiteral("/trade%1.xlsx").arg(page.trade);
        services().files.QueuePath(e.file);
        Press(page.workbook);
        EXPECT_EQ(services().messages.Texts().value(services().messages.Texts().size() - 1),
                  QStringLiteral("書き込みました｡"));
        ClientDataSet& work = dm1().cdsWork;
        const int kin = work.FieldByName(QStringLiteral("kin")).Index();
        for (int rec = 1; rec <= work.RecordCount(); ++rec) {
            const FieldValue v = work.ViewValue(rec, kin);
            if (!v.IsNull() && v.AsFloat() != 0) e.lines.emplace_back(rec, std::llround(v.AsFloat()));
        }
        const StringGrid& summary = SummaryOf(fm1(), page.trade);
        for (int row = 3; row < summary.RowCount() - 1; ++row) {
            const qint64 amount = TFm1::NumTextToInt(summary.Cells(7, row));
            if (summary.Cells(1, row) == QLatin1String("Y") && amount > 0)
                e.workItems[QString::number(dm1().GetCellNum(summary, row, 0))] = amount;
        }
        e.total = TFm1::NumTextToInt(summary.Cells(7, summary.RowCount() - 1));
        const std::vector<WorkbookReadSheet> written = xlsxfile::Read(e.file);
        if (written.size() == 2) e.written = written[1];
        return e;
    }

    void CheckRecalculated(const Expected& e, const QString& outDir) {
        const std::vector<WorkbookReadSheet> sheets =
            xlsxfile::Read(outDir + QLatin1Char('/') + QFileInfo(e.file).fileName());
        ASSERT_EQ(sheets.size(), 2u);
        const WorkbookReadSheet& s = sheets[1];
        QStringList mismatches;
        // Every formula to the value the program wrote with it: amounts, prices, names, specifications,
        // man-days.
        int written = 0;
        for (int row = 0; row < int(e.written.rows.size()); ++row)
            for (int col = 0; col < e.written.colCount; ++col) {
                if (e.written.Formula(row, col).isEmpty()) continue;
                ++written;
                const QString program = e.written.Value(row, col), recalculated = s.Value(row, col);
                bool programIsNumber = false, recalculatedIsNumber = false;
                const double a = program.toDouble(&programIsNumber),
                             b = recalculated.toDouble(&recalculatedIsNumber);
                const bool same = program == recalculated ||
                                  (programIsNumber && recalculatedIsNumber && std::fabs(a - b) < 0.0005);
                if (!same)
                    mismatches << QStringLiteral("%1%2 =%3: %4, the program %5")
                                      .arg(QChar(u'A' + col))
                                      .arg(row + 1)
                                      .arg(e.written.Formula(row, col), recalculated, program);
            }
        if (e.total > 0) {
            EXPECT_GT(written, int(e.lines.size())) << "formulas written";
        }
        int formulas = 0;
        for (const auto& [row, amount] : e.lines) {
            formulas += !s.Formula(row, 6).isEmpty();
            if (std::llround(CellNumber(s.Value(row, 6))) != amount)
                mismatches << QStringLiteral("G%1 %2: %3, the program %4")
                                  .arg(row + 1)
                                  .arg(s.Value(row, 1), s.Value(row, 6))
                                  .arg(amount);
        }
        if (e.total > 0) {
            EXPECT_GT(formulas, 0);
        }
        EXPECT_TRUE(mismatches.isEmpty()) << mismatches.join("\n").toStdString();

        // The summary block: each priced work item's row, then the trade total.
        int grand = 1;
        while (grand < int(s.rows.size()) && !s.Value(grand, 1).contains(QStringLiteral("合計")))
            ++grand;
        ASSERT_LT(grand, int(s.rows.size()));
        std::map<QString, qint64> workItems;
        for (int r = 1; r < grand; ++r)
            if (e.workItems.count(s.Value(r, 0)))
                workItems[s.Value(r, 0)] = std::llround(CellNumber(s.Value(r, 6)));
        EXPECT_EQ(workItems, e.workItems);
        EXPECT_EQ(std::llround(CellNumber(s.Value(grand, 6))), e.total);
        std::printf("%s: %s recalculated %lld, on the screen %lld, %d formulas\n",
                    qPrintable(QFileInfo(e.file).fileName()), qPrintable(s.Value(grand, 1).trimmed()),
                    std::llround(CellNumber(s.Value(grand, 6))), static_cast<long long>(e.total), written);
    }

    void ExportsEveryTrade(int kind) {
        const QString soffice = libreoffice::Soffice();
        if (soffice.isEmpty()) GTEST_SKIP() << "soffice (LibreOffice Calc) is not installed on this machine";
        WalkSample(kind);
        const QString in = folder().filePath(QStringLiteral("in")),
                      out = folder().filePath(QStringLiteral("out"));
        QDir().mkpath(in);
        QDir().mkpath(out);
        std::vector<Expected> trades;
        QStringList files;
        for (const TradePage& page : kTradePages) {
            trades.push_back(ExportTrade(page, in));
            files << trades.back().file;
        }
        // One start of LibreOffice for the three workbooks.
        QString log;
        ASSERT_TRUE(libreoffice::Recalculate(soffice, folder().path(), files, out, log)) << log.toStdString();
        for (const Expected& e : trades) {
            SCOPED_TRACE(e.file.toStdString());
            CheckRecalculated(e, out);
        }
    }
};

TEST_F(WorkbookAcceptance, ApartmentSampleWorkbooksRecalculateToTheProgramsAmounts) {
    ExportsEveryTrade(0);
}

TEST_F(WorkbookAcceptance, OfficeSampleWorkbooksRecalculateToTheProgramsAmounts) {
    ExportsEveryTrade(1);
}

TEST_F(WorkbookAcceptance, ElderlyCareSampleWorkbooksRecalculateToTheProgramsAmounts) {
    ExportsEveryTrade(2);
}

} // namespace
