// The dwelling-type table JuA: per dwelling type the number of dwellings, the area of one dwelling
// and its rooms, apportioned from a reference plan of the type scaled to the real area.
#include "datamodule/JuukoTable.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/ByteText.h"
#include "platform/Format.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// Rooms are planned with their short side 0.56 of their long side.
constexpr long double kAspect = 0.56L;

// The long side of a room of that area with the program's aspect; 0 for no area.
double LongSide(long double area) {
    return area > 0 ? double(std::sqrt(area / kAspect)) : 0.0;
}

void SetSides(TJuukoRoom& room) {
    room.xm = LongSide(room.area);
    room.ym = double(room.xm * kAspect);
}

void SetFixedSides(TJuukoRoom& room, double xm, double ym) {
    room.xm = xm;
    room.ym = ym;
}

// The count of a device-grid cell as a whole number (an exact half to even).
int CountOfCell(const StringGrid& grid, int col, int row) {
    return RoundInt(TDM1::TextToValue(grid.Cells(col, row)));
}

// Heads of one room: Ceil(area / 8.3 / factor) when the room is larger than 0.3 m².
int HeadsOf(double area, long double factor) {
    if (area <= 0.3) return 0;
    return CheckedInt32(CeilAmount(area / 8.3L / factor));
}

// The label of one value line: "JuA[i]." and the field name, padded to the width of the side
// labels and closed by "=".
QString ValueLabel(const QString& name) {
    QString label = QStringLiteral("JuA[i].") + name + QStringLiteral("　");
    while (bytetext::Length(label) < 17)
        label += u' ';
    return label + u'=';
}

QString ValueLine(const QString& label, const QString& value) {
    return label + u'\t' + value;
}

// The text of one record, line by line.
QStringList RecordLines(const TJuukoRec& rec, int index, const QString& caption) {
    QStringList lines;
    lines << QStringLiteral("  JuA[i=") + QString::number(index) + QStringLiteral("]　【 ") + caption +
                 QStringLiteral(" 】 (") + FormatFloat(QStringLiteral("#,#.00"), rec.AVR) +
                 QStringLiteral(" m2/戸)( ") + FormatFloat(QStringLiteral("###"), rec.SUU) +
                 QStringLiteral(" ｺ)");
    const QString area = QStringLiteral("#.#");
    lines << ValueLine(ValueLabel(QStringLiteral("SUU")),
                       FormatFloat(QStringLiteral("#,#"), rec.SUU) + QStringLiteral(" [戸]"));
    lines << ValueLine(ValueLabel(QStringLiteral("MEN")),
                       FormatFloat(QStringLiteral("#,#"), rec.MEN) + QStringLiteral(" [m2]"));
    lines << ValueLine(ValueLabel(QStringLiteral("AVR")),
                       FormatFloat(area, rec.AVR) + QStringLiteral(" [m2]"));
    lines << QString();
    const std::pair<const char*, const TJuukoRoom*> rooms[] = {
        {"LD", &rec.LD},   {"MBR", &rec.MBR}, {"WIC", &rec.WIC}, {"BR2", &rec.BR2}, {"BR3", &rec.BR3},
        {"BR4", &rec.BR4}, {"BR5", &rec.BR5}, {"BR6", &rec.BR6}, {"waR", &rec.waR}, {"WC", &rec.WC},
        {"KT", &rec.KT},   {"UT", &rec.UT},   {"RK", &rec.RK}};
    for (const auto& [name, room] : rooms)
        lines << ValueLine(ValueLabel(QString::fromLatin1(name)), FormatFloat(area, room->area));
    lines << QString();
    const std::pair<const char*, double> sides[] = {{"JuA[i].xmT  長m  =", rec.xmT},
                                                    {"JuA[i].xmT2 長/2 =", rec.xmT / 2},
                                                    {"JuA[i].xmT3 長/3 =", rec.xmT / 3},
                                                    {"JuA[i].ymT  短m  =", rec.ymT},
                                                    {"JuA[i].ymT2 短/2 =", rec.ymT / 2}};
    for (const auto& [label, value] : sides)
        lines << ValueLine(QString::fromUtf8(label), FormatFloat(area, value) + QStringLiteral(" [ｍ]"));
    lines << QString(64, u'-');
    return lines;
}

} // namespace

void TDM1::BuildJuukoTable(int floorRow, int showMode) {
    if (GetYotoKind() != 0) return;
    TFm1& f = m_fm1;
    if (int(f.JuA.size()) < kJuukoRecords) f.JuA.resize(kJuukoRecords);
    // A floor row outside the floor table gives no totals: the table is left cleared.
    TRoomTotals totals;
    const int floors = f.gEt_Ukai + f.gEt_Gkai;
    if (floorRow >= 0 && floorRow <= floors) CollectRoomTypeTotals(totals, floorRow);
    ClearJuukoTable();
    const StringGrid& g51 = f.MOGrid51;
    for (int t = 0; t < kJuukoTypes; ++t) {
        const int c = 2 * t + 2;
        const size_t k = size_t(t + 1);
        const int n = k < totals.size() ? totals[k][0] : 0;
        const int a = k < totals.size() ? totals[k][1] : 0;
        if (n < 1 || a < 1) continue;
        TJuukoRec& rec = f.JuA[size_t(t)];
        const long double avr = (a + n - 1) / n;
        if (t <= 5) {
            int japanese = !TrimText(g51.Cells(c, kJuukoWashitsuRow)).isEmpty() &&
                                   CountOfCell(g51, c + 1, kJuukoWashitsuRow) >= 1
                               ? 1
                               : 0;
            const int small = t == 0 && avr < 80 ? 1 : 0;
            double U = 0, mbr = 0, wic = 0, bed = 0, kt = 0, ut = 0, rk = 0;
            GetJuukoTypeDefaults(c, small, U, mbr, wic, bed, kt, ut, rk);
            std::array<int, 5> br{};
            GetJuukoTypeRooms(c, small, br, japanese);
            rec.SUU = n;
            rec.MEN = a;
            rec.AVR = double(avr);
            const long double r = U > 0 ? avr / U : 0;
            rec.MBR.area = double(mbr * r);
            rec.WIC.area = ClampValue(double(wic * r), 1.5, 3.0);
            TJuukoRoom* bedrooms[] = {&rec.BR2, &rec.BR3, &rec.BR4, &rec.BR5, &rec.BR6};
            for (size_t i = 0; i < 5; ++i)
                bedrooms[i]->area = double(bed * r * br[i]);
            rec.waR.area = double(bed * r * japanese);
            rec.WC.area = 1.5;
            rec.KT.area = ClampValue(double(kt * r), 5.0, 7.0);
            rec.UT.area = ClampValue(double(ut * r), 5.5, 7.0);
            rec.RK.area = ClampValue(double(rk * r), 4.0, 7.0);
            if (c <= 10) {
                // The walk-in closet belongs to the master bedroom's share and is not subtracted.
                const long double rest = avr - ((long double)rec.MBR.area + rec.BR2.area + rec.BR3.area +
                                                rec.BR4.area + rec.BR5.area + rec.BR6.area + rec.waR.area +
                                                rec.WC.area + rec.KT.area + rec.UT.area + rec.RK.area);
                rec.LD.area = rest < 0 ? 7.0 : double(rest);
            } else {
                // A one-room dwelling: the room itself takes what the fixed rooms leave.
                const long double rest =
                    avr - ((long double)rec.WC.area + rec.KT.area + rec.UT.area + rec.RK.area);
                rec.MBR.area = rest < 0 ? 4.0 : double(rest);
            }
        } else {
            rec.AVR = double(avr);
            const double wet = c == 22 ? 0.0 : 1.5;
            rec.WC.area = wet;
            rec.UT.area = wet;
            rec.LD.area = avr < 10 ? double(avr) : double(avr - (rec.WC.area + rec.UT.area));
        }
        CalcJuukoRoomSides();
        if (rec.SUU > 0) ShowJuukoRecord(t, showMode);
    }
}

void TDM1::ClearJuukoTable() {
    for (TJuukoRec& rec : m_fm1.JuA)
        rec = TJuukoRec{};
}

void TDM1::CalcJuukoRoomSides() {
    for (TJuukoRec& rec : m_fm1.JuA) {
        if (rec.SUU < 1) continue;
        rec.xmT = LongSide(rec.AVR);
        rec.ymT = double(rec.xmT * kAspect);
        for (TJuukoRoom* room : {&rec.MBR, &rec.WIC, &rec.BR2, &rec.BR3, &rec.BR4, &rec.BR5, &rec.BR6,
                                 &rec.waR, &rec.LD, &rec.KT})
            SetSides(*room);
        SetFixedSides(rec.UT, 2.7, 2.0);
        SetFixedSides(rec.WC, 1.5, 1.0);
        SetFixedSides(rec.Spare, 1.8, 1.008);
        // The corridor is a metre wide: its long side is its area.
        SetFixedSides(rec.RK, rec.RK.area, 1.0);
    }
}

void TDM1::ShowJuukoRecord(int index, int showMode) {
    TFm1& f = m_fm1;
    if (showMode != 1 && showMode != 2) return;
    if (index < 0 || index >= int(f.JuA.size())) return;
    const TJuukoRec& rec = f.JuA[size_t(index)];
    if (rec.SUU == 0) return;
    const QStringList lines = RecordLines(rec, index, f.MOGrid51.Cells(2 * index + 2, 0));
    if (showMode == 1) {
        for (const QString& line : lines)
            f.Memo1.AddLine(line);
        return;
    }
    f.ShowMessage(lines.join(QStringLiteral("\r\n")), MsgIcon::Confirmation, {MsgButton::OK});
}

void TDM1::GetJuukoTypeDefaults(int typeCol, int small, double& U, double& MBR, double& WIC, double& bedroom,
                                double& KT, double& UT, double& RK) {
    struct Plan {
        double U, MBR, WIC, bedroom, KT, UT, RK;
    };
    static constexpr Plan kSmall5LDK{74, 11.6, 1.8, 10.6, 6.0, 6.0, 6.0};
    static constexpr Plan kPlans[] = {
        {100, 12.6, 2.5, 10.6, 7.0, 6.5, 7.0}, // 5LDK
        {85, 12.0, 2.0, 10.6, 7.0, 6.5, 6.5},  // 4LDK
        {74, 11.6, 1.8, 10.6, 6.0, 6.0, 6.0},  // 3LDK
        {57, 11.6, 1.8, 9.6, 6.0, 5.0, 5.0},   // 2LDK
        {26, 8.0, 1.8, 0, 4.0, 3.0, 2.0},      // 1LDK
        {19, 8.0, 1.8, 0, 4.0, 3.0, 1.0},      // 1K･1R
    };
    if (typeCol < 2 || typeCol > 12 || typeCol % 2 != 0) {
        U = MBR = KT = UT = RK = 0;
        return;
    }
    const Plan& p = typeCol == 2 && small != 0 ? kSmall5LDK : kPlans[typeCol / 2 - 1];
    U = p.U;
    MBR = p.MBR;
    bedroom = p.bedroom;
    KT = p.KT;
    UT = p.UT;
    RK = p.RK;
    // The walk-in closet only where the type's walk-in-closet row holds a count.
    WIC = CountOfCell(m_fm1.MOGrid51, typeCol + 1, kJuukoWicRow) > 0 ? p.WIC : 0;
}

void TDM1::GetJuukoTypeRooms(int typeCol, int small, std::array<int, 5>& bedrooms, int& japanese) {
    bedrooms = {0, 0, 0, 0, 0};
    // The further bedrooms of the type; the last of them is the Japanese room when there is one.
    int further = 0;
    switch (typeCol) {
    case 2:
        further = small != 0 ? 2 : 4;
        break;
    case 4:
        further = 3;
        break;
    case 6:
        further = 2;
        break;
    case 8:
        further = 1;
        break;
    case 10:
    case 12:
        japanese = 0;
        return;
    default:
        return;
    }
    for (int i = 0; i < further; ++i)
        bedrooms[size_t(i)] = 1;
    if (japanese != 0) bedrooms[size_t(further - 1)] = 0;
}

int TDM1::GetJuukoTypeRow(const QString& text) {
    const int element = TFm1::CommaListIndexByPos(
        text, QStringLiteral("5LDK,4LDK,3LDK,2LDK,1LDK,1K,1R,管理,集会,事務,店舗,倉庫"));
    if (element < 1) return 0;
    if (element <= 5) return 2 * element;
    if (element <= 7) return 12;
    return 2 * element - 2;
}

double TDM1::GetRoomTypeAvgArea(int typeCol) const {
    if (typeCol < 2 || typeCol > 22 || typeCol % 2 != 0) return 0;
    const int k = typeCol / 2;
    const int count = GetBukenVar(100 + k);
    if (count <= 0) return 0;
    return double(GetBukenVarF(300 + k) / count);
}

int TDM1::GetBukenVar(int code) const {
    return m_fm1.GetDListQty(100, code, 0);
}

double TDM1::GetBukenVarF(int code) const {
    return m_fm1.GetDListQty(100, code, 0);
}

double TDM1::ClampValue(double value, double lower, double upper) {
    if (value == 0) return 0;
    if (value < 0) return lower;
    if (lower == 0 || upper == 0) return value;
    return std::min(std::max(value, lower), upper);
}

int TDM1::CountJuukoHeads(int index, std::array<int, 11>& counts) const {
    counts.fill(0);
    if (index < 0 || index >= int(m_fm1.JuA.size())) return 0;
    const TJuukoRec& rec = m_fm1.JuA[size_t(index)];
    const TJuukoRoom* rooms[] = {&rec.LD,  &rec.MBR, &rec.BR2, &rec.BR3,
                                 &rec.BR4, &rec.BR5, &rec.BR6, &rec.waR};
    for (size_t i = 0; i < 8; ++i)
        counts[i] = HeadsOf(rooms[i]->area, 1);
    // Corridors and kitchens are covered by fewer, narrower circles.
    counts[9] = HeadsOf(rec.RK.area, 0.78L);
    counts[10] = HeadsOf(rec.KT.area, 0.65L);
    int sum = 0;
    for (int c : counts)
        sum += c;
    return sum;
}
