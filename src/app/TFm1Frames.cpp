// The main window's breakdown frames and trade summary grids.
#include "app/TFm1.h"

namespace {

// The summary grids as designed: a header row, the trade's heading row, the work-item rows from
// row 3 on, and the trade total in the fixed footer row shown as a floating footer.
void LayoutSummaryGrid(StringGrid& grid) {
    grid.SetColCount(10);
    grid.SetRowCount(32);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    grid.SetFixedFooters(1);
    grid.SetFloatingFooterVisible(true);
    grid.SetDefaultRowHeight(18);
    grid.SetFixedRowHeight(25);
    static const char* const headers[] = {"",     "",          "名  称",    "仕  様", "単位",
                                          "数量", "m2単価  ▼", "金 額[円]", "備  考", "備  考2"};
    static const int widths[] = {0, 24, 220, 0, 0, 0, 80, 100, 200, 200};
    for (int c = 0; c < 10; ++c) {
        grid.SetHeader(c, QString::fromUtf8(headers[c]));
        grid.SetColWidth(c, widths[c]);
        grid.SetColumnHeaderAlignment(c, Qt::AlignHCenter);
    }
    grid.SetColumnReadOnly(0, true);
    for (int c : {6, 7}) {
        grid.SetColumnFloatFormat(c, QStringLiteral("%.0n"));
        grid.SetColumnAlignment(c, Qt::AlignRight);
    }
    // The header of the unit-cost column chooses the basis.
    grid.SetFixedCellsEditable(true);
}

} // namespace

TFrameMu* TFm1::FrameByTag(int tag) {
    for (TFrameMu* frame :
         {&FrameMu301, &FrameMu302, &FrameMu303, &FrameMu304, &FrameMu305, &FrameMu306, &FrameMu307,
          &FrameMu308, &FrameMu401, &FrameMu402, &FrameMu403, &FrameMu404, &FrameMu405, &FrameMu406,
          &FrameMu407, &FrameMu501, &FrameMu502, &FrameMu503, &FrameMu504, &FrameMu505, &FrameMu506,
          &FrameMu507, &FrameMu508, &FrameMu509, &FrameMu510, &FrameMu511, &FrameMu512, &FrameMu513,
          &FrameMu514, &FrameMu515, &FrameMu516, &FrameMu517})
        if (frame->Tag() == tag) return frame;
    return nullptr;
}

void TFm1::ResetSummaryGrids() {
    for (StringGrid* grid : {&MOGrid30, &MOGrid40, &MOGrid50}) {
        grid->BeginUpdate();
        // Rows made anew keep nothing of the project before: no texts, check boxes, colours or
        // hidden rows.
        grid->SetRowCount(0);
        LayoutSummaryGrid(*grid);
        grid->SetFixedFontColor(QColor());
        grid->EndUpdate();
    }
    // The basis mirrors the headers, which are back at the unit cost per m².
    gCmbTxt.clear();
}

void TFm1::SetUpBreakdownFrames() {
    for (StringGrid* grid : {&MOGrid30, &MOGrid40, &MOGrid50}) {
        LayoutSummaryGrid(*grid);
        m_registry.Register(*grid);
    }
    // Each frame's grid is stored under its name and the frame's number; the frames of the trade
    // tabs come in the order of their pages.
    for (int tag : {301, 302, 303, 304, 305, 306, 307, 308, 401, 402, 403, 404, 405, 406, 407, 501,
                    502, 503, 504, 505, 506, 507, 508, 509, 510, 511, 512, 513, 514, 515, 516, 517}) {
        TFrameMu* frame = FrameByTag(tag);
        frame->Attach(*this);
        for (Component* c : frame->Components())
            m_registry.Register(*c);
    }
    // The pickers are registered as frames only: their controls hold nothing a project keeps, and
    // their names (Label2, RadioGrp, ...) must not hide the window's own controls of those names.
    // The groups of the fan, air-conditioner and lighting pickers choose among four series; the
    // dwellings' electrical picker hides its group.
    for (TFrameMg* picker : {&FrameMg1, &FrameMg2, &FrameMg3, &FrameMg6, &FrameMg401, &FrameMg402,
                             &FrameMg403, &FrameMg404, &FrameMg405, &FrameMg501, &FrameMg502, &FrameMg503}) {
        m_registry.Register(*picker);
        RadioGroup& group = picker->RadioGrp;
        const int tag = picker->Tag();
        if (tag == 51) group.SetVisible(false);
        if (tag < 41 || tag == 51) continue;
        group.SetItems(QStringList(4, QString()));
        if (tag == 41)
            group.OnClick = [this, &group] { FrameMg401RadioGrpClick(group); };
        else
            group.OnClick = [this, &group] { FrameMg402RadioGrpClick(group); };
    }
}
