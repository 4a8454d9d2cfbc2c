// The handlers of a breakdown frame: showing its grid, generating and recalculating its work item,
// Excel and print, moving through the lines and editing them by hand.
#include "app/TFrameMu.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Colors.h"
#include "platform/Convert.h"
#include "platform/Format.h"
#include "platform/Numbers.h"

namespace {

constexpr quint32 kTotalColor = 0x9B4E00;
constexpr quint32 kFooterBorderColor = 10904144;
constexpr int kPanel48Height = 40;
constexpr int kRowHeight = 18;

// The integer of a cell: its text without thousands separators; 0 when it is no integer.
int CellInt(const QString& text) {
    // Separators must go before the conversion: "1,200" reads as 1200, while "2.5" or an empty
    // cell counts as 0.
    return StrToIntDef(QString(text).remove(QLatin1Char(',')).trimmed(), 0);
}

// The same reading of a unit price, which on a lump-sum line is the line's whole amount and may
// pass 2^31 yen.
qint64 CellAmount(const QString& text) {
    bool ok = false;
    const qint64 value = QString(text).remove(QLatin1Char(',')).trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

// A line whose price and man-days are added into the line of its panel.
bool IsPanelGroupMember(int code) {
    // Both ends belong to a range: 37757 is a member, 37758 is not. tmsCGridMuCellValidate blanks
    // the amount and man-days of such a line so that they are not counted twice.
    const auto in = [code](int lo, int hi) { return code >= lo && code <= hi; };
    return in(37752, 37757) || in(37762, 37767) || in(37851, 37874) || in(37901, 37949);
}

// Sums from the first row below the header to the last data row. The total row stays out,
// otherwise the total written there earlier would be added again. A sum of 1234567 gives
// "1,234,567".
QString AmountSum(const StringGrid& grid) {
    return FormatFloat(QStringLiteral("#,##0"),
                       grid.ColumnSum(TFrameMu::ColKin, grid.FixedRows(), grid.LastDataRow()));
}

} // namespace

void TFrameMu::Attach(TFm1& owner) {
    // The handlers capture this and keep a plain pointer to the owner, so the frame must stay at
    // its address and the owner must outlive its use. Until this call m_owner is null.
    m_owner = &owner;
    ShBtnMu.OnClick = [this] { ShBtnMuClick(); };
    ShBtnMu2.OnClick = [this] { ShBtnMu2Click(); };
    ShBtnMu3.OnClick = [this] { ShBtnMu3Click(); };
    ShBtnMu4.OnClick = [this] { ShBtnMu4Click(); };
    ShBtnMu5.OnClick = [this] { ShBtnMu5Click(); };
    RadioGroupMu.OnClick = [this] { RadioGroupMuClick(); };
    Btn01F.OnClick = [this] { Btn01FClick(); };
    Btn02P.OnClick = [this] { Btn02PClick(); };
    Btn03N.OnClick = [this] { Btn03NClick(); };
    Btn04L.OnClick = [this] { Btn04LClick(); };
    Btn05S.OnClick = [this] { Btn05SClick(); };
    Btn06D.OnClick = [this] { Btn06DClick(); };
    Btn07C.OnClick = [this] { Btn07CClick(); };
    Btn08V.OnClick = [this] { Btn08VClick(); };
    tmsCGridMu.OnExit = [this] { tmsCGridMuExit(); };
    tmsCGridMu.OnCellValidate = [this](int col, int row, QString& value, bool& valid) {
        tmsCGridMuCellValidate(col, row, value, valid);
    };
    tmsCGridMu.OnCellChanging = [this](int oldCol, int oldRow, int, int, bool&) {
        tmsCGridMuCellChanging(oldCol, oldRow);
    };
    FrameResize();
}

std::vector<Component*> TFrameMu::Components() {
    return {this,      &tmsCGridMu, &RadioGroupMu, &ShBtnMu,  &PanelKei, &Panel48,
            &ShBtnMu2, &ShBtnMu3,   &ShBtnMu4,     &ShBtnMu5, &Btn01F,   &Btn02P,
            &Btn03N,   &Btn04L,     &Btn05S,       &Btn06D,   &Btn07C,   &Btn08V};
}

void TFrameMu::FrameResize() {
    // The buffer always has room for every column of the grid.
    RowBuffer.assign(size_t(tmsCGridMu.ColCount() + 1), QString());
    tmsCGridMu.SetDefaultRowHeight(kRowHeight);
    // Whole rows fill the grid; the pixels left over go to the header row.
    const int h = Height - kPanel48Height - kRowHeight - kRowHeight;
    // With the designed height of 216, h is 216 - 40 - 18 - 18 = 140 and 140 % 18 leaves 14, so
    // the header gets 18 + 14 - 1 = 31 pixels. A remainder of 0 would give 17, which the next line
    // lifts to 18.
    const int header = kRowHeight + (h > 0 ? h % kRowHeight : 0) - 1;
    tmsCGridMu.SetFixedRowHeight(std::max(kRowHeight, header));
}

// Uses the owner and its data module unchecked, so callers test both first. The tag and choice are
// recorded on the owner even when the grid is too short for a total, and the callers then pass
// that tag to UnbindFrameMg.
void TFrameMu::ShowDetails() {
    TDM1& dm1 = *m_owner->DM1;
    const int index = RadioGroupMu.ItemIndex();
    dm1.ShowFrameDetails(*this, Tag(), index);
    m_owner->ShownFrameTag = ShBtnMu.Tag();
    m_owner->ShownFrameIndex = index;
    dm1.RefilterFrame(*this, Tag(), index);
    StringGrid& grid = tmsCGridMu;
    const int last = grid.RowCount() - 1;
    grid.ClearRows(last, 1);
    // With three rows or fewer, which leaves at most one line between header and total row, no
    // total is written.
    if (grid.RowCount() <= 3) return;
    grid.SetFixedFontColor(ColorFromBgr(kTotalColor));
    grid.SetFloatingFooterBorderColor(ColorFromBgr(kFooterBorderColor));
    grid.SetCells(1, last, QStringLiteral(".計"));
    grid.SetFloatingFooterVisible(true);
    grid.SetCells(ColKin, last, AmountSum(grid));
    grid.SetCellFontColor(ColKin, last, ColorFromBgr(kTotalColor));
    grid.SetCurrentCell(ColSu, 1);
}

// Toggles on the grid's visibility. The unbinding comes last because ShowDetails is what sets
// ShownFrameTag.
void TFrameMu::ShBtnMuClick() {
    if (!m_owner || !m_owner->DM1) return;
    if (tmsCGridMu.Visible())
        TDM1::HideFrameDetails(*this);
    else
        ShowDetails();
    m_owner->DM1->UnbindFrameMg(m_owner->ShownFrameTag);
}

void TFrameMu::ShBtnMu2Click() {
    if (!m_owner || !m_owner->DM1) return;
    const int answer =
        m_owner->ShowMessage(QStringLiteral("内訳の生成をします。\r\n\r\n  よろしいですか ？ "),
                             MsgIcon::Confirmation, {MsgButton::Yes, MsgButton::No});
    if (answer != 6) return;
    // Clears from row 1 to the end, total row included, so that no line of an earlier run remains;
    // the total is written again after the run.
    tmsCGridMu.ClearRows(1, tmsCGridMu.RowCount() - 1);
    m_owner->DM1->RunModuleOfFrame(RadioGroupMu.Tag(), RadioGroupMu.ItemIndex());
    m_owner->DM1->WriteFrameTotalRow(*this);
    if (!tmsCGridMu.Visible()) {
        ShowDetails();
        m_owner->DM1->UnbindFrameMg(m_owner->ShownFrameTag);
    }
}

void TFrameMu::RadioGroupMuClick() {
    if (m_owner && m_owner->DM1) m_owner->DM1->RefilterFrame(*this, Tag(), RadioGroupMu.ItemIndex());
}

void TFrameMu::ShBtnMu3Click() {
    if (!m_owner || !m_owner->DM1) return;
    // Lines first, total second, so that the total follows the recalculated amounts.
    m_owner->DM1->RecalcBreakdownGrid(tmsCGridMu);
    m_owner->DM1->WriteFrameTotalRow(*this);
}

void TFrameMu::ShBtnMu4Click() {
    if (!m_owner || !m_owner->DM1) return;
    const int answer =
        m_owner->ShowMessage(QStringLiteral("この内訳明細のXLS形式出力をします。\r\n\r\n  よろしいですか ？ "
                                            "\r\n※（関数埋込に依る出力値の乖離をご了承下さい）"),
                             MsgIcon::Confirmation, {MsgButton::Yes, MsgButton::No});
    if (answer == 6) m_owner->DM1->ExportExcel(tmsCGridMu, Tag());
}

void TFrameMu::ShBtnMu5Click() {
    if (m_owner && m_owner->DM1) m_owner->DM1->PrintBreakdown(tmsCGridMu, 2);
}

// Spreads the edits when the grid loses the focus: the twin frame, if there is one, gets the
// lines, then this frame's total is posted whether or not a copy was made.
void TFrameMu::tmsCGridMuExit() {
    if (!m_owner || !m_owner->DM1) return;
    TDM1& dm1 = *m_owner->DM1;
    // The lighting breakdown is shown in two frames whose grids are kept equal.
    const bool apartment = dm1.GetYotoKind() == 0;
    // Kind 0 pairs FrameMu501 with FrameMu503, any other kind pairs FrameMu502 with it. For the
    // remaining frames twin stays null.
    TFrameMu& first = apartment ? m_owner->FrameMu501 : m_owner->FrameMu502;
    TFrameMu& second = m_owner->FrameMu503;
    TFrameMu* twin = this == &first ? &second : this == &second ? &first : nullptr;
    // More than 12 columns means that ColKno, column 12, exists here. A grid of five rows or fewer
    // is not copied, so it cannot replace the twin's lines.
    if (twin && tmsCGridMu.RowCount() > 5 && tmsCGridMu.ColCount() > 12) {
        TDM1::CopyGridUnfiltered(tmsCGridMu, twin->tmsCGridMu);
        // The copy brings this frame's total row along; the twin shows and totals its own choice.
        dm1.FilterFrameToChoice(*twin);
    }
    dm1.PostFrameTotal(tmsCGridMu, RadioGroupMu.Tag(), RadioGroupMu.ItemIndex());
}

void TFrameMu::Btn01FClick() {
    tmsCGridMu.SetRow(1);
}

void TFrameMu::Btn02PClick() {
    if (tmsCGridMu.Row() >= 2) tmsCGridMu.SetRow(tmsCGridMu.Row() - 1);
}

void TFrameMu::Btn03NClick() {
    // The last row is the total row, so the last line is at RowCount - 2: with 10 rows the cursor
    // stops at row 8.
    if (tmsCGridMu.Row() < tmsCGridMu.RowCount() - 2) tmsCGridMu.SetRow(tmsCGridMu.Row() + 1);
}

void TFrameMu::Btn04LClick() {
    tmsCGridMu.SetRow(tmsCGridMu.RowCount() - 2);
}

void TFrameMu::Btn05SClick() {
    StringGrid& grid = tmsCGridMu;
    const int row = grid.Row();
    // The new row takes its number and key from the row above, which for row 1 would be the
    // header.
    if (row <= 1) return;
    grid.InsertRows(row, 1);
    // The new line keeps the work item's line number and key, so that it stays in its filter.
    grid.SetCells(ColNo, row, grid.Cells(ColNo, row - 1));
    grid.SetCells(ColKno, row, grid.Cells(ColKno, row - 1));
}

void TFrameMu::Btn06DClick() {
    const int row = tmsCGridMu.Row();
    if (row > 1) tmsCGridMu.RemoveRows(row, 1);
}

void TFrameMu::Btn07CClick() {
    const int row = tmsCGridMu.Row();
    if (row <= 1) return;
    RowBuffer.assign(size_t(tmsCGridMu.ColCount() + 1), QString());
    for (int col = 1; col < tmsCGridMu.ColCount(); ++col)
        RowBuffer[size_t(col)] = tmsCGridMu.Cells(col, row);
}

void TFrameMu::Btn08VClick() {
    StringGrid& grid = tmsCGridMu;
    const int row = grid.Row();
    // An empty line number in the buffer means there is no line to paste. The size is tested first
    // because RowBuffer has no elements until FrameResize has run.
    if (row < 2 || size_t(ColNo) >= RowBuffer.size() || RowBuffer[ColNo].isEmpty()) return;
    grid.InsertRows(row, 1);
    for (int col = 1; col < grid.ColCount() && size_t(col) < RowBuffer.size(); ++col)
        grid.SetCells(col, row, RowBuffer[size_t(col)]);
}

// Follows the dependencies between columns: a code fills in the line's texts, price and factor,
// then come the amount, the man-days and the total. The value is always accepted, since valid
// stays true.
void TFrameMu::tmsCGridMuCellValidate(int col, int row, QString& value, bool& valid) {
    valid = true;
    if (!m_owner || !m_owner->DM1) return;
    TDM1& dm1 = *m_owner->DM1;
    StringGrid& grid = tmsCGridMu;
    if (col == ColCode) {
        const int code = CellInt(value);
        // The line number carries the work item.
        const int module = CellInt(grid.Cells(ColNo, row)) / 1000;
        int cd = 0;
        QString mei, siyo, tai, biko;
        double tan = 0, bu = 0;
        dm1.LookupZaiFields(code, module, cd, mei, siyo, tai, tan, bu, biko);
        grid.SetCells(ColMei, row, mei);
        grid.SetCells(ColSiyo, row, siyo);
        grid.SetCells(ColTai, row, tai);
        grid.SetCells(ColBu, row, FloatToStr(bu));
        const QString oldRemark = grid.Cells(ColBiko, row);
        // Taken before the remark is overwritten below, so that the mark survives a change of
        // code; A wins when both letters occur.
        const QString mark = oldRemark.contains(QLatin1Char('A'))   ? QStringLiteral("A")
                             : oldRemark.contains(QLatin1Char('b')) ? QStringLiteral("b")
                                                                    : QString();
        const double rate = dm1.GetProjectPrice(code, cd);
        grid.SetCells(ColTan, row,
                      QString::number(TDM1::RoundUnitCost(2, static_cast<long double>(tan) * rate)));
        grid.SetCells(ColBiko, row,
                      QStringLiteral("･(") + QString::number(cd) + QStringLiteral(")  ") + FormatF(rate, 2) +
                          QStringLiteral(" ") + mark);
    }
    if (col == ColCode || col == ColSu || col == ColTan) {
        // The product is taken in long double and kept in 64 bits, so a large lump sum does not
        // overflow an int: 12 at "1,500" gives 18000. Zero is shown as an empty cell.
        const qint64 amount = Round(static_cast<long double>(CellInt(grid.Cells(ColSu, row))) *
                                    CellAmount(grid.Cells(ColTan, row)));
        grid.SetCells(ColKin, row, amount == 0 ? QString() : QString::number(amount));
    }
    if (col == ColCode || col == ColSu || col == ColTan || col == ColBu) {
        bool ok = false;
        const double factor = QString(grid.Cells(ColBu, row)).remove(QLatin1Char(',')).toDouble(&ok);
        // Quantity times factor: 4 at 0.025 gives 0.1. A factor that does not parse counts as 0
        // and leaves the cell empty.
        const long double manDays =
            static_cast<long double>(CellInt(grid.Cells(ColSu, row))) * (ok ? factor : 0);
        grid.SetCells(ColNin, row, manDays == 0 ? QString() : FormatF(manDays, 3));
        // Has to follow the writes above, which would fill the cells again, and precede the sum,
        // which must not include this amount.
        if (IsPanelGroupMember(CellInt(grid.Cells(ColCode, row)))) {
            grid.SetCells(ColKin, row, QString());
            grid.SetCells(ColNin, row, QString());
        }
        grid.SetCells(ColKin, grid.RowCount() - 1, AmountSum(grid));
    }
}

void TFrameMu::tmsCGridMuCellChanging(int oldCol, int oldRow) {
    if (oldCol != ColSu && oldCol != ColTan && oldCol != ColBu) return;
    bool ok = false;
    const double value =
        QString(tmsCGridMu.Cells(oldCol, oldRow)).remove(QLatin1Char(',')).trimmed().toDouble(&ok);
    // "0", "0.0" and text that is no number become an empty cell; "1,200" stays as typed,
    // separator included.
    if (!ok || value == 0) tmsCGridMu.SetCells(oldCol, oldRow, QString());
}
