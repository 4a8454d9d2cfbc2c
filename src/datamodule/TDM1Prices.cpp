// The project's prices and rates (the rate grids of the materials page) and the events of the
// breakdown datasets, which share one labour rule: amounts of labour-based lines are man-days ×
// labour price rounded to whole thousands.
#include "datamodule/TDM1.h"

#include "app/TFm1.h"
#include "platform/Numbers.h"

#include <cmath>

namespace {

// A cell's number as a whole number: TextToValue's reading rounded, halves to even. A value too
// large for a whole number of 64 bits stays as it is (no price or code comes near it).
long double WholeOfText(const QString& text) {
    const long double v = TDM1::TextToValue(text);
    return v < 9e18L ? static_cast<long double>(Round(v)) : v;
}

// A rate written as a plain decimal number ("0.05", "-1.5"); 0 when the text is none.
double PlainDecimal(const QString& text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}

struct LineAmount {
    Currency kin;
    double nin = 0;
};

// Labour-based codes: man-days × labour price, rounded to thousands (halves to even). The
// man-days are taken to the four decimals that the amount's currency arithmetic holds, so that
// 0.025 man-days at 20,000 yen are exactly half a thousand. Other lines with a unit: quantity ×
// unit price. Lines without a unit have no amount and no man-days.
LineAmount AmountOfLine(int code, const QString& tai, Currency su, Currency tan, double bu) {
    const long double man = su.ToLongDouble() * static_cast<long double>(bu);
    LineAmount result;
    int flag = 0;
    if (TDM1::IsLabourCode(code)) {
        const Currency labour = Currency::FromLongDouble(man) * tan;
        result.kin = Currency::FromInteger(Round(labour.ToLongDouble() / 1000.0L) * 1000);
        flag = 1;
    } else if (!tai.isEmpty()) {
        result.kin = su * tan;
        flag = 1;
    }
    result.nin = static_cast<double>(flag * man);
    return result;
}

// The same for the current record (or the row being calculated) of a breakdown dataset.
LineAmount AmountOfRecord(ClientDataSet& ds) {
    return AmountOfLine(
        ds.FieldByName(QStringLiteral("code")).AsInteger(), ds.FieldByName(QStringLiteral("tai")).AsString(),
        ds.FieldByName(QStringLiteral("su")).AsCurrency(), ds.FieldByName(QStringLiteral("tan")).AsCurrency(),
        ds.FieldByName(QStringLiteral("bu")).AsFloat());
}

} // namespace

double TDM1::GetProjectPrice(int code, int cd) const {
    const StringGrid& grid = code < 30000 ? m_fm1.MOGrid81 : m_fm1.MOGrid82;
    const bool byClass = cd > 0;
    const long double wanted = byClass ? cd : code;
    for (int row = 1; row < grid.RowCount(); ++row) {
        if (WholeOfText(grid.Cells(byClass ? 1 : 0, row)) != wanted) continue;
        const long double t = WholeOfText(grid.Cells(5, row));
        if (t >= 2) return static_cast<double>(t);
        const QString rate = grid.Cells(6, row);
        return byClass ? PlainDecimal(rate) : TextToValue(rate);
    }
    return 0;
}

bool TDM1::IsLabourCode(int code) {
    return (code >= 10770 && code <= 10773) || code == 10790 || code == 10795 || code == 30780 ||
           code == 30781 || code == 30800 || (code >= 34440 && code <= 34442);
}

// A data-aware control posts a breakdown record through one of the three sources: amount and
// man-days follow its quantity, unit price and labour factor. The handler edits the dataset of
// the source that posts (the work dataset's own record for DSocWork, which has no calculated
// fields), and a labour line's amount follows the man-days of this update, as the calculated
// fields do.
void TDM1::DSocUchiNewMUpdateData(DataSource& sender) {
    ClientDataSet* ds = sender.DataSet();
    if (!ds) return;
    const LineAmount line = AmountOfRecord(*ds);
    ds->FieldByName(QStringLiteral("kin")).SetAsCurrency(line.kin);
    if (Field* kin2 = ds->FindField(QStringLiteral("kin2"))) kin2->SetAsCurrency(line.kin);
    ds->FieldByName(QStringLiteral("nin")).SetAsFloat(line.nin);
    if (Field* nin2 = ds->FindField(QStringLiteral("nin2"))) nin2->SetAsFloat(line.nin);
}

void TDM1::CDSUchiNewMCalcFields(ClientDataSet& ds) {
    if (ds.State() != DataSetState::InternalCalc) return;
    const LineAmount line = AmountOfRecord(ds);
    ds.FieldByName(QStringLiteral("kin2")).SetAsCurrency(line.kin);
    ds.FieldByName(QStringLiteral("kin")).SetAsCurrency(line.kin);
    ds.FieldByName(QStringLiteral("nin2")).SetAsFloat(line.nin);
    ds.FieldByName(QStringLiteral("nin")).SetAsFloat(line.nin);
}

void TDM1::UpdateSumText(DataSetAggregate& aggregate, QString& text) {
    if (aggregate.IsNull()) return;
    const QString value = aggregate.AsString();
    text = (value.isEmpty() ? QStringLiteral("0") : value).left(255);
}

void TDM1::CDSUchiNewMAggregates0Update(DataSetAggregate& aggregate) {
    UpdateSumText(aggregate, PipeTradeSumText);
}

void TDM1::CDSUchiNewEAggregates0Update(DataSetAggregate& aggregate) {
    UpdateSumText(aggregate, ElectricalSumText);
}
