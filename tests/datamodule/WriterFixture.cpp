#include "datamodule/WriterFixture.h"

namespace {

void DefineMaster(ClientDataSet& ds) {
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
    DefineMaster(m_masterM);
    DefineMaster(m_masterE);
    dm1().WriterMaster = [this](bool electrical) { return electrical ? &m_masterE : &m_masterM; };
    dm1().WriterProjectPrice = [this](int code, int cd) {
        const auto it = m_rates.find(cd > 0 ? std::pair{0, cd} : std::pair{code, 0});
        return it == m_rates.end() ? 0.0 : it->second;
    };
    m_grid = &fm1().FrameMu304.tmsCGridMu;
}

void WriterFixture::Zai(int code, int cd, const char* mei, const char* tai, double tan, double bu,
                        const char* siyo) {
    ClientDataSet& ds = code >= 30000 ? m_masterE : m_masterM;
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
