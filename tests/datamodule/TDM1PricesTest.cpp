// The project's prices from the rate grids, and the amounts of the breakdown datasets.
#include "support/ProgramFixture.h"

#include <cmath>

namespace {

QString U(const char* s) {
    return QString::fromUtf8(s);
}

class ProjectPrices : public ProgramFixture {
protected:
    void rows(StringGrid& grid, const std::vector<QStringList>& rows) {
        grid.SetRowCount(int(rows.size()) + 1);
        for (int r = 0; r < int(rows.size()); ++r)
            for (int c = 0; c < rows[r].size(); ++c)
                grid.SetCells(c, r + 1, rows[r][c]);
    }
};

TEST_F(ProjectPrices, FindTheirRowByCodeOrClassInTheTableOfTheCode) {
    // code, cd, mei, siyo, tai, tan, bu
    rows(fm1().MOGrid81, {{"10503", "0", "heading", "", "", "0", "0"},
                          {"10737", "831", "rate", "", "", "1", "0.05"},
                          {"10770", "851", "labour", "", "", "21000", "0"},
                          {"10771", "851", "second of the class", "", "", "1", "0.07"},
                          {"10800", "871", "plain", "", "", "1", "-0.5"},
                          {"10805", "872", "unit words", "", "", "1", "1.5[式]"},
                          {"10810", "873", "price 2", "", "", "2", "0.9"}});
    rows(fm1().MOGrid82,
         {{"30000", "0", "", "", "", "3000", ""}, {"30780", "951", "", "", "", "22,000", ""}});
    struct Case {
        int code, cd;
        double expected;
    } cases[] = {
        {10737, 0, 0.05},                        // tan 1 sends the lookup to the rate
        {10737, 831, 0.05},                      // the same row by its class
        {10810, 0, 2},                           // a price of 2 is the price
        {10770, 0, 21000},  {10771, 851, 21000}, // two rows of one class: the first wins
        {10771, 0, 0.07},   {10800, 871, -0.5},  // by class the rate is a plain decimal number
        {10800, 0, 0},                           // by code it is read as a cell number: not above 0
        {10805, 0, 1.5},    {10805, 872, 0},     {30000, 0, 3000}, // 30000 belongs to the electrical table
        {30780, 0, 22000},  {10999, 0, 0},       {10770, 999, 0},  {30780, 851, 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(dm1().GetProjectPrice(c.code, c.cd), c.expected) << c.code << " cd " << c.cd;
}

TEST(LabourCodes, AreTheLabourAndTerminationCodes) {
    for (int code : {10770, 10771, 10772, 10773, 10790, 10795, 30780, 30781, 30800, 34440, 34441, 34442})
        EXPECT_TRUE(TDM1::IsLabourCode(code)) << code;
    for (int code : {10769, 10774, 10780, 10791, 30779, 30782, 30799, 30801, 34439, 34443, 0})
        EXPECT_FALSE(TDM1::IsLabourCode(code)) << code;
}

// Breakdown records as a data-aware grid posts them.
class BreakdownAmounts : public ProgramFixture {
protected:
    BreakdownAmounts() {
        for (ClientDataSet* ds : {&dm1().CDSUchiNewM, &dm1().CDSUchiNewE, &dm1().cdsWork})
            ds->CreateDataSet();
    }

    void append(ClientDataSet& ds, int code, const char* tai, double su, double tan, double bu,
                double nin = 0) {
        ds.Append();
        ds.FieldByName(QStringLiteral("No")).SetAsInteger(ds.RecordCount() + 1);
        ds.FieldByName(QStringLiteral("code")).SetAsInteger(code);
        ds.FieldByName(QStringLiteral("tai")).SetAsString(U(tai));
        ds.FieldByName(QStringLiteral("su")).SetAsCurrency(Currency::FromLongDouble(su));
        ds.FieldByName(QStringLiteral("tan")).SetAsCurrency(Currency::FromLongDouble(tan));
        ds.FieldByName(QStringLiteral("bu")).SetAsFloat(bu);
        ds.FieldByName(QStringLiteral("nin")).SetAsFloat(nin);
        ds.Post();
    }
    static qint64 yen(ClientDataSet& ds, const char* field) {
        return ds.FieldByName(QString::fromLatin1(field)).AsCurrency().Raw() / Currency::Scale;
    }
    static double manDays(ClientDataSet& ds, const char* field) {
        return ds.FieldByName(QString::fromLatin1(field)).AsFloat();
    }
};

// Labour lines: man-days × labour price rounded to thousands, a half to the even thousand.
TEST_F(BreakdownAmounts, LabourLinesRoundManDaysTimesPriceToThousandsHalvesToEven) {
    struct Case {
        double bu;
        qint64 amount;
    } cases[] = {{0.3, 6000}, {0.01, 0}, {0.03, 1000}, {0.025, 0}, {0.075, 2000}, {0.125, 2000}};
    for (const Case& c : cases) {
        ClientDataSet& ds = dm1().CDSUchiNewM;
        append(ds, 10770, "", 1, 20000, c.bu);
        ds.Last();
        EXPECT_EQ(yen(ds, "kin2"), c.amount) << c.bu;
        EXPECT_DOUBLE_EQ(manDays(ds, "nin2"), c.bu);
    }
}

TEST_F(BreakdownAmounts, OtherLinesAreQuantityTimesPriceWithAUnitAndNothingWithout) {
    ClientDataSet& ds = dm1().CDSUchiNewE;
    append(ds, 32001, "ｍ", 12.5, 150, 0.02);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("kin2")).AsCurrency(), Currency::FromInteger(1875));
    EXPECT_NEAR(manDays(ds, "nin2"), 0.25, 1e-12);
    append(ds, 30989, "", 3, 1000, 0.5);
    ds.Last();
    EXPECT_EQ(yen(ds, "kin2"), 0);
    EXPECT_EQ(manDays(ds, "nin2"), 0);
    EXPECT_EQ(dm1().ElectricalSumText, QStringLiteral("1875"));
    EXPECT_TRUE(dm1().PipeTradeSumText.isEmpty());
}

// A posted edit recomputes the stored amount and man-days; a labour line takes the man-days of
// this edit, not the ones stored before it.
TEST_F(BreakdownAmounts, PostingThroughASourceRecomputesAmountAndManDaysOfTheEdit) {
    ClientDataSet& ds = dm1().CDSUchiNewM;
    append(ds, 10770, "", 1, 20000, 0.3, 0.3);
    ds.Edit();
    ds.FieldByName(QStringLiteral("su")).SetAsCurrency(Currency::FromInteger(2));
    dm1().DSocUchiNewM.PostRecord();
    EXPECT_EQ(ds.State(), DataSetState::Browse);
    EXPECT_EQ(yen(ds, "kin"), 12000);
    EXPECT_DOUBLE_EQ(manDays(ds, "nin"), 0.6);
    EXPECT_EQ(yen(ds, "kin2"), 12000);
}

// The work dataset's source edits the work record itself; the electrical breakdown is untouched.
TEST_F(BreakdownAmounts, TheWorkSourceEditsTheWorkRecord) {
    append(dm1().CDSUchiNewE, 35001, "個", 1, 500, 0.1);
    ClientDataSet& work = dm1().cdsWork;
    append(work, 35001, "個", 1, 500, 0.1);
    work.Edit();
    work.FieldByName(QStringLiteral("su")).SetAsCurrency(Currency::FromInteger(4));
    dm1().DSocWork.PostRecord();
    EXPECT_EQ(yen(work, "kin"), 2000);
    EXPECT_NEAR(manDays(work, "nin"), 0.4, 1e-12);
    EXPECT_TRUE(dm1().CDSUchiNewE.FieldByName(QStringLiteral("kin")).IsNull());
    EXPECT_EQ(yen(dm1().CDSUchiNewE, "kin2"), 500);
    EXPECT_EQ(dm1().CDSUchiNewE.State(), DataSetState::Browse);
}

} // namespace
