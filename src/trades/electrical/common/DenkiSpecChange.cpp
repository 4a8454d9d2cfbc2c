// The choices of the electrical specification grids and what follows from each: the work items of
// the electrical summary, the rows that only mean something with the choice made, and the cells
// worked out from it. The choice's index stands in column 2 of its row before this runs.
#include "trades/electrical/common/DenkiSpecChange.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Colors.h"
#include "platform/StringGrid.h"
#include "trades/electrical/common/ElectricalDefaults.h"
#include "trades/electrical/common/JusinLoad.h"
#include "trades/electrical/common/Transformers.h"
#include "trades/electrical/common/UpdateTrunkLineRow.h"
#include "vocabulary/KahoPanelItems.h"

#include <algorithm>
#include <climits>

namespace {

QString YN(bool on) {
    return on ? QStringLiteral("Y") : QStringLiteral("N");
}

// Rows a..b of the grid (column 1) restored or greyed.
void Rows(TDM1& dm, const StringGrid& g, int a, int b, bool on) {
    dm.SetChoiceRowState(g.Tag(), a, on, b, 1);
}

// Every trunk line worked out again with the load of its column 2, after a change of the
// substation or of its place.
void RecalcEveryTrunkLine(TFm1& f) {
    StringGrid& g = f.MOGrid55;
    for (int row = 1; row < g.RowCount(); ++row)
        UpdateTrunkLineRow(f, row, g.Cells(2, row), 0, QString(), 0);
}

void Receiving(TFm1& f, StringGrid& g, int v, int row) {
    TDM1& dm = *f.DM1;
    const bool apartment = dm.GetYotoKind() == 0;
    switch (row) {
    case 5:
        if (!apartment) return;
        ShowHikiType(f, v, 5);
        if (v <= 1) {
            dm.SetCellCode(g, 9, 0, 2);
            ApplyHendenChoice(f, 0);
        }
        return;
    case 7:
    case 8: {
        if (!apartment) return;
        // The pole and the intake panel each pick the partner type of the service entrance.
        const int type = dm.GetCellInt(g, 5, 2);
        const int pairs[2][4] = {{4, 5, 6, 7}, {2, 3, 8, 9}};
        const int* p = pairs[row - 7];
        for (int i = 0; i < 4; ++i)
            if (type == p[i]) {
                dm.SetCellCode(g, 5, p[i ^ 1], 2);
                return;
            }
        return;
    }
    case 9:
        // The low- and high-voltage pictures follow the substation choice itself, not only the
        // loads, so that the picture never contradicts it.
        if (!apartment) {
            FramePicture(f.Panel52_1, false);
            FramePicture(f.Panel52_2, false);
        }
        ApplyHendenChoice(f, v);
        if (apartment) {
            if (v == 2) {
                dm.SetCellCode(g, 5, 4, 2);
                ShowHikiType(f, 5, 541);
            } else if (v == 0) {
                RecalcEveryTrunkLine(f);
            }
            return;
        }
        if (v == 0) RecalcEveryTrunkLine(f);
        FramePicture(v == 0 ? f.Panel52_1 : f.Panel52_2, true);
        dm.SetCellCode(g, 5, 0, 2);
        return;
    case 10:
        // The distance to the building counts for a cubicle outdoors on the ground only.
        dm.SetChoiceRowState(511, 11, v == 0, 0, 1);
        RecalcEveryTrunkLine(f);
        return;
    case 13:
        SelectCondensers(f);
        return;
    default:
        return;
    }
}

// The telephone and TV inputs (541) and the LAN (542) of the other uses start from the floors'
// outlet totals: floor outlets a, wall outlets b, floor outlets on OA taps c. The wall outlets'
// base goes beside them, as the lighting tab's room devices write it.
void WriteOutletTotals(TFm1& f, StringGrid& g, int firstRow, int& a, int& b) {
    TDM1& dm = *f.DM1;
    int c = 0;
    a = b = 0;
    dm.SumKaiLightLoad(a, b, 0, c);
    dm.SetCellInt(g, firstRow, a, 1);
    dm.SetCellInt(g, firstRow + 1, b, 1);
    dm.SetCellInt(g, firstRow, c, 3);
    dm.SetCellInt(g, firstRow + 1, b, 3);
    dm.SetCellInt(g, firstRow, a - c, 4);
}

void TelTv(TFm1& f, StringGrid& g, int v, int row) {
    TDM1& dm = *f.DM1;
    if (dm.GetYotoKind() != 0) {
        int a = 0, b = 0;
        WriteOutletTotals(f, g, 3, a, b);
        if (row == 1) {
            dm.SetSummaryItemYN(5517, YN(v >= 1));
            if (v == 0) {
                Rows(dm, g, 1, 7, false);
            } else if (v < 4) {
                Rows(dm, g, 1, 4, true);
                Rows(dm, g, 5, 7, false);
            } else {
                Rows(dm, g, 1, 7, true);
                const int j = int((qint64(a) + b) * 6 / 100);
                dm.SetCellInt(g, 5, j, 1);
                dm.SetCellInt(g, 6, a + b - j, 1);
                dm.SetCellInt(g, 7, 0, 1);
            }
        } else if (row == 10) {
            dm.SetSummaryItemYN(5557, YN(v != 0));
            Rows(dm, g, 11, 15, v != 0);
        }
        return;
    }
    if (row == 1) {
        dm.SetSummaryItemYN(5517, YN(v != 0));
        Rows(dm, g, 1, 5, v != 0);
    } else if (row == 10) {
        dm.SetSummaryItemYN(5557, YN(v != 0));
        dm.ShadeModuleInputs(555, v != 0, 10, 15);
    } else if (row == 13) {
        const int s = dm.SumFloorSectionCounts();
        const int per = v == 1 || v == 2 ? 1 : v == 3 || v == 4 ? 2 : v == 5 ? 3 : 0;
        if (per > 0) dm.SetCellInt(g, 15, s * per, 1);
    }
}

void Lan(TFm1& f, StringGrid& g, int v, int row) {
    TDM1& dm = *f.DM1;
    const bool apartment = dm.GetYotoKind() == 0;
    if (!apartment) {
        int a = 0, b = 0;
        WriteOutletTotals(f, g, 2, a, b);
    }
    if (row != 1) return;
    dm.SetSummaryItemYN(5687, YN(v != 0));
    dm.ShadeModuleInputs(568, v != 0, apartment ? 4 : 3, 0);
}

void Intercom(TFm1& f, StringGrid& g, int v, int row) {
    TDM1& dm = *f.DM1;
    if (row != 1) return;
    dm.SetSummaryItemYN(5617, YN(v != 0));
    Rows(dm, g, 2, 10, v != 0);
    if (dm.GetYotoKind() == 0) return;
    if (v == 1) {
        dm.SetCellInt(g, 2, 1, 1);
        dm.SetCellInt(g, 3, 1, 1);
    } else if (v == 2) {
        TRoomTotals totals;
        dm.CollectRoomTypeTotals(totals, 0);
        qint64 rooms = 0;
        for (int type = 1; type <= 4 && type < int(totals.size()); ++type)
            rooms += totals[type][0];
        dm.SetCellInt(g, 2, 1, 1);
        dm.SetCellInt(g, 3, int(std::min<qint64>(rooms, INT_MAX)), 1);
    }
}

void Cctv(TFm1& f, StringGrid& g, int v, int row) {
    TDM1& dm = *f.DM1;
    if (row == 1) {
        dm.SetSummaryItemYN(5657, YN(v != 0));
        Rows(dm, g, 2, 8, v != 0);
    } else if (row == 10) {
        dm.SetSummaryItemYN(5837, YN(v != 0));
        Rows(dm, g, 11, 12, v != 0);
    } else if (row == 14) {
        dm.SetSummaryItemYN(5857, YN(v != 0));
    }
}

// The audio-visual equipment's default quantities by its class (rows 2-5 and 8 numbers, rows 6
// and 7 choices); classes beyond the table set nothing but zeros.
void AvEquipment(TFm1& f, StringGrid& g, int v, int row) {
    TDM1& dm = *f.DM1;
    if (row != 1) return;
    Rows(dm, g, 2, 8, v != 0);
    dm.SetSummaryItemYN(5967, YN(v != 0));
    if (v == 0) return;
    struct Defaults {
        int r2, r3, r4, r5, r6, r7, r8;
    };
    constexpr Defaults kByClass[] = {
        {1, 2, 4, 1, 1, 0, 2}, {2, 4, 8, 2, 2, 0, 4}, {3, 6, 12, 3, 3, 0, 6},
        {1, 2, 4, 1, 7, 0, 2}, {2, 4, 8, 2, 8, 0, 4},
    };
    const Defaults d = v >= 1 && v <= 5 ? kByClass[v - 1] : Defaults{};
    dm.SetCellInt(g, 2, d.r2, 1);
    dm.SetCellInt(g, 3, d.r3, 1);
    dm.SetCellInt(g, 4, d.r4, 1);
    dm.SetCellInt(g, 5, d.r5, 1);
    dm.SetCellCode(g, 6, d.r6, 2);
    dm.SetCellCode(g, 7, d.r7, 2);
    dm.SetCellInt(g, 8, d.r8, 1);
}

void FireAlarm(TFm1& f, StringGrid& g, int v, int row) {
    TDM1& dm = *f.DM1;
    const int kind = dm.GetYotoKind();
    if (row == 1) {
        if (v == 0) {
            ShowKahoRows(f, false);
            return;
        }
        const int mode = KahoPanelListMode(v, kind);
        const int receiver = CalcKahoQuantities(f, mode);
        // An apartment house's calculation has chosen its receiver itself; an office's result is
        // the receiver, in the list of the system now chosen.
        if (kind != 0) {
            TComboArray items;
            BuildKahoPanelItems(items, mode, kind);
            const int i = receiver >= 0 && receiver < items.size() ? receiver : 0;
            g.SetCells(2, 2, QString::number(i));
            g.SetCells(1, 2, items.value(i));
        }
        ShowKahoRows(f, true);
        if (kind != 0)
            for (int r : {5, 6}) {
                g.SetCellReadOnly(1, r, true);
                g.SetCellColor(1, r, ColorFromBgr(16185078));
            }
    } else if (row == 2) {
        f.gJusinStr = g.Cells(1, 2);
        f.gJusinP = dm.SpecTextToIndex(g, 2, g.Cells(1, 2));
    } else if (row == 3) {
        if (kind != 0) CalcKahoQuantities(f, KahoRecalcMode(f));
    } else if ((row >= 5 && row <= 9) || (row >= 12 && row <= 15)) {
        dm.RefreshChoiceFonts(g, 0, 1);
    }
}

// The roof that the lightning conductors cover: the top floor of the floor table, or the floor
// below it where the building is higher than the protection angle reaches from the top.
int RoofArea(const TFm1& f) {
    const StringGrid& g = f.MOGrid1;
    const int top = g.RowCount() - 2;
    const int row = f.gEt_Noki + 3 > 23 ? top - 1 : top;
    if (row < 1) return 0;
    return int(TDM1::TextToValue(g.Cells(f.ggMen, row)));
}

void Lightning(TFm1& f, StringGrid& g, int v, int row) {
    TDM1& dm = *f.DM1;
    if (row == 1) {
        Rows(dm, g, 2, 10, v != 0);
        if (v != 0 && v != 2) Rows(dm, g, 8, 0, false);
    } else if ((row == 3 || row == 6) && v >= 1 && v <= 3) {
        dm.SetCellInt(g, row - 1, TDM1::CountByCircle(RoofArea(f), (v + 5) * 1.732), 1);
    }
}

} // namespace

void ShowKahoRows(TFm1& fm1, bool on) {
    TDM1& dm = *fm1.DM1;
    const StringGrid& g = fm1.tmsC561;
    Rows(dm, g, 2, 3, on);
    if (dm.GetYotoKind() == 0) {
        Rows(dm, g, 5, 9, on);
        Rows(dm, g, 12, 14, on);
    } else {
        Rows(dm, g, 5, 15, on);
    }
}

int KahoRecalcMode(TFm1& fm1) {
    TDM1& dm = *fm1.DM1;
    if (dm.GetCellInt(fm1.tmsC561, 1, 2) == 1) return 10;
    qint64 sum = 0;
    for (int row = 5; row <= 12; ++row)
        sum += dm.GetCellNum(fm1.tmsC561, row, 1);
    // The address count chooses the addressable receiver; a building of fewer devices still has
    // the addressable system chosen (a smaller mode would be taken for the page's initialisation,
    // which puts the main detector back to its first choice).
    return int(std::clamp<qint64>(sum, 11, INT_MAX));
}

void ApplyDenkiSpecChange(TFm1& fm1, StringGrid& grid, int col, const QString& text, int v, int row) {
    Q_UNUSED(col);
    Q_UNUSED(text);
    if (!fm1.DM1) return;
    TDM1& dm = *fm1.DM1;
    switch (grid.Tag()) {
    case 511:
        Receiving(fm1, grid, v, row);
        break;
    case 512:
        if (row >= 5 && row <= 16) {
            dm.RefreshChoiceFonts(grid, 0, 1);
            if (v == 0) grid.SetCells(5, row, QString());
        }
        break;
    case 541:
        TelTv(fm1, grid, v, row);
        break;
    case 542:
        Lan(fm1, grid, v, row);
        break;
    case 551:
        Intercom(fm1, grid, v, row);
        break;
    case 552:
        Cctv(fm1, grid, v, row);
        break;
    case 555:
        if (row == 1) {
            Rows(dm, grid, 2, 10, v != 0);
            dm.SetSummaryItemYN(5587, YN(v != 0));
        }
        break;
    case 556:
        AvEquipment(fm1, grid, v, row);
        break;
    case 561:
        FireAlarm(fm1, grid, v, row);
        break;
    case 565:
        Lightning(fm1, grid, v, row);
        break;
    case 566:
        if (row == 1) {
            dm.SetSummaryItemYN(5937, YN(v != 0));
            Rows(dm, grid, 2, 3, v != 0);
        } else if (row == 6) {
            dm.SetSummaryItemYN(5947, YN(v != 0));
            Rows(dm, grid, 7, 9, v != 0);
        }
        break;
    case 571:
        if (row == 1) {
            dm.SetSummaryItemYN(5917, YN(v != 0));
            Rows(dm, grid, 2, 8, v != 0);
        }
        break;
    default:
        break;
    }
}
