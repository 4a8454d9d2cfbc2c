/*
 * Sets up an equipment picker whose list, picture and edit fields all hang on one data source. The
 * constructor prepares the controls and handlers, and SetDataSource later binds them to a master.
 * Entering the list has the data module lay it out and find the current record; the button, a
 * double click and Enter then all end in the same ApplyPickedZai(1) call. Where the main window
 * has no data module, these handlers skip that work.
 */
#include "app/TFrameMg.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"

TFrameMg::TFrameMg(TFm1& owner, QString name, int tag) : Component(std::move(name), tag), m_owner(owner) {
    SetVisible(false);
    LabelM1.SetCaption(QStringLiteral("機器名"));
    ShineBtnMg1.SetCaption(QStringLiteral("選択"));
    RadioGrp.SetTag(tag);
    RadioGrp.SetColumns(4);

    DBGrid& grid = tmsDBGridMg;
    grid.SetHint(QStringLiteral("  セルのダブルクリックでも選択します"));
    grid.SetColCount(2);
    grid.SetFixedCols(1);
    grid.SetHeader(0, QStringLiteral(" "));
    grid.SetHeader(1, QStringLiteral("code   機器名"));
    grid.SetColWidth(0, 12);
    grid.SetColWidth(1, 184);
    grid.SetDefaultRowHeight(18);
    grid.SetScrollBars(DBGrid::ScrollStyle::Vertical);
    grid.SetScrollBarsAlways(true);
    grid.SetScrollBarWidth(12);

    SaDBImageM.SetDataField(QStringLiteral("gazo"));
    SaDBImageM.SetCenter(true);
    SaDBImageM.SetProportional(true);

    Label3.SetCaption(QStringLiteral("名称: "));
    Label4.SetCaption(QStringLiteral("仕様: "));
    Label5.SetCaption(QStringLiteral("備考: "));
    Label6.SetCaption(QStringLiteral("価格: "));
    Label7.SetCaption(QStringLiteral("円"));
    Label8.SetCaption(QStringLiteral("歩掛: "));
    DBMemo1.SetDataField(QStringLiteral("mei"));
    DBMemo2.SetDataField(QStringLiteral("siyo"));
    DBMemo3.SetDataField(QStringLiteral("biko"));
    DBEdit1.SetDataField(QStringLiteral("tan"));
    DBEdit2.SetDataField(QStringLiteral("bu"));
    // What is typed there changes the master record itself.
    for (Component* c : std::initializer_list<Component*>{&DBMemo1, &DBMemo2, &DBMemo3, &DBEdit1, &DBEdit2})
        c->SetHint(QStringLiteral("※ ここでの変更は､データファイルに記録されます｡  ご注意下さい｡"));

    grid.OnEnter = [this] { tmsDBGridMgEnter(); };
    grid.OnDblClickCell = [this](int col, int row) { tmsDBGridMgDblClickCell(col, row); };
    grid.OnKeyPress = [this](QChar& key) { tmsDBGridMgKeyPress(key); };
    ShineBtnMg1.OnClick = [this] { ShineBtnMg1Click(); };
    // Called last because it overrides settings made above: the name column goes from 184 to 180.
    CreateWnd();
}

QString TFrameMg::ClassName() const {
    return QStringLiteral("TFrameMg");
}

// All the controls get the same source, so the picture and fields follow the record selected in
// the list.
void TFrameMg::SetDataSource(DataSource* source) {
    tmsDBGridMg.SetSource(source);
    SaDBImageM.SetSource(source);
    DBEdit1.SetSource(source);
    DBEdit2.SetSource(source);
    DBMemo1.SetSource(source);
    DBMemo2.SetSource(source);
    DBMemo3.SetSource(source);
}

void TFrameMg::FocusGrid() {
    if (CanFocusGrid()) tmsDBGridMg.SetFocus();
}

void TFrameMg::CreateWnd() {
    tmsDBGridMg.SetColWidth(1, 180);
    tmsDBGridMg.SetColumnReadOnly(1, true);
}

void TFrameMg::tmsDBGridMgEnter() {
    // The list is for choosing only.
    tmsDBGridMg.SetEditing(false);
    tmsDBGridMg.SetRangeSelect(false);
    TDM1* dm1 = m_owner.DM1;
    if (!dm1) return;
    const int trade = TDM1::TradeOfFrameMgTag(Tag());
    // The list is laid out before the row is looked up in it; the trade for the lookup comes from
    // the frame's own tag.
    dm1->SetupFrameMgGrid(*this);
    dm1->LocateFrameMgRow(trade, 0);
}

// The cell clicked is ignored and not passed on.
void TFrameMg::tmsDBGridMgDblClickCell(int, int) {
    if (m_owner.DM1) m_owner.DM1->ApplyPickedZai(1);
}

void TFrameMg::ShineBtnMg1Click() {
    if (m_owner.DM1) m_owner.DM1->ApplyPickedZai(1);
}

void TFrameMg::tmsDBGridMgKeyPress(QChar& key) {
    // Keys other than Enter return here unchanged, so the grid still receives them.
    if (key != QChar(u'\r')) return;
    // Consumed first: the list must not go on to the next record, whatever the pick does.
    key = QChar();
    if (m_owner.DM1) m_owner.DM1->ApplyPickedZai(1);
}
