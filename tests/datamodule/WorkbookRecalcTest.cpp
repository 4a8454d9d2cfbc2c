// The trade workbook in a real spreadsheet program: LibreOffice Calc, forced to recalculate every
// formula on load, must come to the program's amounts, man-days and totals.
#include "support/ProgramFixture.h"

#include "app/TFrameMu.h"
#include "catalogue/DListAccess.h"
#include "catalogue/TDataRec.h"
#include "building/BuildingModel.h"
#include "platform/FileBytes.h"
#include "platform/StringGrid.h"
#include "platform/Workbook.h"
#include "platform/WorkbookFormula.h"
#include "platform/XlsxFile.h"
#include "support/LibreOfficeRecalc.h"
#include "support/SectionRun.h"

#include <QDir>
#include <QFile>

#include <cmath>

namespace {

using libreoffice::CellNumber;
using libreoffice::Recalculate;

// The retry of Recalculate, with stand-ins for LibreOffice that count their runs.
TEST(LibreOfficeRun, RunsOnceMoreOnlyWhenLibreOfficeDiedAbnormally) {
    struct Case {
        const char* what;
        const char* firstRun;
        const char* laterRuns;
        bool converted;
        int runs;
    } cases[] = {
        {"aborts once", "kill -ABRT $$", "exit 0", true, 2},
        {"its launcher reports an abort", "exit 134", "exit 0", true, 2},
        {"aborts every time", "kill -ABRT $$", "kill -ABRT $$", false, 2},
        {"reports a conversion error", "echo 'Error: source file could not be loaded'; exit 1", "exit 0",
         false, 1},
    };
    for (const Case& c : cases) {
        TestFolder folder;
        const QString runs = folder.filePath("runs");
        const QString script = folder.writeFile(
            "soffice", QStringLiteral("#!/bin/sh\necho run >> '%1'\n"
                                      "if [ \"$(wc -l < '%1')\" -eq 1 ]; then %2; else %3; fi\n")
                           .arg(runs, c.firstRun, c.laterRuns)
                           .toUtf8());
        QFile::setPermissions(script, QFile::permissions(script) | QFileDevice::ExeOwner);
        QString log;
        EXPECT_EQ(Recalculate(script, folder.path(), {"in.xlsx"}, folder.path(), log), c.converted) << c.what;
        EXPECT_EQ(TestFolder::readFile(runs).count('\n'), c.runs) << c.what;
    }
}

// The program's own reading of a formula, by which it keeps a formula or writes its value, is what
// LibreOffice computes: rounding of values that stand just beside a half, patterns, lookups that find
// an empty cell or none.
TEST(WorkbookRecalcReading, TheProgramReadsItsFormulasAsCalcDoes) {
    const QString soffice = libreoffice::Soffice();
    if (soffice.isEmpty()) GTEST_SKIP() << "soffice (LibreOffice Calc) is not installed on this machine";
    TestFolder folder;
    Workbook book;
    WorkbookSheet& master = book.AddSheet(QStringLiteral("材料 2"));
    master.SetNumber(3, 0, 10330);
    master.SetText(3, 1, QStringLiteral("排水管"));
    master.SetNumber(3, 5, 1250);
    master.SetNumber(4, 0, 10521); // no name, no price, no factor
    WorkbookSheet& sheet = book.AddSheet(QStringLiteral("明細 1"));
    const double data[][3] = {{10330, 12.5, 0.065}, {10521, 0.7, 3.3}, {99999, 3, 0.1}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            sheet.SetNumber(r, c, data[r][c]);
    sheet.SetText(0, 3, QStringLiteral("   b"));
    sheet.SetText(1, 3, QStringLiteral("   A"));
    sheet.SetText(2, 3, QStringLiteral("*A b"));
    const QStringList formulas{
        "=ROUND(B1*C1, 3)",
        "=ROUND(B2*C2, 3)",
        "=ROUND(1.005,2)",
        "=ROUND(-2.5,0)",
        "=ROUND(0.285,2)",
        "=ROUNDDOWN(0.1*3*10,0)",
        "=ROUNDUP(0.1*3*10,0)",
        "=ROUNDUP(-12.1,-1)",
        "=ROUND(12345.5,-3)",
        "=ROUNDDOWN(1250*1.04+0.5, 0)",
        "=MOD(-250,1000)",
        "=SUMIF(D1:D3,\"* b*\",B1:B3)",
        "=SUMIF(D1:D3,\"* A*\",B1:B3)",
        "=SUMIF(D1:D3,\"~*A*\",B1:B3)",
        "=IF(ISERROR(VLOOKUP(A1,'材料 2'!$A$4:$H$5,2,FALSE)),\"\",VLOOKUP(A1,'材料 2'!$A$4:$H$5,2,FALSE))",
        "=IF(ISERROR(VLOOKUP(A2,'材料 2'!$A$4:$H$5,2,FALSE)),\"\",VLOOKUP(A2,'材料 2'!$A$4:$H$5,2,FALSE))",
        "=IF(ISERROR(VLOOKUP(A2,'材料 2'!$A$4:$H$5,8,FALSE)),\"\",VLOOKUP(A2,'材料 2'!$A$4:$H$5,8,FALSE))",
        "=IF(ISERROR(VLOOKUP(A3,'材料 2'!$A$4:$H$5,6,FALSE)),\"\",VLOOKUP(A3,'材料 2'!$A$4:$H$5,6,FALSE))",
        "=ROUNDDOWN(IF(ISERROR(VLOOKUP(A1,'材料 2'!$A$4:$H$5,6,FALSE)),\"\",VLOOKUP(A1,'材料 2'!$A$4:$H$5,6,"
        "FALSE))*1.04+0.5, 0)",
    };
    std::vector<workbookformula::Value> mine;
    for (int i = 0; i < formulas.size(); ++i) {
        const auto v = workbookformula::Evaluate(book, 1, formulas[i]);
        ASSERT_TRUE(v.has_value()) << formulas[i].toStdString();
        mine.push_back(*v);
        // Cached with a value no formula comes to, so the recalculation shows.
        sheet.SetFormula(i, 5, formulas[i], -777);
    }
    const QString in = folder.filePath("in.xlsx"), out = folder.filePath("out");
    QDir().mkpath(out);
    xlsxfile::Write(book, in);
    QString log;
    ASSERT_TRUE(Recalculate(soffice, folder.path(), {in}, out, log)) << log.toStdString();
    const auto sheets = xlsxfile::Read(out + "/in.xlsx");
    ASSERT_EQ(sheets.size(), 2u);
    for (int i = 0; i < formulas.size(); ++i) {
        const QString calc = sheets[1].Value(i, 5);
        const workbookformula::Value& v = mine[size_t(i)];
        const QString expected =
            v.kind == workbookformula::Value::Kind::Number ? WorkbookReadSheet::NumberText(v.number) : v.text;
        EXPECT_EQ(calc, expected) << formulas[i].toStdString();
    }
}

class WorkbookRecalc : public StartedProgramFixture {
protected:
    // A work item written by the line writer as its trade module writes it: the first priced
    // entries of its section get quantities (pipes by the metre), then the heading, the second
    // line and every entry that makes a line; its amount goes into its summary row.
    void WriteWorkItem(int module) {
        TDataRecList& list = fm1().DList;
        const int first = std::max(0, fm1().GetDListIndex(module, 0, 0));
        int title = -1, pipes = 0, others = 0;
        for (int i = first; i < list.Count(); ++i) {
            TDataRec& e = list.GetItem(i);
            if (e.Serial / 1000 != module) continue;
            if (title < 0) title = i;
            const auto v = dm1().CDSetNewM.Lookup("code", e.Code, "cd;tan;tai");
            if (v.size() != 3 || v[1].AsFloat() <= 0) continue;
            // Runs of pipe by the metre, and a few items by the piece.
            const int cd = v[0].AsInteger();
            const bool pipe = cd == 11 || cd == 13 || cd == 15;
            if (pipe && pipes < 4) {
                e.Qty = 17 + 3 * pipes++;
            } else if (!pipe && v[2].AsString() != "式" && others < 3) {
                e.Qty = 1 + others++;
            }
        }
        ASSERT_GE(title, 0);
        const TDataWriteRec rec =
            WriteSectionLines(fm1(), dm1(), *dm1().BreakdownGridOfModule(module), module, title);
        ASSERT_GT(rec.Total, 0) << module;
        fm1().MOGrid30.SetCells(7, TDM1::GetModuleSummaryRow(module), QString::number(rec.Total));
    }
};

TEST_F(WorkbookRecalc, CalcComesToTheProgramsAmountsAndFollowsAChangedQuantity) {
    const QString soffice = libreoffice::Soffice();
    if (soffice.isEmpty()) GTEST_SKIP() << "soffice (LibreOffice Calc) is not installed on this machine";

    SetSampleBuken(fm1(), 0);
    fm1().shBtn2.Click();
    fm1().shBtn3.Click();
    for (int module : {322, 331, 332})
        WriteWorkItem(module);
    const QString in = folder().filePath("in"), out = folder().filePath("out");
    QDir().mkpath(in);
    QDir().mkpath(out);
    // The trade's workbook choice: the breakdowns collected as for printing, then exported.
    services().files.QueuePath(in + "/trade.xlsx");
    dm1().PrintBreakdown(fm1().MOGrid30, 300);
    ClientDataSet& work = dm1().cdsWork;
    ASSERT_GT(work.RecordCount(), 100);

    // A quantity the user changes in the workbook itself: the exported file read back and written again
    // with that one value changed, every formula and cached result as they were.
    auto field = [&](int rec, const QString& name) {
        const auto& defs = work.FieldDefs();
        for (size_t i = 0; i < defs.size(); ++i)
            if (defs[i].name == name) return work.ViewValue(rec, int(i));
        return FieldValue();
    };
    int changed = 0;
    for (int rec = 50; rec <= work.RecordCount() && !changed; ++rec)
        if (field(rec, "tai").AsString() == "ｍ" && field(rec, "su").AsFloat() > 0 &&
            field(rec, "kin").AsFloat() > 0)
            changed = rec;
    ASSERT_GT(changed, 0);
    const double oldQty = field(changed, "su").AsFloat();
    {
        Workbook edited;
        for (const WorkbookReadSheet& read : xlsxfile::Read(in + "/trade.xlsx")) {
            WorkbookSheet& sheet = edited.AddSheet(read.name);
            for (int r = 0; r < int(read.rows.size()); ++r)
                for (int col = 0; col < read.colCount; ++col) {
                    const QString formula = read.Formula(r, col), value = read.Value(r, col);
                    double number = 0;
                    if (formula.isEmpty())
                        sheet.SetData(r, col, value);
                    else if (WorkbookSheet::ReadNumber(value, number))
                        sheet.SetFormula(r, col, "=" + formula, number);
                    else
                        sheet.SetFormulaText(r, col, "=" + formula, value);
                }
        }
        ASSERT_EQ(edited.Sheets().size(), 2u);
        edited.Sheets()[1].SetNumber(changed, 4, oldQty + 7);
        xlsxfile::Write(edited, in + "/changed.xlsx");
    }

    // A formula with a stale cached result proves that the conversion recalculated.
    Workbook stale;
    stale.AddSheet("s").SetFormula(0, 0, "=2+3", 99);
    xlsxfile::Write(stale, in + "/stale.xlsx");

    QString log;
    ASSERT_TRUE(Recalculate(soffice, folder().path(),
                            {in + "/stale.xlsx", in + "/trade.xlsx", in + "/changed.xlsx"}, out, log))
        << log.toStdString();
    EXPECT_EQ(xlsxfile::Read(out + "/stale.xlsx").at(0).Value(0, 0), "5");

    const auto sheets = xlsxfile::Read(out + "/trade.xlsx");
    ASSERT_EQ(sheets.size(), 2u);
    const WorkbookReadSheet& s = sheets[1];
    ASSERT_EQ(s.name, "明細 1");
    QStringList mismatches;
    int formulas = 0;
    for (int rec = 1; rec <= work.RecordCount(); ++rec) {
        const FieldValue kin = field(rec, "kin"), nin = field(rec, "nin");
        if (!kin.IsNull() && kin.AsFloat() != 0 &&
            std::llround(CellNumber(s.Value(rec, 6))) != std::llround(kin.AsFloat()))
            mismatches << QString("G%1 %2: %3 / %4")
                              .arg(rec + 1)
                              .arg(field(rec, "mei").AsString(), s.Value(rec, 6))
                              .arg(kin.AsFloat());
        if (!nin.IsNull() && nin.AsFloat() != 0 &&
            std::fabs(CellNumber(s.Value(rec, 8)) - nin.AsFloat()) > 0.0005)
            mismatches << QString("I%1 %2: %3 / %4")
                              .arg(rec + 1)
                              .arg(field(rec, "mei").AsString(), s.Value(rec, 8))
                              .arg(nin.AsFloat());
        formulas += !s.Formula(rec, 6).isEmpty();
    }
    EXPECT_GT(formulas, 30);
    EXPECT_TRUE(mismatches.isEmpty()) << mismatches.join("\n").toStdString();

    // The changed quantity: its amount is the new quantity at its price, and its block's total and
    // the summary follow.
    const std::vector<WorkbookReadSheet> changedBook = xlsxfile::Read(out + "/changed.xlsx");
    ASSERT_EQ(changedBook.size(), 2u);
    const WorkbookReadSheet& c = changedBook[1];
    const int row = changed; // sheet row changed + 1
    EXPECT_EQ(CellNumber(c.Value(row, 4)), oldQty + 7);
    EXPECT_EQ(CellNumber(c.Value(row, 6)), (oldQty + 7) * CellNumber(c.Value(row, 5)));
    int totalRow = row;
    while (totalRow < int(c.rows.size()) && !c.Value(totalRow, 1).contains(" 計"))
        ++totalRow;
    ASSERT_LT(totalRow, int(c.rows.size()));
    const QString sum = c.Formula(totalRow, 6);
    ASSERT_TRUE(sum.startsWith("SUM(G")) << sum.toStdString();
    const int from = sum.mid(5, sum.indexOf(':') - 5).toInt();
    double blockSum = 0;
    for (int r = from - 1; r < totalRow; ++r)
        blockSum += CellNumber(c.Value(r, 6));
    EXPECT_EQ(CellNumber(c.Value(totalRow, 6)), blockSum);
    EXPECT_GT(CellNumber(c.Value(totalRow, 6)), CellNumber(s.Value(totalRow, 6)));
    int grand = 0;
    for (int r = 1; r < 31; ++r)
        if (c.Value(r, 1).contains("合計")) grand = r;
    ASSERT_GT(grand, 0);
    EXPECT_EQ(CellNumber(c.Value(grand, 6)) - CellNumber(s.Value(grand, 6)),
              CellNumber(c.Value(totalRow, 6)) - CellNumber(s.Value(totalRow, 6)));
}

} // namespace

namespace {

// The trade workbook as written, before any spreadsheet program opens it.
TEST_F(WorkbookRecalc, TheTradeWorkbookLooksUpTheMasterAndLinksTheSummary) {
    SetSampleBuken(fm1(), 0);
    fm1().shBtn2.Click();
    fm1().shBtn3.Click();
    WriteWorkItem(322);
    dm1().ExcelFileName = "Pip3_";
    services().files.QueuePath(folder().filePath("Pip3_.xlsx"));
    dm1().PrintBreakdown(fm1().MOGrid30, 300);
    EXPECT_EQ(services().files.Requests().back().request.fileName, "Pip3_.xlsx");
    const auto sheets = xlsxfile::Read(folder().filePath("Pip3_.xlsx"));
    ASSERT_EQ(sheets.size(), 2u);
    const WorkbookReadSheet& zai = sheets[0];
    const WorkbookReadSheet& s = sheets[1];
    EXPECT_EQ(zai.name, "材料 2");
    EXPECT_EQ(s.name, "明細 1");
    const int last = 3 + dm1().CDSetNewM.RecordCount();
    EXPECT_EQ(zai.Value(1, 1), "||||||| 以下材料 ﾃﾞｰﾀ |||||||");
    EXPECT_EQ(zai.Value(1, 9), QString("||set:4 /end:%1||||").arg(last));
    dm1().CDSetNewM.First();
    EXPECT_EQ(zai.Value(3, 0), dm1().CDSetNewM.FieldByName("code").AsString()); // the first record
    const QString range = QString("'材料 2'!$A$4:$H$%1").arg(last);

    auto rowOf = [&](const QString& col0, const QString& name, int from) {
        for (int r = from; r < int(s.rows.size()); ++r)
            if ((col0.isEmpty() || s.Value(r, 0) == col0) && s.Value(r, 1).contains(name)) return r;
        return -1;
    };
    // A priced line: name, specification, unit, factor and price from the master, at its rate.
    const int tank = rowOf("18611", "", 31);
    ASSERT_GT(tank, 0);
    const QString e = QString::number(tank + 1);
    EXPECT_EQ(s.Formula(tank, 1), "IF(ISERROR(VLOOKUP(A" + e + "," + range + ",2,FALSE)),\"\",VLOOKUP(A" + e +
                                      "," + range + ",2,FALSE))");
    EXPECT_TRUE(s.Value(tank, 1).startsWith("受水槽")); // the cached name is the program's
    EXPECT_TRUE(s.Formula(tank, 7).contains(",8,FALSE)"));
    EXPECT_TRUE(
        s.Formula(tank, 5).startsWith("ROUNDDOWN(IF(ISERROR(VLOOKUP(A" + e + "," + range + ",6,FALSE))"));
    EXPECT_TRUE(s.Formula(tank, 5).endsWith("*K" + e + "+0.5, 0)"));
    EXPECT_EQ(s.Value(tank, 10), "0.65");
    // A lump-sum line keeps its own name and price.
    const int joints = rowOf("", "同上継手", tank);
    ASSERT_GT(joints, 0);
    EXPECT_EQ(s.Formula(joints, 1), "");
    EXPECT_EQ(s.Value(joints, 1), "同上継手・接合材");
    EXPECT_NE(s.Value(joints, 5), "");
    // The subtotal adds its block; the summary row of 322 and the grand total follow it.
    const int subtotal = rowOf("", " 計", tank);
    ASSERT_GT(subtotal, 0);
    EXPECT_EQ(s.Formula(subtotal, 6), QString("SUM(G%1:G%2)").arg(tank + 1).arg(subtotal));
    for (int col = 2; col <= 5; ++col)
        EXPECT_EQ(s.Value(subtotal, col), "") << col;
    const int item = rowOf("3227", "", 1);
    ASSERT_GT(item, 0);
    EXPECT_EQ(s.Formula(item, 6), QString("G%1").arg(subtotal + 1));
    const int grand = rowOf("", "合計", 1);
    ASSERT_GT(grand, 0);
    EXPECT_EQ(s.Formula(grand, 6), QString("SUM(G3:G%1)").arg(grand + 1 - 2));
    EXPECT_EQ(s.Value(grand, 6), s.Value(subtotal, 6));
}

} // namespace

namespace {

// Grids saved by earlier versions of the program are workbooks of the older binary format.
TEST_F(WorkbookRecalc, AGridLoadsFromAnOlderXlsWorkbook) {
    const QString soffice = libreoffice::Soffice();
    if (soffice.isEmpty()) GTEST_SKIP() << "soffice (LibreOffice Calc) is not installed on this machine";
    StringGrid& grid = *dm1().GridByTag(51);
    grid.SetColCount(3);
    grid.SetRowCount(4);
    const char* cells[4][3] = {
        {" ", "名称", "数"}, {"1", "say \"yes\", ok", "12.5"}, {"2", "", ""}, {"3", "①～", "end"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            grid.SetCells(c, r, cells[r][c]);
    const QString xlsx = folder().filePath("Grid51_.xlsx"), out = folder().filePath("old");
    QDir().mkpath(out);
    services().files.QueuePath(xlsx);
    dm1().SaveGridXls(grid);
    QString log;
    ASSERT_TRUE(Recalculate(soffice, folder().path(), {xlsx}, out, log, "xls")) << log.toStdString();
    for (int r = 1; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            grid.SetCells(c, r, "x");
    services().files.QueuePath(out + "/Grid51_.xls");
    ASSERT_TRUE(dm1().LoadGridXls(grid, 51));
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(grid.Cells(c, r), cells[r][c]) << r << " " << c;
    EXPECT_EQ(grid.RowCount(), 4);
    EXPECT_EQ(grid.ColCount(), 3);
}

} // namespace
