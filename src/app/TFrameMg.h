#pragma once

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/DBEdit.h"
#include "platform/DBGrid.h"
#include "platform/DBImage.h"
#include "platform/DBMemo.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/RadioGroup.h"

#include <QChar>
#include <QString>

class DataSource;
class TFm1;

// An equipment picker beside an equipment grid of a trade page: the list of a material master by
// display name, the chosen record's picture, name, specification, remarks, price and labour factor,
// and a radio group of equipment categories. The data module binds it to a master and shows it;
// "選択", a double click or Enter in the list puts the chosen record into the equipment grid. The
// frame and its radio group carry the picker Tag, which names the grid served and its trade.
// A frame belongs to the main window that owns it, through which it reaches the data module.
class TFrameMg : public Component {
public:
    TFrameMg(TFm1& owner, QString name, int tag);
    QString ClassName() const override;

    TFm1& Owner() const { return m_owner; }

    Panel PanelM{QStringLiteral("PanelM")};
    Panel Panel1{QStringLiteral("Panel1")};
    Panel Panel11{QStringLiteral("Panel11")};
    Label LabelM1{QStringLiteral("LabelM1")};
    Label Label2{QStringLiteral("Label2")};
    Button ShineBtnMg1{QStringLiteral("ShineBtnMg1")};
    Panel Panel12{QStringLiteral("Panel12")};
    RadioGroup RadioGrp{QStringLiteral("RadioGrp")};
    DBGrid tmsDBGridMg{QStringLiteral("tmsDBGridMg")};
    Panel Panel2{QStringLiteral("Panel2")};
    DBImage SaDBImageM{QStringLiteral("SaDBImageM")};
    Panel Panel3{QStringLiteral("Panel3")};
    // The captions of the record's fields, and the unit of the price.
    Label Label3{QStringLiteral("Label3")};
    Label Label4{QStringLiteral("Label4")};
    Label Label5{QStringLiteral("Label5")};
    Label Label6{QStringLiteral("Label6")};
    Label Label7{QStringLiteral("Label7")};
    Label Label8{QStringLiteral("Label8")};
    DBMemo DBMemo1{QStringLiteral("DBMemo1")};
    DBMemo DBMemo2{QStringLiteral("DBMemo2")};
    DBMemo DBMemo3{QStringLiteral("DBMemo3")};
    DBEdit DBEdit1{QStringLiteral("DBEdit1")};
    DBEdit DBEdit2{QStringLiteral("DBEdit2")};

    // Attaches the list, the picture, the memos and the edits to a master's source; null detaches.
    void SetDataSource(DataSource* source);
    // The list can take the focus while the frame is shown.
    bool CanFocusGrid() const { return Visible() && tmsDBGridMg.CanFocus(); }
    void FocusGrid();

    // Handlers.
    // The creation of the frame's window: the list's name column narrowed and made read-only.
    void CreateWnd();
    // Entering the list: editing and range selection off, the list laid out and positioned on the
    // equipment cell's code.
    void tmsDBGridMgEnter();
    void tmsDBGridMgDblClickCell(int col, int row);
    void ShineBtnMg1Click();
    // Enter applies the pick and is consumed; other keys pass.
    void tmsDBGridMgKeyPress(QChar& key);

private:
    TFm1& m_owner;
};
