// The work items of the three trade summaries and the first input choices of a committed floor
// table, and the chain that fills every trade page from it.
#include "building/WorkItemDefaults.h"

#include "app/TFm1.h"
#include "building/BuildingModel.h"
#include "building/DenkiDefaults.h"
#include "building/SanitaryHvacDefaults.h"
#include "building/SpecRowCaptions.h"
#include "datamodule/ModuleMaps.h"
#include "datamodule/TDM1.h"
#include "platform/Colors.h"
#include "platform/Numbers.h"
#include "trades/electrical/common/ElectricalDefaults.h"
#include "trades/sanitary/CalcKyusuiSystem.h"

#include <cmath>

namespace {

// Which building uses show a summary row: a bit per use kind 0..6.
enum Uses : unsigned {
    kEvery = 0x7F,
    kApartment = 1u << 0,
    kOffice = 1u << 1,
    kElderly = 1u << 2,
    kHidden = 0,
};

// How a row's default "Y"/"N" is found.
enum class Yn {
    Empty,
    Y,
    N,
    Required,           // as the law requires it for the building
    RequiredNotForApt,  // as required, but "N" for the apartment house
    RequiredNotForCare, // as required, but "N" for the elderly-care home
    SnowInColdRegion,   // "Y" in the cold region only
    CarPark,            // the use's car-park control default
};

struct WorkItemRow {
    int number;
    const char* name; // nullptr: the use's telephone work item
    Yn yn;
    unsigned shownFor;
};

// Headings are written as rows 1 (with the trade's name) and 2 (blank).
constexpr WorkItemRow kSanitaryRows[] = {
    {300, "給排水衛生設備工事       ", Yn::Empty, kEvery},
    {300, "                         ", Yn::Empty, kEvery},
    {321, " # 屋外給水設備工事      ", Yn::Y, kEvery},
    {322, " # 屋内給水設備工事      ", Yn::Y, kEvery},
    {325, " # 給湯設備工事          ", Yn::Y, kEvery},
    {327, " # 衛生器具設備工事      ", Yn::Y, kEvery},
    {331, " # 屋外排水設備工事      ", Yn::Y, kEvery},
    {332, " # 屋内排水通気設備工事  ", Yn::Y, kEvery},
    {335, " # ガス設備工事          ", Yn::Y, kApartment | kElderly},
    {349, " # 粉末消火設備工事      ", Yn::Required, kEvery},
    {341, " # 屋内消火設備工事      ", Yn::Required, kEvery},
    {342, " # 連結送水管設備工事    ", Yn::Required, kEvery},
    {343, " # ｽﾌﾟﾘﾝｸﾗｰ設備工事      ", Yn::RequiredNotForApt, kEvery},
    {346, " # 泡消火設備工事        ", Yn::Required, kEvery},
    {345, " # 屋外消火設備工事      ", Yn::Empty, kHidden},
    {340, " # 連結散水設備工事      ", Yn::Empty, kHidden},
    {348, " # 簡易ﾀﾞｸﾄ消火設備工事  ", Yn::Empty, kHidden},
    {354, " # ﾃﾞｨｽﾎﾟｰｻﾞ排水設備工事 ", Yn::N, kApartment | kElderly},
};

constexpr WorkItemRow kHvacRows[] = {
    {400, "空調換気設備工事    ", Yn::Empty, kEvery},
    {400, "                    ", Yn::Empty, kEvery},
    {462, " # 空調機器設備工事 ", Yn::Y, kEvery},
    {463, " # 空調配管設備工事 ", Yn::Y, kEvery},
    {471, " # 換気機器設備工事 ", Yn::Y, kEvery},
    {472, " # 換気ﾀﾞｸﾄ設備工事 ", Yn::Y, kEvery},
    {477, " # 自動制御設備工事 ", Yn::Y, kOffice},
    {481, " # 床暖房設備工事   ", Yn::Y, kApartment | kElderly},
    {483, " # 融雪設備工事     ", Yn::SnowInColdRegion, kEvery},
};

constexpr WorkItemRow kElectricalRows[] = {
    {500, "電気設備工事           ", Yn::Empty, kEvery},
    {500, "                       ", Yn::Empty, kEvery},
    {521, " # 電力引込設備工事    ", Yn::Y, kEvery},
    {522, " # 受変電設備工事      ", Yn::Empty, kEvery},
    {523, " # 発電機設備工事      ", Yn::Required, kEvery},
    {531, " # 幹線設備工事        ", Yn::Y, kEvery},
    {532, " # 動力設備工事        ", Yn::Y, kEvery},
    {541, " # 電灯ｺﾝｾﾝﾄ設備工事   ", Yn::Y, kEvery},
    {547, " # 照明器具設備工事    ", Yn::Y, kEvery},
    {551, nullptr, Yn::Y, kEvery},
    {555, " # ﾃﾚﾋﾞ共聴設備工事    ", Yn::Y, kEvery},
    {568, " # LAN･WAN配線設備工事 ", Yn::Y, kEvery},
    {561, " # ｲﾝﾀｰﾎﾝ設備工事      ", Yn::Y, kEvery},
    {565, " # 監視ｶﾒﾗ設備工事     ", Yn::Y, kEvery},
    {583, " # 駐車場管制設備工事  ", Yn::CarPark, kEvery},
    {585, " # ﾘﾓｰﾄ検針設備工事    ", Yn::N, kApartment},
    {558, " # 放送設備工事        ", Yn::Y, kOffice | kElderly},
    {562, " # ｽﾀｯﾌｺｰﾙ設備工事     ", Yn::Y, kElderly},
    {596, " # 映像音響設備工事    ", Yn::N, kOffice | kElderly},
    {571, " # 自動火災報知設備工事", Yn::Y, kEvery},
    {581, " # 雷保護設備工事      ", Yn::RequiredNotForCare, kEvery},
    {593, " # 緊急救助照明設備工事", Yn::Required, kEvery},
    {594, " # 航空障害灯設備工事  ", Yn::Required, kEvery},
    {595, " # 太陽光発電設備工事  ", Yn::N, kEvery},
    {591, " # 入退出管理設備工事  ", Yn::N, kOffice},
};

// What differs by building use: the telephone work item's name, the car-park control default and
// the factor of the service-entrance length. Uses 3..6 have neither.
struct UseValues {
    const char* telephoneName;
    const char* carPark;
    double intakeFactor;
};

constexpr UseValues kUseValues[] = {
    {" # 電話配線設備工事    ", "Y", 0.4},
    {" # 電話設備工事        ", "N", 0.75},
    {" # 電話設備工事        ", "N", 0.75},
};

UseValues ValuesOfUse(int kind) {
    if (kind >= 0 && kind <= 2) return kUseValues[kind];
    return {"", "", 1.0};
}

QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

QString DefaultYn(TFm1& fm1, int kind, const WorkItemRow& r) {
    switch (r.yn) {
    case Yn::Empty:
        return QString();
    case Yn::Y:
        return QStringLiteral("Y");
    case Yn::N:
        return QStringLiteral("N");
    case Yn::Required:
        return RequiredYN(fm1, r.number);
    case Yn::RequiredNotForApt:
        return kind == 0 ? QStringLiteral("N") : RequiredYN(fm1, r.number);
    case Yn::RequiredNotForCare:
        return kind == 2 ? QStringLiteral("N") : RequiredYN(fm1, r.number);
    case Yn::SnowInColdRegion:
        return fm1.gKanrei == 0 ? QStringLiteral("Y") : QStringLiteral("N");
    case Yn::CarPark:
        return U(ValuesOfUse(kind).carPark);
    }
    return QString();
}

void PrepareHeader(StringGrid& grid) {
    grid.SetRowHeight(0, 25);
    const QColor face = ColorFromBgr(clBtnFace);
    for (int c = 0; c < grid.ColCount(); ++c) {
        grid.SetCellReadOnly(c, 0, true);
        grid.SetCellColor(c, 0, face);
    }
    // The unit-cost header is where the basis is chosen.
    grid.SetCellReadOnly(6, 0, false);
    grid.SetCells(6, 0, QStringLiteral("m2単価  ▼"));
}

template <size_t N> void WriteRows(TFm1& fm1, int kind, StringGrid& grid, const WorkItemRow (&rows)[N]) {
    for (const WorkItemRow& r : rows) {
        const QString name = r.name ? U(r.name) : U(ValuesOfUse(kind).telephoneName);
        const bool shown = kind >= 0 && kind <= 6 && (r.shownFor & (1u << kind));
        WriteWorkItemRow(fm1, r.number, name, DefaultYn(fm1, kind, r), shown ? 0 : -1);
    }
    grid.SetCells(2, grid.RowCount() - 1, QStringLiteral("         -計- "));
}

// Writes of the input defaults: a choice by index (column 2, its text into column 1), a number
// into column 1 (or the given column), an empty text into column 1.
struct Writer {
    TDM1* dm1;
    StringGrid* grid;
    void Index(int row, int index) { dm1->SetCellCode(*grid, row, index, 2); }
    void Indexes(int fromRow, int toRow, int index) {
        for (int row = fromRow; row <= toRow; ++row)
            Index(row, index);
    }
    void Number(int row, int value, int col = 1) { dm1->SetCellInt(*grid, row, value, col); }
    void Numbers(int fromRow, int toRow, int value) {
        for (int row = fromRow; row <= toRow; ++row)
            Number(row, value);
    }
    void Empty(int row) { dm1->SetCellText(*grid, row, QString(), 1); }
};

Writer Captioned(TFm1& fm1, StringGrid& grid) {
    SetSpecRowCaptions(fm1, grid);
    return Writer{fm1.DM1, &grid};
}

void WriteSanitaryInputs(TFm1& fm1, int kind) {
    Writer w = Captioned(fm1, fm1.tmsC345);
    w.Index(1, 1);
    w.Number(1, 1, 2);
    w.Number(1, 1, 4);
    if (kind == 0) {
        w.Indexes(10, 11, 0);
        w.Index(12, 1);
    }
    w.Numbers(3, 4, 0);
    w.Index(5, 0);
    w.Numbers(7, 8, 0);
    w.Index(9, 0);
    w.Index(14, 3);
    // The freeze protection: none until the water-supply work sets it.
    w.Index(15, 0);

    w = Captioned(fm1, fm1.tmsC346);
    w.Numbers(1, 2, 0);
    w.Number(5, 1);
    w.Index(6, 0);
    w.Index(8, 2);
    w.Number(9, 0);
    w.Index(10, 1);
    w.Index(11, 0);

    w = Captioned(fm1, fm1.tmsC351);
    w.Indexes(1, 4, 0);
    w.Index(5, 1);
    w.Index(6, kind == 0 ? 0 : 1);
    w.Indexes(8, 11, 0);

    w = Captioned(fm1, fm1.tmsC352);
    w.Index(1, 1);
    w.Number(1, 1, 2);
    w.Index(2, 0);
    w.Numbers(4, 7, 0);
    w.Index(8, 0);

    w = Captioned(fm1, fm1.tmsC361);
    w.Numbers(2, 4, 0);
    w.Indexes(5, 6, 0);

    w = Captioned(fm1, fm1.tmsC362);
    w.Index(1, kind == 0 ? 1 : 0);
    w.Index(2, 0);
    w.Numbers(3, 5, 0);
    w.Indexes(6, 9, 0);
    w.Index(10, 1);

    w = Captioned(fm1, fm1.tmsC371);
    w.Index(2, 0);
    w.Index(3, 1);
    w.Index(4, 0);
    w.Number(5, 0);
    w.Index(6, 2);
    w.Empty(7);
    w.Indexes(10, 12, 0);
    w.Number(13, 0);
    w.Empty(14);
    w.Indexes(15, 16, 0);

    const bool apartmentIndex = fm1.gYotoIdx == 0;
    w = Captioned(fm1, fm1.tmsC372);
    w.Index(2, 0);
    w.Index(3, apartmentIndex ? 1 : 0);
    w.Number(4, 0);
    w.Index(5, apartmentIndex ? 0 : 7);
    w.Index(6, apartmentIndex ? 1 : 2);
    w.Empty(7);
    w.Numbers(10, 13, 0);
    w.Empty(14);
}

void WriteHvacInputs(TFm1& fm1, int kind) {
    TDM1& dm1 = *fm1.DM1;
    StringGrid& common = fm1.MOGrid41b;
    common.SetCells(2, 3, QStringLiteral("屋外地上設置"));
    common.SetCells(4, 3, QStringLiteral("室内機と同じ階"));
    common.SetCells(6, 3, QStringLiteral("室内機と同じ階"));

    fm1.TabAC_yuSet.SetCaption(kind == 2 ? QStringLiteral("／融雪･床暖設備") : QStringLiteral("／融雪設備"));

    Writer w = Captioned(fm1, fm1.tmsC461);
    w.Index(1, 1);
    for (int row = 2; row <= 4; ++row)
        dm1.SetChoiceRowState(461, row, false, 0, 1);

    // The snow-melting defaults follow the building's perimeter and the open part of the site.
    const int perimeter = 2 * (fm1.gEt_ChoHen + fm1.gEt_TanHen);
    w = Captioned(fm1, fm1.tmsC471);
    w.Number(1, CheckedInt32(CeilAmount(perimeter / 6.0L + 1)));
    w.Number(2, perimeter);
    // A footprint that covers the whole site leaves no open area, not a negative one.
    const long double open = fm1.gEt_SikiMen - (long double)fm1.gEt_ChoHen * fm1.gEt_TanHen;
    w.Number(3, open > 0 ? CheckedInt32(CeilAmount(open * 0.6L)) : 0);
    w.Index(4, 0);
}

void WriteElectricalInputs(TFm1& fm1, int kind) {
    Writer w = Captioned(fm1, fm1.tmsC511);
    w.Numbers(2, 4, 0);
    if (kind == 0) {
        w.Index(5, 2);
        ShowHikiType(fm1, 2, 0);
    } else {
        w.Index(5, 0);
        ShowHikiType(fm1, 10, 0);
    }
    w.Number(6, IntakeLengthDefault(kind, fm1.gEt_SikiMen));
    w.Indexes(7, 10, 0);
    w.Number(11, 0);
    w.Index(12, 0);
    w.Index(13, 1);
    w.Index(14, 0);

    w = Captioned(fm1, fm1.tmsC512);
    w.Numbers(2, 3, 0);
    w.Indexes(5, 16, 0);
    for (int row = 5; row <= 16; ++row)
        fm1.DM1->SetCellText(fm1.tmsC512, row, QString(), 5);

    SetSpecRowCaptions(fm1, fm1.tmsC541);
}

void CorrectByUse(TFm1& fm1, int kind) {
    TDM1& dm1 = *fm1.DM1;
    Writer w345{&dm1, &fm1.tmsC345}, w351{&dm1, &fm1.tmsC351}, w511{&dm1, &fm1.tmsC511};
    switch (kind) {
    case 0:
        dm1.SetSummaryItemYN(3437, QStringLiteral("N"));
        w351.Index(1, 0);
        w351.Index(5, 1);
        w511.Index(10, 1);
        break;
    case 1:
        w345.Index(11, 0);
        w351.Index(1, 0);
        w351.Index(5, 1);
        w511.Index(10, 2);
        w511.Index(5, 2);
        break;
    case 2:
        dm1.SetSummaryItemYN(5817, QStringLiteral("N"));
        w345.Index(11, 0);
        w351.Index(1, 1);
        w351.Index(5, 0);
        w511.Index(5, 2);
        break;
    default:
        break;
    }
}

} // namespace

QString RequiredYN(TFm1& fm1, int number) {
    return fm1.DM1->IsItemRequired(number, 0) ? QStringLiteral("Y") : QStringLiteral("N");
}

int IntakeLengthDefault(int yotoKind, int siteArea) {
    // Taken to six decimals first: √900 × 0.4 is 12 m, not 13 from the binary form of 0.4.
    if (siteArea <= 0) return 0;
    return CheckedInt32(CeilAmount(std::sqrt((long double)siteArea) * ValuesOfUse(yotoKind).intakeFactor));
}

void WriteWorkItemRow(TFm1& fm1, int number, const QString& name, const QString& yn, int visibility) {
    QString heading;
    int row = 0;
    if (!modulemaps::ModuleHeading(number, 0, heading, row) || row <= 0) return;
    StringGrid* grid = number >= 300 && number <= 399   ? &fm1.MOGrid30
                       : number >= 400 && number <= 499 ? &fm1.MOGrid40
                       : number >= 500 && number <= 599 ? &fm1.MOGrid50
                                                        : nullptr;
    if (!grid || row >= grid->RowCount()) return;
    const bool tradeHeading = number % 100 == 0;
    QString code = QString::number(number);
    if (tradeHeading && name.trimmed().isEmpty()) {
        code += QLatin1Char('1');
        row = 2;
    } else {
        code += tradeHeading ? QLatin1Char('0') : QLatin1Char('7');
    }
    StringGrid& g = *grid;
    g.SetRowHeight(row, 18);
    g.SetRowSelectable(row, true);
    g.SetCells(0, row, code);
    g.SetCells(1, row, yn);
    g.SetCells(2, row, name);
    if (row > 2) {
        g.SetCells(4, row, QStringLiteral("式"));
        g.SetCells(5, row, QStringLiteral("1"));
        // The unit cost goes with the amount: a row switched off shows none of an earlier amount.
        g.SetCells(6, row, QString());
        g.SetCells(7, row, QStringLiteral("0"));
        g.SetCells(8, row, QString());
        g.SetCells(9, row, QString());
    }
    if (visibility < 0) {
        // A hidden row is found neither by the generate walk ("Y") nor by its code.
        g.SetCells(0, row, QString());
        g.SetCells(1, row, QString());
        g.SetRowHeight(row, 0);
        g.SetRowSelectable(row, false);
    }
}

void SetDefaultWorkItems(TFm1& fm1) {
    if (!fm1.DM1) return;
    const int kind = fm1.DM1->GetYotoKind();
    for (StringGrid* grid : {&fm1.MOGrid30, &fm1.MOGrid40, &fm1.MOGrid50})
        PrepareHeader(*grid);
    WriteRows(fm1, kind, fm1.MOGrid30, kSanitaryRows);
    WriteRows(fm1, kind, fm1.MOGrid40, kHvacRows);
    WriteRows(fm1, kind, fm1.MOGrid50, kElectricalRows);
    WriteSanitaryInputs(fm1, kind);
    WriteHvacInputs(fm1, kind);
    WriteElectricalInputs(fm1, kind);
    CorrectByUse(fm1, kind);
}

void RecalcAfterMenseki(TFm1& fm1) {
    // Each routine reads what the earlier ones wrote: the fixture defaults see the dwellings per
    // floor that the read-back has just stored.
    const struct {
        const char* name;
        void (*run)(TFm1&);
    } chain[] = {
        {"StoreFloorTableItems", StoreFloorTableItems},
        {"FinishFloorTable", FinishFloorTable},
        {"SetJuukoKiguDefaults", SetJuukoKiguDefaults},
        {"SetKyusuiHaisuiDefaults", SetKyusuiHaisuiDefaults},
        {"SetHeaterPlaceDefaults", SetHeaterPlaceDefaults},
        {"SetJuukoKuchoDefaults", SetJuukoKuchoDefaults},
        {"CalcKyusuiSystem", [](TFm1& f) { CalcKyusuiSystem(f, false); }},
        {"SetDenkiDefaults", SetDenkiDefaults},
    };
    for (const auto& step : chain) {
        if (fm1.OnCommitStep) fm1.OnCommitStep(QString::fromLatin1(step.name));
        step.run(fm1);
    }
}
