/*
 * Prepares the choice of a lighting fixture for a pressed grid cell: column and row select a range
 * of codes, the range becomes the filter of the master data set, and the picker frame is activated
 * with the code the cell held. PickZaiForMOGrid51 drives this and hands the cell to an apartment
 * or an office routine by building use. Both report through filterSet whether the cell is served,
 * and only then does the working cell kept in TFm1 move. ApplyMOGrid51Combo stands apart and fills
 * the cells that follow from a combo choice.
 */
#include "trades/electrical/common/ElectricalPickers.h"

#include "app/TFm1.h"
#include "app/TFrameMg.h"
#include "datamodule/TDM1.h"
#include "platform/ByteText.h"

namespace {

bool OneOf(int value, std::initializer_list<int> values) {
    for (int v : values)
        if (v == value) return true;
    return false;
}

// The capacity choice that goes with night-time power, and the default, by the column of the
// dwelling type.
int NightCapacityChoice(int col) {
    // Only the larger dwelling types have their own choice; columns 10 and 12 share the default
    // branch. The numbers are indexes that ApplyMOGrid51Combo turns into text through
    // SpecIndexToText, so they depend on the order of that choice list.
    switch (col) {
    case 2:
        return 13;
    case 4:
        return 11;
    case 6:
        return 9;
    case 8:
        return 8;
    default:
        return 7;
    }
}

// Each result lies four below the night-time choice of the same column, for example 9 against 13
// in column 2. The two switches have to be changed together if the choice list gains or loses an
// entry.
int DefaultCapacityChoice(int col) {
    switch (col) {
    case 2:
        return 9;
    case 4:
        return 7;
    case 6:
        return 5;
    case 8:
        return 4;
    default:
        return 3;
    }
}

// A caption with one or two inclusive code ranges; low2 = 0 means there is no second range. The
// caption is a bare pointer to UTF-8 text that the category does not own, so the text must outlive
// it.
struct Category {
    const char* caption;
    int low, high, low2 = 0, high2 = 0;
};

// Sets the picker of the grid on a category: its caption and the master's filter.
void SetPickerFilter(TFm1& fm1, int tag, const Category& c, int mode, int row, bool& filterSet) {
    TDM1& dm = *fm1.DM1;
    // A missing frame only costs the caption. The filter is still set and the cell still counts as
    // served.
    if (TFrameMg* frame = dm.GetFrameMg(tag)) frame->LabelM1.SetCaption(QString::fromUtf8(c.caption));
    dm.CDSetNewE.SetFilter(PickerFilterText(dm.GetYotoKind(), mode, row, c.low, c.high, c.low2, c.high2));
    dm.CDSetNewE.SetFiltered(true);
    filterSet = true;
}

// The fixtures' radio of an office picker: recessed, surface-mounted, downlights.
void OfferFixtureKinds(TFm1& fm1, int tag, int item) {
    // The order of the items is the index that PickOfficeCell passes in and also uses for its
    // kKinds tables, so all three have to keep the same order.
    TFrameMg* frame = fm1.DM1->GetFrameMg(tag);
    if (!frame) return;
    RadioGroup& radio = frame->RadioGrp;
    radio.SetVisible(true);
    radio.SetItems({QStringLiteral("埋込"), QStringLiteral("直付"), QStringLiteral("DL")});
    radio.SetColumns(4);
    radio.SetItemIndex(item);
}

void HideFixtureKinds(TFm1& fm1, int tag) {
    if (TFrameMg* frame = fm1.DM1->GetFrameMg(tag)) frame->RadioGrp.SetVisible(false);
}

// The room rows of the apartment house's device grid.
const Category* RoomCategory(int row) {
    // Indexed by row - 4, so the fourteen entries must stay in the order of grid rows 4 to 17.
    // That is why equal ranges are repeated instead of merged: row 6 and row 7 both need their own
    // entry.
    static const Category kRooms[] = {
        {"居間", 36111, 36128},   {"食堂", 36131, 36135},   {"洋室", 36141, 36145}, {"洋室", 36141, 36145},
        {"WIC", 36161, 36165},    {"和室", 36151, 36165},   {"台所", 36171, 36176}, {"玄関", 36181, 36186},
        {"廊下", 36191, 36199},   {"便所", 36191, 36199},   {"洗面", 36191, 36199}, {"ｱﾙｺｰﾌ", 36201, 36205},
        {"ﾊﾞﾙｺﾆｰ", 36201, 36205}, {"専用庭", 36207, 36209},
    };
    return row >= 4 && row <= 17 ? &kRooms[row - 4] : nullptr;
}

// A count below 1 takes its device with it; a blank device leaves no count.
void TidyPair(StringGrid& g, int deviceCol, int countCol, int row) {
    // The first test may blank the device, and the second then finds it blank, so the order leaves
    // both cells empty or both filled.
    if (TDM1::TextToValue(g.Cells(countCol, row)) < 1) {
        g.SetCells(countCol, row, QString());
        g.SetCells(deviceCol, row, QString());
    }
    if (g.Cells(deviceCol, row).trimmed().isEmpty()) g.SetCells(countCol, row, QString());
}

void PickApartmentCell(TFm1& fm1, StringGrid& g, int tag, int col, int row, bool& filterSet) {
    TDM1& dm = *fm1.DM1;
    if (tag == 51) {
        const Category* room = RoomCategory(row);
        if (room && col >= 2 && col <= 14 && col % 2 == 0) {
            SetPickerFilter(fm1, tag, *room, 0, row, filterSet);
        } else if ((OneOf(col, {16, 18, 20}) && OneOf(row, {4, 13, 14})) || (col == 22 && row == 4)) {
            // Keeps the bytes of the column heading alive, because the category below only points
            // at them until SetPickerFilter has copied the caption into a QString.
            const QByteArray header = g.Cells(col, 0).toUtf8();
            // The row decides before the column: row 13 in column 16 gives 36191 to 36199, while
            // row 4 in the same column takes the heading as caption and 36121 to 36128.
            const Category c = row == 13   ? Category{"便所", 36191, 36199}
                               : row == 14 ? Category{"洗面", 36191, 36199}
                               : col == 22 ? Category{header.constData(), 36271, 36347}
                                           : Category{header.constData(), 36121, 36128};
            SetPickerFilter(fm1, tag, c, 1, row, filterSet);
        } else {
            dm.UnbindFrameMg(tag);
        }
        // Runs whether or not the pressed cell is served, and over the whole column pair rather
        // than the pressed row alone. Rows 2 and 3 are left out, so their entries survive without
        // a count.
        for (int i = 1; i < g.RowCount(); ++i) {
            if (i == 2 || i == 3) continue;
            if (col % 2 == 1)
                TidyPair(g, col - 1, col, i);
            else if (TDM1::TextToValue(g.Cells(col + 1, i)) < 1) {
                g.SetCells(col + 1, i, QString());
                g.SetCells(col, i, QString());
            }
        }
        return;
    }
    if (tag != 53 && tag != 953) return;
    static const Category kSpaces[] = {
        {"ENT･ELVﾎｰﾙ等 照明", 36211, 36218},
        {"外廊下等 照明    ", 36211, 36218, 36221, 36225},
        {"外階段等 照明    ", 36251, 36255, 36261, 36265},
        {"その他1 照明     ", 36211, 36219, 36256, 36259},
        {"その他2 照明     ", 36501, 36577},
        {"その他3 照明     ", 36211, 36219, 36501, 36599},
        {"外灯             ", 36231, 36238},
        {"庭園灯           ", 36241, 36246},
        {"ﾌﾞﾗｹｯﾄ照明       ", 36251, 36255},
    };
    // The device columns are odd, so column 17 gives index 8, the last entry of kSpaces; grid 953
    // stops at column 11, index 5.
    const int lastSpace = tag == 53 ? 17 : 11;
    if (row >= 1 && col % 2 == 1 && col <= lastSpace) {
        SetPickerFilter(fm1, 53, kSpaces[(col - 1) / 2], 3, row, filterSet);
        for (int i = 1; i < g.RowCount(); ++i)
            if (TDM1::TextToValue(g.Cells(col + 1, i)) < 1) {
                g.SetCells(col + 1, i, QString());
                g.SetCells(col, i, QString());
            }
    } else {
        dm.UnbindFrameMg(tag);
    }
    for (int i = 1; i < g.RowCount(); ++i) {
        // The loop reads column col - 1, which does not exist for the first column.
        if (col < 1) break;
        if (TDM1::TextToValue(g.Cells(col, i)) < 1) g.SetCells(col, i, QString());
        if (g.Cells(col - 1, i).trimmed().isEmpty()) g.SetCells(col, i, QString());
    }
}

void PickOfficeCell(TFm1& fm1, int tag, int col, int row, int code, bool& filterSet) {
    if (row <= 0) return;
    // The code already in the cell decides which fixture kind the picker starts on; a code outside
    // both tested ranges falls back to recessed.
    const auto in = [code](int lo, int hi) { return code >= lo && code <= hi; };
    const bool fixture52 = (tag == 52 && OneOf(col, {7, 9, 16, 18, 25, 27, 34, 36, 43, 45, 52, 54})) ||
                           (tag == 952 && OneOf(col, {7, 16, 25, 34, 43, 52}));
    if (fixture52) {
        const int item = in(36621, 36639) ? 1 : in(36641, 36646) ? 2 : 0;
        OfferFixtureKinds(fm1, tag, item);
        static const Category kKinds[] = {
            {"埋込器具  ", 36601, 36619}, {"直付器具  ", 36621, 36639}, {"ﾀﾞｳﾝﾗｲﾄ   ", 36641, 36646}};
        SetPickerFilter(fm1, tag, kKinds[item], 0, row, filterSet);
        return;
    }
    if (tag != 53 && tag != 953) return;
    if (OneOf(col, {2, 5, 8, 11, 14, 17})) {
        // The ranges are narrower than those of grids 52 and 952: code 36637 starts there as
        // surface-mounted, but here as recessed.
        const int item = in(36621, 36634) ? 1 : in(36641, 36645) ? 2 : 0;
        OfferFixtureKinds(fm1, tag, item);
        static const Category kKinds[] = {
            {"埋込器具  ", 36601, 36614}, {"直付器具  ", 36621, 36634}, {"ﾀﾞｳﾝﾗｲﾄ   ", 36641, 36645}};
        SetPickerFilter(fm1, tag, kKinds[item], 0, row, filterSet);
        return;
    }
    static const std::pair<int, Category> kSigns[] = {
        {19, {"避難口･階段灯", 36531, 36548, 36590, 36599}},
        {21, {"通路誘導灯   ", 36551, 36588}},
        {23, {"非常照明     ", 36501, 36522}},
    };
    static const std::pair<int, Category> kOutdoor[] = {
        {25, {"外灯       ", 36661, 36667}},
        {27, {"庭園灯     ", 36671, 36674}},
        {29, {"壁灯･他    ", 36681, 36684}},
    };
    for (const auto& [c, category] : kSigns)
        if (c == col) {
            HideFixtureKinds(fm1, tag);
            SetPickerFilter(fm1, tag, category, 0, row, filterSet);
        }
    // The outdoor columns are offered on grid 53 only; on 953 the same columns leave filterSet
    // false, and the press is not served.
    if (tag == 53)
        for (const auto& [c, category] : kOutdoor)
            if (c == col) {
                HideFixtureKinds(fm1, tag);
                SetPickerFilter(fm1, tag, category, 0, row, filterSet);
            }
}

} // namespace

QString PickerFilterText(int yotoKind, int mode, int row, int low, int high, int low2, int high2) {
    const auto range = [](int lo, int hi) {
        // The condition on cd belongs to the range alone. The single codes are joined by OR
        // outside its brackets, so they are offered whatever their cd is.
        return QStringLiteral("([Code]>=%1) and ([Code]<=%2) and ([cd]>1)").arg(lo).arg(hi);
    };
    const auto extra = [](int code) { return QStringLiteral(" OR ([Code]='%1')").arg(code); };
    const QString single = u'(' + range(low, high) + u')';
    const QString both = QStringLiteral("((") + range(low, high) + QStringLiteral(") OR (") +
                         range(low2, high2) + QStringLiteral("))");
    // Mode and row play no part for uses other than the apartment house; 30989 is added to the
    // list in each case.
    if (yotoKind != 0) return (low2 > 0 ? both : single) + extra(30989);
    const QString e1 = extra(36101);
    if (mode == 1) return single + e1;
    if (mode == 3) return (low2 > 0 ? both : single) + e1;
    // Reached for modes other than 1 and 3, where the row is a room row. Row 9 with 36151 to
    // 36165, for example, also offers 36101 and 36109. A second range is ignored from here on, as
    // it is in mode 1.
    if (row >= 4 && row <= 7) return single + e1 + extra(36110) + extra(36111) + extra(36112);
    if (row == 9) return single + e1 + extra(36109);
    return single + e1;
}

void ApplyMOGrid51Combo(TFm1& fm1, StringGrid& grid, int col, int itemIndex, int row) {
    // Odd columns hold the counts that this routine writes itself, so a choice is only acted on in
    // an even column.
    if (col % 2 == 1) return;
    if (col >= 2 && col <= 12) {
        if (row == 1) {
            grid.SetCells(col + 1, 1, itemIndex > 0 ? QStringLiteral("1") : QString());
        } else if (row == 3) {
            TDM1& dm = *fm1.DM1;
            grid.SetCells(col + 1, 3, itemIndex > 0 ? QStringLiteral("1") : QString());
            // The capacity in row 1 is replaced in both directions, overwriting an earlier choice.
            // In column 4 an index above 0 gives choice 11 and index 0 returns to 7; the count of
            // row 1 becomes 1 either way, while that of row 3 is blanked for index 0.
            const int capacity = itemIndex > 0 ? NightCapacityChoice(col) : DefaultCapacityChoice(col);
            grid.SetCells(col, 1, dm.SpecIndexToText(grid, 1, capacity, 0));
            grid.SetCells(col + 1, 1, QStringLiteral("1"));
        }
        return;
    }
    if (col == 18 || col == 20) grid.SetCells(col + 1, row, itemIndex > 0 ? QStringLiteral("1") : QString());
}

bool PickZaiForMOGrid51(TFm1& fm1, int tag, int col, int row) {
    TDM1& dm = *fm1.DM1;
    StringGrid* grid = dm.GridByTag(tag);
    if (!grid) return false;
    // Read before the pick routines run, because their tidying can blank this very cell. The text
    // is kept for gSdata and for activating the frame.
    const QString startCode = bytetext::Left(grid->Cells(col, row), 5);
    bool filterSet = false;
    const int yotoKind = dm.GetYotoKind();
    if (yotoKind == 0)
        PickApartmentCell(fm1, *grid, tag, col, row, filterSet);
    else if (yotoKind == 1)
        PickOfficeCell(fm1, tag, col, row, TDM1::GetCodeOfText(startCode), filterSet);
    // Building uses other than 0 and 1 end here too, since neither routine has run. On the
    // apartment side the grid may have been tidied even though the result is false.
    if (!filterSet) return false;
    // Only a cell the picker serves becomes the one being worked on: a press elsewhere keeps the
    // current lighting cell, and a record taken later never lands in a cell that holds none.
    fm1.gCalTag = tag;
    fm1.gCol = col;
    fm1.gRow = row;
    fm1.gSdata = startCode;
    if (TFrameMg* frame = dm.GetFrameMg(tag)) dm.ActivateFrameMgAt(*frame, 5, startCode);
    return true;
}
