#include "datamodule/WriterFixture.h"

namespace {

void DefineMaster(ClientDataSet& ds) {
    // A fixture master is filled here; the program's masters take no new records.
    ds.BeforeInsert = nullptr;
    ds.AddFieldDef(QStringLiteral("code"), FieldType::Integer);
    ds.AddFieldDef(QStringLiteral("cd"), FieldType::Integer);
    ds.AddFieldDef(QStringLiteral("mei"), FieldType::String, 40);
    ds.AddFieldDef(QStringLiteral("siyo"), FieldType::String, 40);
    ds.AddFieldDef(QStringLiteral("tai"), FieldType::String, 6);
    ds.AddFieldDef(QStringLiteral("tan"), FieldType::Currency);
    ds.AddFieldDef(QStringLiteral("bu"), FieldType::Float);
    ds.AddFieldDef(QStringLiteral("biko"), FieldType::String, 30);
    ds.CreateDataSet();
}

} // namespace

WriterFixture::WriterFixture() {
    DefineMaster(dm1().CDSetNewM);
    DefineMaster(dm1().CDSetNewE);
    for (StringGrid* rates : {&fm1().MOGrid81, &fm1().MOGrid82}) {
        rates->SetColCount(8);
        rates->SetRowCount(1);
    }
    m_grid = &fm1().FrameMu304.tmsCGridMu;
}

void WriterFixture::Zai(int code, int cd, const char* mei, const char* tai, double tan, double bu,
                        const char* siyo) {
    ClientDataSet& ds = code >= 30000 ? dm1().CDSetNewE : dm1().CDSetNewM;
    ASSERT_TRUE(ds.Append());
    ds.FieldByName(QStringLiteral("code")).SetAsInteger(code);
    if (cd != kNoCd) ds.FieldByName(QStringLiteral("cd")).SetAsInteger(cd);
    ds.FieldByName(QStringLiteral("mei")).SetAsString(QString::fromUtf8(mei));
    ds.FieldByName(QStringLiteral("siyo")).SetAsString(QString::fromUtf8(siyo));
    ds.FieldByName(QStringLiteral("tai")).SetAsString(QString::fromUtf8(tai));
    ds.FieldByName(QStringLiteral("tan")).SetAsFloat(tan);
    ds.FieldByName(QStringLiteral("bu")).SetAsFloat(bu);
    ds.Post();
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
    int row = 1;
    while (row < grid.RowCount() && !(grid.Cells(0, row) == codeText && grid.Cells(1, row) == cdText))
        ++row;
    if (row == grid.RowCount()) grid.SetRowCount(row + 1);
    grid.SetCells(5, row, QString());
    grid.SetCells(6, row, QString());
    grid.SetCells(0, row, code > 0 ? QString::number(code) : QString());
    grid.SetCells(1, row, cd > 0 ? QString::number(cd) : QString());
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
