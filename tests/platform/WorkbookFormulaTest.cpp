// The program's reading of its workbook formulas, and the rule that a formula which would come to
// another value than the program's is written as the program's value.
#include "platform/WorkbookFormula.h"

#include "platform/Workbook.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using workbookformula::Evaluate;
using workbookformula::SettleFormulas;
using Kind = workbookformula::Value::Kind;

// A master sheet of three records and a breakdown sheet of two lines, as the trade workbook has them.
Workbook SmallBook() {
    Workbook book;
    WorkbookSheet& master = book.AddSheet(QStringLiteral("材料 2"));
    const struct {
        double code;
        const char* name;
        const char* spec;
        double price, factor;
    } records[] = {{10330, "排水管", "VP 50", 1250, 0.065},
                   {10521, "ﾃﾞｨｽﾎﾟｰｻﾞ 処理槽", "FRP製", 227500, 0},
                   {10522, "同上", "", 0, 0.5}};
    for (int i = 0; i < 3; ++i) {
        master.SetNumber(3 + i, 0, records[i].code);
        master.SetText(3 + i, 1, QString::fromUtf8(records[i].name));
        master.SetText(3 + i, 2, QString::fromUtf8(records[i].spec));
        master.SetNumber(3 + i, 5, records[i].price);
        master.SetNumber(3 + i, 7, records[i].factor);
    }
    WorkbookSheet& lines = book.AddSheet(QStringLiteral("明細 1"));
    lines.SetNumber(2, 0, 10330);
    lines.SetNumber(2, 4, 12.5); // E3: metres
    lines.SetNumber(2, 5, 1300); // F3: price
    lines.SetNumber(2, 6, 16250);
    lines.SetText(2, 9, QStringLiteral("   b"));
    lines.SetNumber(3, 0, 10521);
    lines.SetNumber(3, 4, 2.5);
    lines.SetNumber(3, 5, 7414000);
    lines.SetFormula(3, 6, QStringLiteral("=E4*F4"), 18535000); // G4, a formula cell
    lines.SetText(3, 9, QStringLiteral("   A"));
    lines.SetNumber(3, 10, 1.04); // K4: the rate
    return book;
}

TEST(WorkbookFormula, ReadsTheFormulasTheProgramWrites) {
    const Workbook book = SmallBook();
    const QString lookup = QStringLiteral("VLOOKUP(A4,'材料 2'!$A$4:$H$6,%1,FALSE)");
    const struct {
        QString formula;
        double number;
    } numbers[] = {
        {QStringLiteral("=E3*F3"), 16250},
        {QStringLiteral("=G4"), 18535000}, // a formula cell at its cached result
        {QStringLiteral("=SUM(G3:G4)"), 16250 + 18535000},
        {QStringLiteral("=SUM(G3:G4,G3,-1)"), 2 * 16250 + 18535000 - 1},
        {QStringLiteral("=ROUND(E3*0.065, 3)"), 0.813},
        {QStringLiteral("=ROUND(2.5,0)+ROUND(-2.5,0)*10"), 3 - 30},
        {QStringLiteral("=ROUND(1234567,-3)"), 1235000},
        {QStringLiteral("=ROUND(1.005,2)"), 1.01}, // as shown, not as stored
        {QStringLiteral("=ROUNDDOWN(227500*1.04+0.5, 0)"), 236600},
        {QStringLiteral("=ROUNDUP(SUM(G3:G3)*0.05,-1)"), 820},
        {QStringLiteral("=ROUNDUP(-12.1,0)"), -13},
        {QStringLiteral("=MOD(16250,1000)"), 250},
        {QStringLiteral("=1000-MOD(-250,1000)"), 250},
        {QStringLiteral("=IF(MOD(G3,1000)<>0,1000-MOD(G3,1000), 0)"), 750},
        {QStringLiteral("=SUMIF(J3:J4,\"* b*\",G3:G4)"), 16250},
        {QStringLiteral("=SUMIF(J3:J4,\"* A*\",G3:G4)+SUMIF(J3:J4,\"*x*\",G3:G4)"), 18535000},
        {QStringLiteral("=SUMIF(E3:E4,\">=3\",F3:F4)"), 1300},
        {QStringLiteral("=") + lookup.arg(6) + QStringLiteral("*K4"), 236600},
        {QStringLiteral("=IF(ISERROR(") + lookup.arg(8) + QStringLiteral("),\"\",") + lookup.arg(8) +
             QStringLiteral(")"),
         0},
        {QStringLiteral("=2^3/4-(1+1)"), 0},
    };
    for (const auto& c : numbers) {
        const auto v = Evaluate(book, 1, c.formula);
        ASSERT_TRUE(v.has_value()) << c.formula.toStdString();
        EXPECT_EQ(v->kind, Kind::Number) << c.formula.toStdString();
        EXPECT_NEAR(v->number, c.number, 1e-9) << c.formula.toStdString();
    }
    const struct {
        QString formula;
        QString text;
    } texts[] = {
        {QStringLiteral("=IF(ISERROR(") + lookup.arg(2) + QStringLiteral("),\"\",") + lookup.arg(2) +
             QStringLiteral(")"),
         QStringLiteral("ﾃﾞｨｽﾎﾟｰｻﾞ 処理槽")},
        {QStringLiteral("=") + lookup.arg(3), QStringLiteral("FRP製")},
        // A code the master lacks: the error the formula catches.
        {QStringLiteral("=IF(ISERROR(VLOOKUP(99,'材料 2'!$A$4:$H$6,2,FALSE)),\"\",1)"), QString()},
        {QStringLiteral("=\"a\"\"b\"&E3"), QStringLiteral("a\"b12.5")},
    };
    for (const auto& c : texts) {
        const auto v = Evaluate(book, 1, c.formula);
        ASSERT_TRUE(v.has_value()) << c.formula.toStdString();
        EXPECT_EQ(v->kind, Kind::Text) << c.formula.toStdString();
        EXPECT_EQ(v->text, c.text) << c.formula.toStdString();
    }
    EXPECT_EQ(Evaluate(book, 1, QStringLiteral("=VLOOKUP(99,'材料 2'!$A$4:$H$6,2,FALSE)"))->kind,
              Kind::Error);
    EXPECT_EQ(Evaluate(book, 1, QStringLiteral("=1/0"))->kind, Kind::Error);
    // What it does not know, or cannot read, has no value at all.
    for (const char* unknown : {"=NOW()", "=SUM(G3:G4", "=VLOOKUP(A4,'材料 2'!$A$4:$H$6,2,TRUE)",
                                "='その他'!A1", "=E3*", "=E3 F3", "=1+\"open"})
        EXPECT_FALSE(Evaluate(book, 1, QString::fromUtf8(unknown)).has_value()) << unknown;
}

TEST(WorkbookFormula, AFormulaThatComesToAnotherValueIsWrittenAsTheProgramsValue) {
    Workbook book = SmallBook();
    WorkbookSheet& lines = book.Sheets()[1];
    const QString lookup = QStringLiteral("VLOOKUP(A%1,'材料 2'!$A$4:$H$6,%2,FALSE)");
    // Line 3 as the master prices and names it; line 4 priced and specified by the program otherwise
    // (a tank priced by its capacity, its specification with the capacity).
    lines.SetFormulaText(2, 1, QStringLiteral("=") + lookup.arg(3).arg(2), QStringLiteral("排水管"));
    lines.SetFormula(
        2, 5, QStringLiteral("=ROUNDDOWN(") + lookup.arg(3).arg(6) + QStringLiteral("*1.04+0.5, 0)"), 1300);
    lines.SetFormula(2, 6, QStringLiteral("=E3*F3"), 16250);
    lines.SetFormulaText(3, 2, QStringLiteral("=") + lookup.arg(4).arg(3), QStringLiteral("FRP製×179人槽"));
    lines.SetFormula(
        3, 5, QStringLiteral("=ROUNDDOWN(") + lookup.arg(4).arg(6) + QStringLiteral("*K4+0.5, 0)"), 7414000);
    // A labour line's man-days the program summed otherwise; a formula of a kind it cannot read.
    lines.SetFormula(3, 8, QStringLiteral("=ROUND(E4*H4, 3)"), 17.068);
    lines.SetFormula(4, 6, QStringLiteral("=TODAY()"), 5);
    // The consumables line of the all-formulas choice may stray, as the user was warned.
    lines.SetFormula(4, 5, QStringLiteral("=ROUND(SUM(G3:G4)*0.03,-3)"), 1000, true);

    EXPECT_EQ(SettleFormulas(book), 4);
    EXPECT_EQ(lines.Cell(2, 1).kind, WorkbookCell::Kind::Formula);
    EXPECT_EQ(lines.Cell(2, 5).kind, WorkbookCell::Kind::Formula);
    EXPECT_EQ(lines.Cell(2, 6).kind, WorkbookCell::Kind::Formula);
    // G4 = E4*F4 with the program's price stays a formula: it comes to the program's amount.
    EXPECT_EQ(lines.Cell(3, 6).kind, WorkbookCell::Kind::Formula);
    EXPECT_EQ(lines.Cell(3, 2).kind, WorkbookCell::Kind::Text);
    EXPECT_EQ(lines.Cell(3, 2).text, QStringLiteral("FRP製×179人槽"));
    EXPECT_EQ(lines.Cell(3, 5).kind, WorkbookCell::Kind::Number);
    EXPECT_EQ(lines.Cell(3, 5).number, 7414000);
    EXPECT_EQ(lines.Cell(3, 8).kind, WorkbookCell::Kind::Number);
    EXPECT_EQ(lines.Cell(3, 8).number, 17.068);
    EXPECT_EQ(lines.Cell(4, 6).kind, WorkbookCell::Kind::Number);
    EXPECT_EQ(lines.Cell(4, 5).kind, WorkbookCell::Kind::Formula);
}

} // namespace
