/*
 * Works out fixture counts or illuminance for one lighting cell and mirrors the working in the
 * main window's calculator fields. CalcLightingCell does the arithmetic with gCol and gRow as its
 * position. RecalcLightingRow reads the inputs from a grid row, calls it, and then fills the
 * fields for its own row. ShowLumenCalc starts from values passed in and updates the answer after
 * an edit. Lamp flux and factors come from GetFixtureData, and a product of zero gives no count.
 */
#include "trades/electrical/common/LumenCalculator.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Format.h"
#include "platform/Numbers.h"
#include "trades/electrical/common/LumenMethod.h"

#include <algorithm>
#include <array>

namespace {

using Columns = std::array<int, 6>;
// The room groups repeat every nine columns: slot s has its first fixture in column 7 + 9s and its
// second two columns further on.
constexpr Columns kFirstFixture{7, 16, 25, 34, 43, 52};
constexpr Columns kSecondFixture{9, 18, 27, 36, 45, 54};
constexpr Columns kSpaceFixture{2, 5, 8, 11, 14, 17};
constexpr Columns kOutdoor{25, 27, 29, 0, 0, 0};

// The zeros that pad kOutdoor are not columns, so the test for col > 0 keeps column 0 from
// matching them.
bool In(const Columns& set, int col) {
    return col > 0 && std::find(set.begin(), set.end(), col) != set.end();
}
// The two fixture column sets of a lighting grid.
const Columns& FirstSet(int tag) {
    return tag == 53 ? kSpaceFixture : kFirstFixture;
}
const Columns& SecondSet(int tag) {
    return tag == 53 ? kOutdoor : kSecondFixture;
}

QString IndexCaption(long double k) {
    return QStringLiteral("Lm ÷ 照明率(") + FormatFloat(QStringLiteral("0.0"), k) + QStringLiteral("):");
}

// Lux of n fixtures per room, and fixtures per room for a lux; Φ > 0.
int LuxOf(long double flux, int count, int area) {
    // The flux here is already lamp flux × utilisation × maintenance. With 3,000 lm, 0.5 and 0.75
    // it is 1,125 lm, so 4 fixtures over 20 m² give 225 lx. The callers make sure that area is
    // above zero.
    return RoundInt(flux * count / area);
}
int CountFor(long double flux, int lux, int area) {
    // The product is formed in 64 bits so that the range check sees its true value. 20 m² at 300
    // lx over 1,125 lm is 5.33, so 6 fixtures.
    return CeilInt((long double)CheckedInt32(qint64(area) * lux) / flux);
}

void ShowPlace(TFm1& fm1, int nameCol) {
    fm1.Label50aFL.SetCaption(fm1.MOGrid52.Cells(0, fm1.gRow));
    fm1.Label50aFL.SetTag(fm1.gRow);
    fm1.Label50bMei.SetCaption(fm1.MOGrid52.Cells(nameCol, fm1.gRow) + QStringLiteral(":"));
}

void ShowFactors(TFm1& fm1, int area, int f, double u, double m) {
    fm1.SaNum3_men.SetText(QString::number(area));
    fm1.SaNum4_Lm.SetText(QString::number(f));
    fm1.SaNum5_U.SetText(FormatFloat(QStringLiteral("0.00"), u));
    fm1.SaNum6_M.SetText(FormatFloat(QStringLiteral("0.00"), m));
}

int OutdoorCount(const TFm1& fm1) {
    if (fm1.gRow - fm1.gEt_Gkai != 1) return 0; // outdoor lights belong to the ground floor
    const long double open = (long double)fm1.gEt_SikiMen - (long double)fm1.gEt_ChoHen * fm1.gEt_TanHen;
    // The floor of 20 also covers a plot smaller than the building's rectangle. An open area of
    // 505 - 20 × 10 = 305 gives 214 here, hence 2 lights in column 25 (per 150) and 4 in column 27
    // (per 60). Column 29 goes by gEt_ChoHen instead: 20 / 8 gives 3.
    const qint64 o = std::max<qint64>(Ceil(open * 0.7L), 20);
    switch (fm1.gCol) {
    case 25:
        return CeilInt(o / 150.0L);
    case 27:
        return CeilInt(o / 60.0L);
    default:
        return CeilInt(fm1.gEt_ChoHen / 8.0L);
    }
}

} // namespace

// The grid packs the filled slots (rooms and area given), so slot s is the (s + 1)-th filled one,
// not slot s + 1 of a floor whose first slots are empty.
int FloorSlotOf(const TFm1& fm1, int row, int s) {
    for (int k = 1, filled = 0; k <= 6; ++k) {
        if (fm1.MOGrid1.Cells(fm1.ggSu[k], row).isEmpty() || fm1.MOGrid1.Cells(fm1.ggMe[k], row).isEmpty())
            continue;
        // With slot 1 empty and slots 2 and 3 filled, s = 0 returns 2 and s = 1 returns 3.
        if (filled++ == s) return k;
    }
    // Reached when the row has no more than s filled slots; the plain position is then the answer.
    return s + 1;
}

int CalcLightingCell(TFm1& fm1, int code, int area, bool luxMode, bool deskLevel, double height, double side,
                     int value) {
    const int tag = fm1.gCalTag;
    // Outdoor cells have no room behind them, so they leave before the room dimensions are tested.
    if (tag == 53 && In(kOutdoor, fm1.gCol)) return OutdoorCount(fm1);
    if (area <= 0 || side < 0.8 || height < 1 || fm1.gCol <= 1) return 0;
    const long double hw = deskLevel ? height - 0.7L : height;
    // The second side follows from the area. 20 m² with a side of 4 m gives 5 m; at a height of
    // 2.7 m and desk level, k = 20 / (9 × 2.0) = 1.11, which GetFixtureData takes to the step 1.0.
    const long double y = (long double)area / side;
    long double k = 0;
    double m = 0, u = 0;
    int f = 0;
    if ((side + y) * hw > 0) {
        k = area / ((side + y) * hw);
        u = GetFixtureData(code, m, f, double(k));
    }
    const long double flux = (long double)f * u * m;
    int result = 0;
    // A fixture without data leaves the flux at 0, and this test then keeps the result at 0
    // instead of dividing by it.
    if (flux > 0) result = luxMode ? LuxOf(flux, value, area) : CountFor(flux, value, area);
    const bool first = In(kFirstFixture, fm1.gCol);
    if (tag == 52 && (first || In(kSecondFixture, fm1.gCol))) {
        // Both offsets lead to the same name column of the room group, because the second fixture
        // stands two columns after the first.
        ShowPlace(fm1, fm1.gCol - (first ? 5 : 7));
        ShowFactors(fm1, area, f, u, m);
        fm1.SaNum1_Dai.SetText(QString::number(first ? result : value));
        fm1.SaNum2_Lx.SetText(QString::number(first ? value : result));
        fm1.Label53.SetCaption(IndexCaption(k));
    }
    return result;
}

int RecalcLightingRow(TFm1& fm1, int gridTag, int col, const QString& roomName, bool luxMode,
                      const QString& valueText, int row) {
    TDM1& dm1 = *fm1.DM1;
    const int value = RoundInt(TDM1::TextToValue(valueText));
    const StringGrid* grid = dm1.GridByTag(gridTag);
    if (!grid) return 0;
    const bool second = In(SecondSet(gridTag), col);
    if (!second && !In(FirstSet(gridTag), col)) return 0;
    // The other cells of the group are addressed from the first fixture's column, so a second
    // fixture is moved back two columns.
    const int f = second ? col - 2 : col;
    const bool desk = grid->Cells(f - 2, row) == QStringLiteral("Y");
    // Text that does not start with a five-digit number becomes 0, a code for which GetFixtureData
    // has no data.
    const int code = grid->Cells(f, row).left(5).toInt();
    double height = 0, length = 0;
    int area = 0, rooms = 0;
    // In MOGrid52, column 7 gives room slot 0 and column 52 slot 5, which FloorSlotOf turns into
    // the floor table's slot.
    const int slot = gridTag == 52 ? FloorSlotOf(fm1, row, (f + 2) / 9 - 1) : (f + 2) / 9;
    const double side = dm1.GetAreaDimensions(slot, row, roomName, height, length, area, rooms);
    if (rooms <= 0 || area <= 0 || height < 1.5) return 0;
    const int computed = CalcLightingCell(fm1, code, area, luxMode, desk, height, side, value);
    // A count is per room until here: 3 fixtures in each of 4 rooms return 12, while the
    // calculator below still shows 3. Lux does not depend on the number of rooms.
    const int result = luxMode ? computed : CheckedInt32(qint64(computed) * rooms);

    // These fields are filled after CalcLightingCell because that call may have put the place and
    // factors of gRow into them.
    fm1.Label50aFL.SetCaption(grid->Cells(0, row));
    fm1.Label50aFL.SetTag(row);
    fm1.Label50bMei.SetCaption(grid->Cells(f - 5, row) + QStringLiteral(":"));
    const long double hw = desk ? height - 0.7L : height;
    const long double k = (side + length) * hw > 0 ? area / ((side + length) * hw) : 0;
    double m = 0;
    int flux = 0;
    const double u = GetFixtureData(code, m, flux, double(k));
    ShowFactors(fm1, area, flux, u, m);
    fm1.Label53.SetCaption(IndexCaption(k));
    fm1.SaNum1_Dai.SetText(QString::number(luxMode ? value : computed));
    fm1.SaNum2_Lx.SetText(QString::number(luxMode ? computed : value));
    return result;
}

void ShowLumenCalc(TFm1& fm1, int editTag, int code, double side, double m, double u, double height, int f,
                   int lux, int count, int area) {
    if (area < 1 || count < 1 || lux < 1 || f < 1 || u < 0.1 || m < 0.1 || side < 0.3) return;
    ShowPlace(fm1, fm1.gCol - 5);
    const long double k = height * (side + (long double)area / side) > 0
                              ? area / (height * (side + (long double)area / side))
                              : 0;
    // Only the utilisation can be set by hand: a tabulated fixture keeps its lamp and maintenance.
    if (editTag != 5) u = GetFixtureData(code, m, f, double(k));
    const long double flux = (long double)f * u * m;
    if (flux <= 0) return;
    // An edited count (tag 1) asks for the lux; the other tags ask for the count at the given lux.
    // Tag 3 also rewrites the utilisation, which was looked up again for the new index.
    if (editTag == 1) {
        fm1.SaNum2_Lx.SetText(QString::number(LuxOf(flux, count, area)));
    } else {
        fm1.SaNum1_Dai.SetText(QString::number(CountFor(flux, lux, area)));
        if (editTag == 3) fm1.SaNum5_U.SetText(FormatFloat(QStringLiteral("0.00"), u));
    }
    fm1.Label53.SetCaption(IndexCaption(k));
}
