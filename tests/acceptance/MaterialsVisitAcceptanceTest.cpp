// A look at the materials page is no change of the outline: the apartment sample generated and an
// entry typed on the electrical page, the estimator looks at the materials page (and writes a
// master there), goes back to the outline, the areas and the trade page, and finds every entry,
// summary and breakdown as it was. A price written to a master is booked at the next generation.
#include "AcceptanceWalk.h"

#include "app/TFrameMu.h"

namespace {

class MaterialsVisit : public AcceptanceWalk {
protected:
    void SetUp() override {
        WalkSample(0);
        GenerateTrade(kTradePages[2]);
    }
    // The project saved from the outline page: every grid of the estimate, the breakdowns among
    // them, and the state of the outline.
    QByteArray Save(const QString& name) {
        Press("shBtn1");
        return SaveProject(name);
    }
    // The public lighting's count of the second floor, typed over as the estimator types it.
    void TypeLightingCount(const QString& text) {
        StringGrid& g = fm1().MOGrid53;
        for (int r = 1; r < g.RowCount() && !typedRow; ++r)
            if (g.Cells(0, r).remove(QLatin1Char(' ')) == QStringLiteral("2F"))
                for (int c = g.FixedCols(); c < g.ColCount() && !typedRow; ++c)
                    if (g.Cells(c, r) == QStringLiteral("2") && !g.IsReadOnly(c, r)) {
                        typedRow = r;
                        typedCol = c;
                    }
        ASSERT_GT(typedRow, 0);
        g.UserClickCell(typedCol, typedRow);
        ASSERT_TRUE(g.UserEditCell(typedCol, typedRow, text));
        QApplication::processEvents();
    }
    int typedRow = 0, typedCol = 0;
};

TEST_F(MaterialsVisit, ALookAtTheMaterialsPageKeepsEveryEntrySummaryAndBreakdown) {
    Press("shBtn5");
    TypeLightingCount(QStringLiteral("7"));
    const std::array<QStringList, 3> summaries = Summaries();
    const QStringList floors = ShownGrid(fm1().MOGrid1);
    const QStringList lighting = ShownGrid(fm1().MOGrid53);
    const QByteArray saved = Save(QStringLiteral("before.vam"));

    // Looked at only, then once more with a master written.
    for (const bool write : {false, true}) {
        SCOPED_TRACE(write ? "written" : "looked at");
        Press("shBtn8");
        if (write) {
            Press("ShineBtn6");
            Press("SpBtnZaiWrite");
            EXPECT_EQ(services().messages.Texts().back(), QStringLiteral("書き込みました。"));
        }
        const size_t asked = services().messages.Texts().size();
        Press("shBtn1");
        Press("shBtn2");
        // No question, and nothing laid out again.
        EXPECT_EQ(services().messages.Texts().size(), asked);
        EXPECT_FALSE(fm1().kFlgMd);
        EXPECT_TRUE(ShownGrid(fm1().MOGrid1) == floors);
        Press("shBtn5");
        EXPECT_EQ(fm1().MOGrid53.Cells(typedCol, typedRow), QStringLiteral("7"));
        EXPECT_TRUE(ShownGrid(fm1().MOGrid53) == lighting);
        EXPECT_EQ(Differences(summaries, Summaries()), "");
        // Every grid of the project, the breakdowns among them, as it was saved before.
        EXPECT_TRUE(Save(write ? QStringLiteral("written.vam") : QStringLiteral("looked.vam")) == saved);
    }
}

TEST_F(MaterialsVisit, APriceWrittenToTheMasterIsBookedAtTheNextGeneration) {
    // A line of the breakdown priced from the electrical master as it stands.
    const StringGrid* frame = ShowBreakdownFrame(547);
    ASSERT_NE(frame, nullptr);
    int line = 0, code = 0;
    for (int r = 1; r < frame->RowCount() - 1 && !line; ++r) {
        const int c = frame->Cells(TFrameMu::ColCode, r).toInt();
        if (c > 30900 && Amount(frame->Cells(TFrameMu::ColTan, r)) > 0) {
            line = r;
            code = c;
        }
    }
    ASSERT_GT(line, 0);
    const qint64 before = Amount(frame->Cells(TFrameMu::ColTan, line));

    // The master's price doubled on the materials page, written, and the trade generated again.
    Press("shBtn8");
    Press("ShineBtn6");
    ClientDataSet& master = dm1().CDSetNewE;
    ASSERT_TRUE(master.Locate(QStringLiteral("code"), code));
    const qint64 price = Amount(master.FieldByName(QStringLiteral("tan")).AsString());
    ASSERT_GT(price, 0);
    TtmsDBGrid& list = fm1().MDBGrid1;
    const int row = master.RecNo();
    list.UserClickCell(7, row);
    ASSERT_TRUE(list.UserEditCell(7, row, QString::number(price * 2)));
    Press("SpBtnZaiWrite");
    EXPECT_EQ(services().messages.Texts().back(), QStringLiteral("書き込みました。"));
    Press("shBtn5");
    Press("ShBtn500");
    frame = ShowBreakdownFrame(547);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Cells(TFrameMu::ColCode, line).toInt(), code);
    const qint64 after = Amount(frame->Cells(TFrameMu::ColTan, line));
    EXPECT_NE(after, before);
    // The unit price follows the master's price by the same rate.
    EXPECT_NEAR(double(after), double(before) * 2, 2.0);
}

} // namespace
