#pragma once

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/Panel.h"
#include "platform/RadioGroup.h"
#include "platform/SpeedButton.h"
#include "platform/StringGrid.h"

#include <QString>
#include <QStringList>

#include <vector>

class TFm1;

// A breakdown frame of a trade tab: the grid that the line writer fills with the lines of one work
// item, the radio group that chooses which work item of the tab it shows, the button that shows
// and hides the grid and the panel of the frame's commands. The frame, its grid, its radio group
// and its buttons all carry the frame's number as their Tag (301..308, 401..407, 501..517).
class TFrameMu : public Component {
public:
    // Columns of the breakdown grid, as the writer fills them.
    enum MeiGridCol {
        ColCode = 1,
        ColMei = 2,
        ColSiyo = 3,
        ColTai = 4,
        ColSu = 5,
        ColTan = 6,
        ColKin = 7,
        ColBu = 8,
        ColNin = 9,
        ColBiko = 10,
        ColNo = 11,
        ColKno = 12,
        ColumnCount = 13
    };

    // The frame "FrameMu" + tag with the radio captions and columns it was designed with.
    explicit TFrameMu(int tag);
    QString ClassName() const override;

    StringGrid tmsCGridMu;
    RadioGroup RadioGroupMu;
    Button ShBtnMu;
    Panel PanelKei;
    // The commands of the shown grid: generate, recalculate, Excel, print, move through the lines,
    // add, delete, copy and paste a line.
    Panel Panel48;
    Button ShBtnMu2, ShBtnMu3, ShBtnMu4, ShBtnMu5;
    SpeedButton Btn01F, Btn02P, Btn03N, Btn04L, Btn05S, Btn06D, Btn07C, Btn08V;
    // The frame's size as laid out on its tab; the grid fills it below the 40-pixel command panel.
    int Width = 797;
    int Height = 216;
    // The line copied for pasting: one text per column of the grid.
    std::vector<QString> RowBuffer;

    // Wires the frame's handlers; the frame works on its owner's data module.
    void Attach(TFm1& owner);
    // Every component of the frame, for the owner's registry.
    std::vector<Component*> Components();

    // --- Handlers ---
    void FrameResize();
    void ShBtnMuClick();
    void ShBtnMu2Click();
    void RadioGroupMuClick();
    void ShBtnMu3Click();
    void ShBtnMu4Click();
    void ShBtnMu5Click();
    void tmsCGridMuExit();
    void Btn01FClick();
    void Btn02PClick();
    void Btn03NClick();
    void Btn04LClick();
    void Btn05SClick();
    void Btn06DClick();
    void Btn07CClick();
    void Btn08VClick();
    void tmsCGridMuCellValidate(int col, int row, QString& value, bool& valid);
    void tmsCGridMuCellChanging(int oldCol, int oldRow);

    // Lays out a breakdown grid as the frame was designed: 13 columns with their headers and
    // editors, a header row, one fixed footer row (the total row) shown as a floating footer, and
    // the hidden line-number and line-key columns.
    static void LayoutBreakdownGrid(StringGrid& grid);

private:
    // Shows the grid with its total, as the show button does.
    void ShowDetails();
    TFm1* m_owner = nullptr;
};
