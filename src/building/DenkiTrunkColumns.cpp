// The storey columns of the trunk-line grid by building use.
#include "building/DenkiTrunkColumns.h"

#include "app/TFm1.h"
#include "building/DenkiDefaults.h"
#include "building/GridColumns.h"
#include "datamodule/TDM1.h"
#include "platform/Colors.h"
#include "platform/StringGrid.h"

namespace {

using namespace gridcolumns;

// The cubicle's place on the roof (tmsC511 row 10).
constexpr int kPlaceRoof = 2;

// A column the trunk-line design fills: grey, fixed and read-only, whole numbers.
void TrunkColumn(StringGrid& g, int c, const QString& header, int width, Qt::Alignment alignment) {
    Col(g, c, header, width, alignment, clBtnFace, edNone, 0, QStringLiteral("%.0n"), 0);
    g.SetColumnFixed(c, true);
    g.SetColumnReadOnly(c, true);
}

QString WithoutBlanks(QString label) {
    label.remove(QLatin1Char(' '));
    label.remove(QChar(0x3000));
    return label;
}

// One column per storey row of the floor table from the first column on, the lowest storey first;
// the column after them is the last and is returned.
int LayStoreyColumns(TFm1& f, int first, int storeys, int width, bool trimOnly) {
    StringGrid& g = f.MOGrid55;
    for (int i = 1; i <= storeys; ++i) {
        const QString label = f.MOGrid1.Cells(0, i);
        const int c = first + i - 1;
        TrunkColumn(g, c, trimOnly ? label.trimmed() : WithoutBlanks(label), width, kCentre);
        g.SetColumnHeaderAlignment(c, kCentre);
    }
    return first + storeys;
}

} // namespace

void SetApartmentTrunkColumns(TFm1& f, const DenkiDims& d) {
    StringGrid& g = f.MOGrid55;
    g.SetColCount(d.T + 12);
    const int last = LayStoreyColumns(f, 11, d.T, 28, false);
    TrunkColumn(g, last, QString(), 45, kLeft);
}

void SetOfficeTrunkColumns(TFm1& f, const DenkiDims& d) {
    if (!f.DM1) return;
    TDM1& dm1 = *f.DM1;
    StringGrid& g = f.MOGrid55;
    g.SetColCount(d.T + 9);
    const int last = LayStoreyColumns(f, 8, d.T, 28, false);
    for (int c = 8; c < last; ++c)
        g.SetColumnFontColor(c, ColorFromBgr(clWindowText));
    // The cubicle's place decides where the roof marker stands; without a cubicle it is not on
    // the roof.
    int place = dm1.GetCellInt(f.tmsC511, 10, 2);
    if (dm1.GetCellInt(f.tmsC511, 9, 2) == 0) place = 1;
    const bool onRoof = place == kPlaceRoof;
    TrunkColumn(g, last, onRoof ? QStringLiteral("RF 囗") : QStringLiteral(" RF"), 40, kLeft);
    g.SetHeader(7, onRoof ? QString() : QStringLiteral("  囗"));
}

void SetElderlyTrunkColumns(TFm1& f) {
    if (!f.DM1) return;
    TDM1& dm1 = *f.DM1;
    dm1.SetCellCode(f.tmsC511, 10, kPlaceRoof, 2);
    StringGrid& g = f.MOGrid55;
    const int storeys = f.gEt_Ukai + f.gEt_Gkai;
    // The columns exist before the design columns get their headers.
    g.SetColCount(storeys + 12);
    dm1.SetKansenHeaders(g);
    const int last = LayStoreyColumns(f, 11, storeys, 38, true);
    TrunkColumn(g, last, QString(), 45, kLeft);
}
