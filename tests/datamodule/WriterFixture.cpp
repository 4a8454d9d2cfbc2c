/*
 * Fills small material masters and rate grids, has dm1().WriteMeiLine write breakdown lines from
 * them, and reads the result back as text. The inputs go in first through Zai, Rate and ClassRate.
 * Start then clears the shared record and filters the grid, and Write hands both on together with
 * the module number Start stored, so Start has to come before Write.
 */
#include "datamodule/WriterFixture.h"

#include "support/FixtureMaster.h"

WriterFixture::WriterFixture() {
    fixturemaster::Define(dm1().CDSetNewM);
    fixturemaster::Define(dm1().CDSetNewE);
    for (StringGrid* rates : {&fm1().MOGrid81, &fm1().MOGrid82}) {
        rates->SetColCount(8);
        rates->SetRowCount(1);
    }
    m_grid = &fm1().FrameMu304.tmsCGridMu;
}

void WriterFixture::Zai(int code, int cd, const char* mei, const char* tai, double tan, double bu,
                        const char* siyo) {
    ClientDataSet& ds = code >= 30000 ? dm1().CDSetNewE : dm1().CDSetNewM;
    fixturemaster::Add(ds, code, cd, QString::fromUtf8(mei), QString::fromUtf8(tai), tan, bu,
                       QString::fromUtf8(siyo));
}

void WriterFixture::Rate(int code, double rate) {
    RateRow(code >= 30000 ? fm1().MOGrid82 : fm1().MOGrid81, code, 0, rate);
}

// Classes are looked up in the grid of the line's code: both grids carry them.
void WriterFixture::ClassRate(int cd, double rate) {
    RateRow(fm1().MOGrid81, 0, cd, rate);
    RateRow(fm1().MOGrid82, 0, cd, rate);
}

void WriterFixture::RateRow(StringGrid& grid, int code, int cd, double rate) {
    // Column 0 the code, 1 the class, 5 a price, 6 a rate.
    const QString codeText = code > 0 ? QString::number(code) : QString();
    const QString cdText = cd > 0 ? QString::number(cd) : QString();
    // Row 0 is passed over. A row with the same code and class is reused, so a second call
    // replaces its rate; otherwise one row is added.
    int row = 1;
    while (row < grid.RowCount() && !(grid.Cells(0, row) == codeText && grid.Cells(1, row) == cdText))
        ++row;
    if (row == grid.RowCount()) grid.SetRowCount(row + 1);
    grid.SetCells(5, row, QString());
    grid.SetCells(6, row, QString());
    grid.SetCells(0, row, code > 0 ? QString::number(code) : QString());
    grid.SetCells(1, row, cd > 0 ? QString::number(cd) : QString());
    // 2 or more goes to column 5, less to column 6: 1.5 is a rate, 2 a price. Both were cleared
    // above, so a reused row never keeps the other kind.
    grid.SetCells(rate >= 2 ? 5 : 6, row, QString::number(rate, 'g', 15));
}

void WriterFixture::Start(int m) {
    module = m;
    TFm1::ClearWriteRec(rec);
    rec.Started = 1;
    rec.Count = m * 1000;
    grid().SetFilterActive(false);
    grid().SetFilterCondition(TFrameMu::ColKno, TDM1::KnoFilterText(m, true));
    grid().SetFilterActive(true);
}

void WriterFixture::Write(int qty, int code, int k, int serial, const QString& text) {
    // Module 3 with the default k of 2 passes 32.
    dm1().WriteMeiLine(grid(), qty, module, code, module * 10 + k, 0, serial, rec, text);
}

QString WriterFixture::RowText(int row) const {
    if (row < 0) row = LastLine();
    QStringList cells;
    for (int c = TFrameMu::ColCode; c <= TFrameMu::ColKno; ++c)
        cells << grid().Cells(c, row);
    return cells.join(QLatin1Char('|'));
}

QStringList WriterFixture::Messages() const {
    QStringList texts;
    for (const MessageRequest& r : const_cast<WriterFixture*>(this)->services().messages.Shown())
        texts << r.text;
    return texts;
}
