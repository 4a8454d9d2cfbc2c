// Decisions that follow from the property outline: the outline choices held as texts, the room
// markers of the site diagram, the work items the law requires, and the small engineering
// formulas of pipe friction, grouping and coverage.
#include "datamodule/TDM1.h"

#include "app/TFm1.h"
#include "building/BuildingQuantities.h"
#include "platform/Numbers.h"
#include "platform/StringGrid.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// The outline rows whose shown text GetOutlineChoice recognises.
constexpr int kAnsweredRows[] = {1, 4, 5, 13, 15, 17, 18, 19};

// One word of the outline's choice texts: tested in this order on every answered row (row 0) or
// on one row only, the first word found decides. "RC" stands before "SR", so "SRC" counts as RC.
struct OutlineWord {
    const char16_t* word;
    short row;
    short choice;
};

constexpr OutlineWord kOutlineWords[] = {
    {u"集合", 0, 0},       {u"事務", 0, 1},       {u"老人", 0, 2},       {u"ビジ", 0, 3},
    {u"店舗", 0, 4},       {u"クリ", 0, 5},       {u"その", 0, 6},       {u"盛岡", 0, 0},
    {u"仙台", 0, 1},       {u"東京", 0, 2},       {u"RC", 0, 0},         {u"SR", 0, 1},
    {u"S", 0, 2},          {u"W", 0, 3},          {u"なし", 13, 0},      {u"ロー", 0, 1},
    {u"リニ", 0, 2},       {u"油圧", 0, 3},       {u"なし", 15, 0},      {u"多段式機械", 0, 1},
    {u"タワー型駐", 0, 2}, {u"屋内( ２段", 0, 3}, {u"屋内( 多段", 0, 4}, {u"中心", 17, 0},
    {u"4 付近", 17, 1},    {u"端位置", 17, 2},    {u"中心", 18, 0},      {u"4 付近", 18, 1},
    {u"端位置", 18, 2},    {u"離隔 10m", 18, 3},  {u"離隔 20m", 18, 4},  {u"離隔 30m", 18, 5},
    {u"非対応", 19, 0},
};

// Places (left, top) on the site diagram of the building types 1 to 5: the management-room
// marker by the choice of outline row 17, the electrical-room marker by that of row 18. A type
// or choice outside the tables puts the marker at its resting place.
struct MarkerPlace {
    short left;
    short top;
};

constexpr MarkerPlace kManagementRest{53, 90};
constexpr MarkerPlace kElectricalRest{53, 98};

constexpr MarkerPlace kManagementPlaces[5][3] = {
    {{88, 90}, {68, 90}, {53, 90}},       {{237, 79}, {220, 79}, {208, 79}},
    {{383, 80}, {368, 80}, {356, 80}},    {{61, 230}, {61, 230}, {61, 230}},
    {{213, 230}, {213, 230}, {213, 230}},
};

constexpr MarkerPlace kElectricalPlaces[5][6] = {
    {{88, 98}, {68, 98}, {53, 98}, {63, 73}, {40, 73}, {15, 73}},
    {{237, 90}, {220, 90}, {208, 90}, {226, 68}, {200, 68}, {180, 68}},
    {{383, 90}, {368, 90}, {356, 90}, {373, 68}, {351, 68}, {326, 68}},
    {{94, 230}, {94, 230}, {94, 230}, {88, 217}, {113, 217}, {135, 217}},
    {{240, 230}, {240, 230}, {240, 230}, {239, 217}, {263, 217}, {280, 217}},
};

template <std::size_t N>
MarkerPlace PlaceOf(const MarkerPlace (&table)[5][N], int type, int choice, MarkerPlace rest) {
    if (type < 1 || type > 5 || choice < 0 || choice >= int(N)) return rest;
    return table[type - 1][choice];
}

void MoveMarker(Shape& marker, MarkerPlace place) {
    marker.BeginUpdate();
    marker.SetLeft(place.left);
    marker.SetTop(place.top);
    marker.EndUpdate();
}

// Inner diameters [cm] of the nominal pipe sizes: general pipe (kind 0 and any kind without a
// table of its own), the fire-main pipes (kinds 1 and 2) and resin pipe (kind 3). 0: no such size.
struct PipeBore {
    short size;
    double general;
    double fireMain;
    double resin;
};

constexpr PipeBore kPipeBores[] = {
    {15, 1.61, 1.61, 0},    {16, 0, 0, 1.65},       {20, 2.16, 2.14, 1.93}, {25, 2.76, 2.72, 2.66},
    {32, 3.57, 3.55, 0},    {40, 4.16, 4.12, 0},    {50, 5.29, 5.27, 0},    {65, 6.79, 6.59, 0},
    {80, 8.07, 7.81, 0},    {100, 10.53, 10.23, 0}, {125, 13.08, 12.66, 0}, {150, 15.52, 15.1, 0},
    {200, 20.47, 19.99, 0}, {250, 25.42, 24.88, 0},
};

// The foam discharge area of the foam work item (row 9 of tmsC372) that a required car park gets.
constexpr int kFoamAreaRow = 9;

} // namespace

int TDM1::GetOutlineChoice(int row) const {
    if (std::find(std::begin(kAnsweredRows), std::end(kAnsweredRows), row) == std::end(kAnsweredRows))
        return -1;
    const QString text = GetCellText(m_fm1.tmsCGrid0, row, 1);
    for (const OutlineWord& w : kOutlineWords)
        if ((w.row == 0 || w.row == row) && text.contains(QStringView(w.word))) return w.choice;
    return -1;
}

QString TDM1::GetDistanceText(int row) const {
    switch (GetOutlineChoice(row)) {
    case 3:
        return QStringLiteral("10m");
    case 4:
        return QStringLiteral("20m");
    case 5:
        return QStringLiteral("30m");
    default:
        return QStringLiteral(" 0m");
    }
}

void TDM1::PlacePositionMarkers() {
    TFm1& f = m_fm1;
    const int type = f.gKentyp;
    MoveMarker(f.shap11, PlaceOf(kManagementPlaces, type, GetCellInt(f.tmsCGrid0, 17, 2), kManagementRest));
    MoveMarker(f.shap12, PlaceOf(kElectricalPlaces, type, GetCellInt(f.tmsCGrid0, 18, 2), kElectricalRest));
}

bool TDM1::CheckParkingFireRule(bool& byChoice, bool& byArea) {
    const TFm1& f = m_fm1;
    const int parkingType = GetOutlineChoice(15);
    byChoice = (parkingType == 3 || parkingType == 4) && f.gEt_PKsu >= 10;
    byArea = false;
    // Without basements the ground floor counts only at 500 m²; with basements it also counts at
    // the 200 m² of every other floor.
    const int ground = f.gEt_Gkai + 1;
    TMyRecordAry recs;
    for (int r = 1; r <= f.gEt_kaiSo; ++r) {
        if (!ReadKaiRow(r, recs)) continue;
        const int col = f.ggJtn;
        const int parking = col >= 0 && col < int(recs.size()) ? recs[col].I3 : 0;
        const bool skipped = f.gEt_Gkai <= 0 && r == ground;
        if ((r == ground && parking >= 500) || (!skipped && parking >= 200)) byArea = true;
    }
    return byChoice || byArea;
}

bool TDM1::IsItemRequired(int n, int part) {
    if (GetYotoKind() >= 2) return false;
    TFm1& f = m_fm1;
    const int U = f.gEt_Ukai;
    const int T = f.gEt_HoMen;
    const qint64 H = f.gEt_Noki;
    int bMax = 0, lowMax = 0, uMax = 0, bSum = 0;
    GetKaiMensekiMax(f, bMax, lowMax, uMax, bSum);
    switch (n) {
    case 340:
        return bSum >= 700;
    case 341:
        return bMax >= 450 || uMax >= 450 || T >= 2100;
    case 342:
        return (U >= 5 && T >= 6000) || U >= 7;
    case 343:
    case 344: {
        const bool required = U >= 11 || H >= 32;
        SetSummaryItemYN(3437, required ? QStringLiteral("Y") : QStringLiteral("N"));
        return required;
    }
    case 346: {
        bool byChoice = false, byArea = false;
        const bool required = CheckParkingFireRule(byChoice, byArea);
        if (part == 1) return byChoice;
        if (part == 2) return byArea;
        if (part != 0) return false;
        if (!required) return false;
        // The foam grid is not there in every layout; without it there is nothing to preset.
        if (StringGrid* foam = m_fm1.Registry().FindAs<StringGrid>(QStringLiteral("tmsC372"))) {
            const int type = GetCellInt(f.tmsCGrid0, 15, 2);
            int area = 4;
            if ((type == 3 || type == 4) && f.gEt_PKsu >= 10) {
                area = type == 3 ? 1 : 3;
                if (byChoice && byArea) area = 5;
            }
            SetCellCode(*foam, kFoamAreaRow, area, 2);
        }
        return true;
    }
    case 347:
        return GetOutlineChoice(15) == 1 && f.gEt_PKsu >= 10;
    case 349:
        return bMax >= 50 || uMax >= 50 || T >= 150;
    case 523:
        return (U >= 7 && T >= 6000) || (U >= 11 && T >= 3000);
    case 581:
        return H + 2 >= 20;
    case 593:
        return H + 2 > 35;
    case 594:
        return H + 2 > 60;
    default:
        return false;
    }
}

double TDM1::PipeFrictionLoss(int size, double flow, int kind) {
    if (size < 15 || size > 250 || !(flow >= 10 && flow <= 4000)) return 0;
    double r = 1.2;
    double PipeBore::*bore = &PipeBore::general;
    switch (kind) {
    case 1:
        bore = &PipeBore::fireMain;
        break;
    case 2:
        r = 1.0;
        bore = &PipeBore::fireMain;
        break;
    case 3:
        r = 1.13;
        bore = &PipeBore::resin;
        break;
    case 4:
    case 5:
        return 0;
    default:
        break;
    }
    const auto row = std::find_if(std::begin(kPipeBores), std::end(kPipeBores),
                                  [size](const PipeBore& b) { return b.size == size; });
    const double d = row == std::end(kPipeBores) ? 0 : (*row).*bore;
    if (d <= 0) return 0;
    return double(r * std::pow(static_cast<long double>(flow), 1.85L) /
                  std::pow(static_cast<long double>(d), 4.87L) * 0.01L);
}

int TDM1::SplitIntoGroups(int n, double x, int& perGroup) {
    if (static_cast<long double>(x) > 3.3L) {
        perGroup = 1;
        return n;
    }
    const long double product = static_cast<long double>(x) * n;
    const int groups = product > 0 ? RoundInt(std::sqrt(product)) : 0;
    perGroup = groups > 0 ? CeilInt(static_cast<long double>(n) / groups) : 1;
    return groups;
}

int TDM1::CountByCircle(double area, double radius) {
    const long double circle = static_cast<long double>(radius) * radius * 3.1415926L * 0.618L;
    if (!(circle > 0)) return 0;
    return CeilInt(area / circle);
}

double TDM1::SqrtOfProduct(double n, double x) {
    if (!(n > 0)) return 0;
    const long double product = static_cast<long double>(n) * x;
    return product > 0 ? double(std::sqrt(product)) : 0;
}
