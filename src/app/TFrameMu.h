#pragma once

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/Panel.h"
#include "platform/RadioGroup.h"
#include "platform/StringGrid.h"

#include <QString>
#include <QStringList>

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

    // Lays out a breakdown grid as the frame was designed: 13 columns with their headers and
    // editors, a header row, one fixed footer row (the total row) shown as a floating footer, and
    // the hidden line-number and line-key columns.
    static void LayoutBreakdownGrid(StringGrid& grid);
};
