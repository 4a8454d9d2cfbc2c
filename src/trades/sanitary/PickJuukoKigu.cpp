#include "trades/sanitary/PickJuukoKigu.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"
#include "platform/StringGrid.h"

#include <array>

namespace {

// What the picker offers for a cell: its caption and one or two code ranges of the mechanical
// master (0 bounds: no second range).
struct Offer {
    const char* caption;
    int lo1, hi1, lo2, hi2;
};

// The dwelling-fixture grid of an apartment house, by row 1..15 of a dwelling pair.
constexpr std::array<Offer, 15> kDwellingRows{{
    {"洋風大便器1", 20011, 20018, 0, 0},
    {"洋風大便器2", 20011, 20018, 0, 0},
    {"紙巻器     ", 20000, 20004, 0, 0},
    {"タオル掛   ", 20005, 20009, 0, 0},
    {"手洗器     ", 20180, 20184, 0, 0},
    {"洗濯機パン ", 20170, 20174, 0, 0},
    {"洗濯機水栓 ", 20144, 20148, 0, 0},
    {"洗面化粧台 ", 20130, 20135, 0, 0},
    {"洗面器水栓 ", 20136, 20140, 0, 0},
    {"ＵＢ水栓   ", 20160, 20165, 0, 0},
    {"台所水栓   ", 20150, 20158, 0, 0},
    {"ｽﾛｯﾌﾟｼﾝｸ   ", 20120, 20123, 0, 0},
    {"その他     ", 20301, 20312, 0, 0},
    {"その他     ", 20301, 20312, 0, 0},
    {"その他     ", 20301, 20312, 0, 0},
}};
// The common-area pair (column 24), rows 16..20.
constexpr std::array<Offer, 5> kCommonRows{{
    {"散水栓     ", 20281, 20288, 0, 0},
    {"散水栓2    ", 20281, 20288, 0, 0},
    {"その他     ", 20321, 20339, 0, 0},
    {"その他2    ", 20321, 20339, 0, 0},
    {"その他3    ", 20321, 20339, 0, 0},
}};
// The office's common fixtures by the model column of their group.
constexpr struct {
    int col;
    Offer offer;
} kOfficeColumns[] = {
    {1, {"洋風便器  ", 20351, 20355, 0, 0}},  {4, {"小便器    ", 20361, 20365, 0, 0}},
    {6, {"洗面器    ", 20371, 20377, 0, 0}},  {9, {"ﾊﾝﾄﾞﾄﾞﾗｲﾔ ", 20381, 20385, 0, 0}},
    {11, {"車イス便器", 20391, 20395, 0, 0}}, {13, {"散水栓    ", 20281, 20288, 20303, 20312}},
    {15, {"その他器具", 20303, 20312, 0, 0}},
};
constexpr Offer kDwellingHeater{"給湯機   ", 19311, 19344, 0, 0};
constexpr Offer kRoomHeater{"温水器   ", 19161, 19166, 0, 0};
constexpr Offer kStripHeater{"給湯機", 19311, 19344, 19160, 19165};
constexpr Offer kOfficeHeater{"電気給湯機", 19160, 19165, 0, 0};

QString FilterText(const Offer& o) {
    const auto range = [](int lo, int hi) {
        return QStringLiteral("([Code]>=%1) and ([Code]<=%2) and ([cd]>1)")
            .arg(lo, 5, 10, QChar(u'0'))
            .arg(hi, 5, 10, QChar(u'0'));
    };
    const QString ranges =
        o.lo2 > 0 ? QStringLiteral("((%1) OR (%2))").arg(range(o.lo1, o.hi1), range(o.lo2, o.hi2))
                  : QStringLiteral("(%1)").arg(range(o.lo1, o.hi1));
    // The blank record stays pickable, so that a model can be cleared.
    return ranges + QStringLiteral(" OR ([Code]='10989')");
}

// Arms the grid's picker with the offer: its caption, the master's filter and the pressed text.
void Arm(TFm1& fm1, const StringGrid& grid, const Offer& offer) {
    TDM1& dm1 = *fm1.DM1;
    if (TFrameMg* frame = dm1.GetFrameMg(grid.Tag()))
        frame->LabelM1.SetCaption(QString::fromUtf8(offer.caption));
    dm1.CDSetNewM.SetFilter(FilterText(offer));
    dm1.CDSetNewM.SetFiltered(true);
    fm1.gSdata = grid.Cells(fm1.gCol, fm1.gRow);
    fm1.gOk = 1;
}

int IntOf(const QString& text) {
    return RoundInt(TDM1::TextToValue(text));
}

// Every count of the dwelling-fixture grid whose model is empty is emptied (the first pair is not
// looked at).
void TidyCounts(StringGrid& grid) {
    for (int row = 1; row < grid.RowCount(); ++row)
        for (int k = 4; k + 1 < grid.ColCount(); k += 2)
            if (grid.Cells(k, row).trimmed().isEmpty()) grid.SetCells(k + 1, row, QString());
}

// The model of the pair last pressed goes when its count is below 1.
void TidyPair(StringGrid& grid, int col, int row) {
    if (col < 2 || row < 1 || row >= grid.RowCount()) return;
    if (col % 2 == 1) {
        if (IntOf(grid.Cells(col, row)) < 1) grid.SetCells(col - 1, row, QString());
    } else if (IntOf(grid.Cells(col + 1, row)) < 1) {
        grid.SetCells(col, row, QString());
    }
}

void PickApartment(TFm1& fm1, StringGrid& grid, int col, int row, int prevTag, int prevCol, int prevRow) {
    const int tag = grid.Tag();
    if (tag == 31) {
        const bool dwellingModel = col >= 2 && col <= 22 && col % 2 == 0 && row >= 1 && row <= 15;
        if (dwellingModel)
            Arm(fm1, grid, kDwellingRows[size_t(row - 1)]);
        else if (col == 24 && row >= 16 && row <= 20)
            Arm(fm1, grid, kCommonRows[size_t(row - 16)]);
        else if (!(col == 24 && row >= 1 && row <= 20))
            TidyCounts(grid);
        // A model left without a count is removed once the user moves on from its pair.
        const bool samePair = row == prevRow && col >= prevCol - 1 && col <= prevCol + 1;
        if (prevTag == 31 && !samePair) TidyPair(grid, prevCol, prevRow);
    } else if (tag == 36 && col == 2 && row >= 1) {
        const int type = fm1.DM1->GetRoomTypeIndex(grid.Cells(0, row));
        Arm(fm1, grid, type >= 1 && type <= 6 ? kDwellingHeater : kRoomHeater);
    } else if (tag == 936 && col == 2) {
        Arm(fm1, grid, kStripHeater);
    }
    if (tag == 36 && col == 3 && row >= 1) {
        // A dwelling's heater may stand in the meter box or outdoors; other rooms keep it inside.
        grid.SetColumnComboItems(3, grid.Cells(0, row).contains(u'K')
                                        ? QStringList{QStringLiteral("玄関側ＭＢ内"),
                                                      QStringLiteral("室内に設置"),
                                                      QStringLiteral("屋外(ﾊﾞﾙｺﾆｰ等)")}
                                        : QStringList{QStringLiteral("室内に設置")});
    }
}

void PickOffice(TFm1& fm1, StringGrid& grid, int col, int row) {
    const int tag = grid.Tag();
    if (row == 0) return;
    if (tag == 33 || tag == 933) {
        fm1.FrameMg3.RadioGrp.SetVisible(false);
        for (const auto& c : kOfficeColumns)
            if (c.col == col) Arm(fm1, grid, c.offer);
    } else if ((tag == 36 || tag == 936) && col == 2) {
        Arm(fm1, grid, kOfficeHeater);
    }
}

} // namespace

void PickJuukoKigu(TFm1& fm1, StringGrid& grid, int x, int y) {
    TDM1* dm1 = fm1.DM1;
    if (!dm1) return;
    const int prevTag = fm1.gCalTag;
    const int prevCol = fm1.gCol < 1 ? 3 : fm1.gCol;
    const int prevRow = fm1.gRow < 1 ? 1 : fm1.gRow;
    int col = -1, row = -1;
    grid.MouseToCell(x, y, col, row);
    fm1.gCalTag = grid.Tag();
    fm1.gCol = col;
    fm1.gRow = row;
    fm1.gOk = 0;
    // Whatever happens on the way, the picker ends shown only when this press armed it.
    struct EndStep {
        TFm1& fm1;
        ~EndStep() {
            TDM1& dm1 = *fm1.DM1;
            dm1.UnbindFrameMg(fm1.gCalTag);
            if (fm1.gOk == 1)
                if (TFrameMg* frame = dm1.GetFrameMg(fm1.gCalTag)) dm1.ActivateFrameMg(*frame, 3);
        }
    } end{fm1};
    switch (dm1->GetYotoKind()) {
    case 0:
        PickApartment(fm1, grid, col, row, prevTag, prevCol, prevRow);
        break;
    case 1:
        PickOffice(fm1, grid, col, row);
        break;
    default:
        // The dwelling-fixture grid offers no models for other building uses: the fixtures of
        // their rooms are counted from the floor table.
        break;
    }
}
