// The property outline page: its change tracking, shared with the floor table.
#include "app/TFm1.h"

#include "building/BuildingQuantities.h"
#include "datamodule/TDM1.h"
#include "platform/Colors.h"
#include "platform/Format.h"
#include "platform/Numbers.h"
#include "building/SpecRowCaptions.h"

#include <algorithm>

// Handles the outline grid and the building type pictures, and turns edits into derived figures
// and change flags. Entering a cell stores its text in compare; picking from a list writes the
// item index to column 2; the cell check then tests the value, fills dependent rows and marks the
// project changed. gExitFlg links the handlers: the check sets it, and the click, select and exit
// handlers refuse to leave while it is false. Leaving the grid copies column 1 into the form's
// fields. SetUpOutlinePage must have wired the events first, and the check recalculates nothing
// until FormActivate has run.
bool TFm1::NoteChange(const QString& text, int kind) {
    // Equal text, ignoring case, leaves every flag untouched and returns false, so retyping a
    // value does not count as a change.
    if (text.compare(compare, Qt::CaseInsensitive) == 0) return false;
    MarkChanged(kind);
    return true;
}

// Kinds below 2 reset both MgP and MgE. Kinds 2 and 3 reset one of them and raise their own flags.
// Any other kind only changes the status bar text.
void TFm1::MarkChanged(int kind) {
    if (kind < 2) {
        MgP = 0;
        MgE = 0;
    } else if (kind == 2) {
        kFlgPi = true;
        kFlgAc = true;
        MgP = 0;
    } else if (kind == 3) {
        kFlgDe = true;
        MgE = 0;
    }
    StatusBar1.SetSimpleText(QStringLiteral("変更あり"));
}

// Runs for tmsCGrid0 and for the floor table alike, and does its work only for building use 0.
void TFm1::tmsCGrid0CellChanging(StringGrid& sender, int oldRow, int oldCol, int newRow, int newCol) {
    Q_UNUSED(oldRow);
    Q_UNUSED(oldCol);
    if (!DM1 || DM1->GetYotoKind() != 0) return;
    // The text comes from the cell being entered, not the one being left: it is the baseline
    // NoteChange compares with once that cell is edited.
    if (WindowActivated) compare = sender.Cells(newCol, newRow);
    // Entering a storey cell of a floor table shown upside down turns it back first.
    if (&sender == &MOGrid1 && newRow >= 1 && newRow <= sender.RowCount() - 2 && newCol >= 2 && newCol <= 27)
        DM1->UnflipKaiRows(false);
}

namespace {

// The editor of each row of the outline's value column: a choice list, or text or a number of at
// most so many characters.
struct OutlineEditor {
    int row;
    TEditorType kind;
    int length;
    const char* choices; // "|"-separated; null for no list
};

// The order of the choices is data: the item index goes into column 2 and is tested as a number.
// In row 15 the indoor entries are items 3 and 4, which ApplyFoamRule looks for, so new entries
// must not shift the existing ones.
constexpr OutlineEditor kOutlineEditors[] = {
    {1, edComboList, 0, "集合住宅|事務所･営業所"},
    {2, edNormal, 12, nullptr},
    {3, edNormal, 0, nullptr},
    {4, edComboList, 0, "寒冷地(盛岡..)|準寒冷地(仙台..)|温暖地(東京..)"},
    {5, edComboList, 0, "RC|SRC|S|W|S(耐火)"},
    {6, edFloat, 8, nullptr},
    {7, edPositiveNumeric, 2, nullptr},
    {8, edPositiveNumeric, 1, nullptr},
    {9, edPositiveNumeric, 6, nullptr},
    {10, edPositiveNumeric, 3, nullptr},
    {11, edPositiveNumeric, 3, nullptr},
    {12, edPositiveNumeric, 3, nullptr},
    {13, edComboList, 0, "なし|ロープ式|リニア式|油圧式"},
    {14, edPositiveNumeric, 3, nullptr},
    {15, edComboList, 0,
     "なし|屋外 多段式機械駐車|屋外 タワー型駐車機|屋内( ２段式) 主要 |屋内( 多段式) 主要 | "},
    {16, edPositiveNumeric, 3, nullptr},
    {17, edComboList, 0, "建物の中心付近|建物の1/4 付近|建物の端位置"},
    {18, edComboList, 0,
     "建物内 中心付近|建物内 1/4 付近|建物内 端位置|別棟 (離隔 10m)|別棟 (離隔 20m)|別棟 (離隔 30m)"},
    {19, edComboList, 0, "非対応|免震対応"},
};

// Returns a pointer into the constant table, or null for a row without an entry, which the caller
// then leaves as plain text.
const OutlineEditor* EditorOfRow(int row) {
    for (const OutlineEditor& e : kOutlineEditors)
        if (e.row == row) return &e;
    return nullptr;
}

// The selection frame of a building type's picture, for n = 1..6.
constexpr int kPictureTop[] = {69, 69, 69, 217, 217, 217};
// Both arrays are indexed by n - 1 and give two rows of three pictures: n = 5 reads index 4, so
// top 217 and left 170.
constexpr int kPictureLeft[] = {21, 170, 319, 21, 170, 319};

} // namespace

// Wires the page once its controls exist: captions, tags, choices and start values first, then the
// grid's events.
void TFm1::SetUpOutlinePage() {
    // The three tabs share one control, so whatever is on WizTbZu appears under each of them.
    for (TabSheet* page : {&WizTb01Juu, &WizTb02Jim, &WizTb03Rou})
        page->SetControl(&WizTbZu);
    RadioButton* kind0[] = {&RBtn_1, &RBtn_2, &RBtn_3, &RBtn_4, &RBtn_5, &RBtn_6};
    RadioButton* kind1[] = {&RBtn_201, &RBtn_202, &RBtn_203, &RBtn_204, &RBtn_205, &RBtn_206};
    RadioButton* kind2[] = {&RBtn_301, &RBtn_302, &RBtn_303, &RBtn_304, &RBtn_305, &RBtn_306};
    Label* labels0[] = {&Label_101, &Label_102, &Label_103, &Label_104, &Label_105, &Label_106};
    Label* labels1[] = {&Label201, &Label202, &Label203, &Label204, &Label205, &Label206};
    Label* labels2[] = {&Label301, &Label302, &Label303, &Label304, &Label305, &Label306};
    const char* captions0[] = {"片廊下ﾀｲﾌﾟ(", "階段室ﾀｲﾌﾟ", "中廊下ﾀｲﾌﾟ", "コア開放廊下ﾀｲﾌﾟ", "コアﾀｲﾌﾟ", ""};
    const char* captions2[] = {"全周居室ﾀｲﾌﾟ",   "片面居室ﾀｲﾌﾟ", "両面居室Ａﾀｲﾌﾟ",
                               "両面居室Ｂﾀｲﾌﾟ", "複数棟ﾀｲﾌﾟ",   ""};
    for (int i = 0; i < 6; ++i) {
        // These tags, 101 to 106, are what RBtn_1Click decodes: the last digit is the type number.
        kind0[i]->SetTag(101 + i);
        kind1[i]->SetGroup(&BuildingTypeGroup2);
        kind2[i]->SetGroup(&BuildingTypeGroup3);
        labels0[i]->SetCaption(QString::fromUtf8(captions0[i]));
        labels2[i]->SetCaption(QString::fromUtf8(captions2[i]));
        // The office has one building type.
        if (i > 0) {
            kind1[i]->SetVisible(false);
            labels1[i]->SetVisible(false);
        }
        for (RadioButton* b : {kind0[i], kind1[i], kind2[i]}) {
            // The pointer is captured by value, since the loop variable is gone by the time of a
            // click; a reference would dangle.
            b->OnClick = [this, b] { RBtn_1Click(*b); };
            m_registry.Register(*b);
        }
        for (Label* l : {labels0[i], labels1[i], labels2[i]}) {
            l->OnClick = [this, l] { Image101Click(l->Tag()); };
            m_registry.Register(*l);
        }
    }
    Label201.SetCaption(QStringLiteral("偏心ｺｱ ﾀｲﾌﾟ "));
    RBtn_6.SetEnabled(false);
    ChkBx_kai.SetCaption(QStringLiteral("開放"));
    for (CheckBox* c : {&ChkBx_kai, &ChkBx_Chin})
        c->OnClick = [this] { ChkBx_kaiClick(); };
    RBtn_CH.SetItems({QStringLiteral("C:"), QStringLiteral("H:")});
    RBtn_cold.SetItems({QStringLiteral("標準"), QStringLiteral("寒冷地")});
    RBtn_drn.SetItems({QStringLiteral("FDP"), QStringLiteral("SGP")});
    RBtn_zai.SetItems({QStringLiteral("鋼板"), QStringLiteral("SUS"), QString()});
    RBtn_OA.SetItems({QStringLiteral("OA用"), QStringLiteral("床面")});
    RBtn_OA.SetVisible(false);
    RadioHoho.SetItems({QStringLiteral("基本式"), QStringLiteral("簡易式")});
    RadioHoho.SetItemIndex(0);
    RdGrop_watt.SetItems({QStringLiteral("1w"), QStringLiteral("3w")});
    RdGrop_watt.SetItemIndex(0);
    SpinEdit_Fu.SetMinValue(5);
    SpinEdit_Fu.SetMaxValue(150);
    SpinEdit_Fu.SetIncrement(5);
    SpinEdit_Fu.SetValue(30);
    for (Component* c : std::initializer_list<Component*>{
             &WizTb01Juu, &WizTb02Jim, &WizTb03Rou, &AdvShape01, &AdvShape02, &AdvShape03, &ChkBx_Chin,
             &RBtn_CH, &RBtn_cold, &RBtn_drn, &RBtn_zai, &RBtn_OA, &RadioHoho, &RdGrop_watt, &SpinEdit_Fu,
             &Label_Hisen, &Panel40})
        m_registry.Register(*c);

    tmsCGrid0.OnGetEditorType = [this](int col, int row, TEditorType& kind) {
        tmsCGrid0GetEditorType(col, row, kind);
    };
    tmsCGrid0.OnCellValidate = [this](int col, int row, QString& value, bool& valid) {
        tmsCGrid0CellValidate(col, row, value, valid);
    };
    // While a row's value is out of range no other cell can be clicked or selected.
    tmsCGrid0.OnCanClickCell = [this](int, int, bool& allow) { allow = gExitFlg; };
    tmsCGrid0.OnSelectCell = [this](int, int, bool& canSelect) { canSelect = gExitFlg; };
    tmsCGrid0.OnKeyPress = [this](QChar& key) { tmsCGrid0KeyPress(key); };
    tmsCGrid0.OnComboChange = [this](int col, int row, int index, const QString&) {
        tmsCGrid0ComboChange(col, row, index);
    };
    // The event passes columns before rows, while the handler takes rows before columns, so the
    // arguments are swapped here.
    tmsCGrid0.OnCellChanging = [this](int oldCol, int oldRow, int newCol, int newRow, bool&) {
        tmsCGrid0CellChanging(tmsCGrid0, oldRow, oldCol, newRow, newCol);
    };
    tmsCGrid0.OnExit = [this] {
        // An out-of-range value keeps the focus in its cell, so its outline field is not taken.
        if (!gExitFlg) {
            tmsCGrid0.SetFocus();
            return;
        }
        tmsCGrid0Exit();
    };
}

void TFm1::FormActivate() {
    // Until this is set, filling the grid neither records a baseline nor makes the cell check
    // overwrite dependent rows.
    WindowActivated = true;
}

void TFm1::tmsCGrid0GetEditorType(int col, int row, TEditorType& kind) {
    if (col != 1) return;
    kind = edNormal;
    const OutlineEditor* editor = EditorOfRow(row);
    if (!editor) return;
    kind = editor->kind;
    // Length and number format belong to the whole column, not to a cell, so they are set again
    // for the row being edited.
    tmsCGrid0.SetColumnEditLength(1, editor->length);
    // The list holds exactly the entries of the row however often it is asked for.
    tmsCGrid0.ClearEditorItems();
    if (editor->choices)
        for (const QString& item : QString::fromUtf8(editor->choices).split(QLatin1Char('|')))
            tmsCGrid0.AddEditorItem(item);
    if (kind == edFloat || kind == edPositiveNumeric)
        tmsCGrid0.SetColumnFloatFormat(1, QStringLiteral("%.0n"));
}

// Recalculates the rows that depend on the edited one. A refused number still sets its change
// flag, but its dependent rows are left alone and gExitFlg stays false.
void TFm1::tmsCGrid0CellValidate(int col, int row, QString& value, bool& valid) {
    // The value is always taken; an out-of-range value keeps the user in the cell.
    valid = true;
    if (col == 1 && row == 1 && UseChoiceKept) {
        // The use changes only through the restart: kept, nothing of the project is to be laid
        // out again, and a use declined gives the cell back the use it showed.
        UseChoiceKept = false;
        // Choosing the current use again matches its name and passes; a declined use does not
        // match, so the cell is refused. The clamp keeps the table index within 0 to 6.
        valid = !DM1 || value == YotoNameTable()[size_t(std::clamp(DM1->GetYotoKind(), 0, 6))];
        compare.clear();
        return;
    }
    if (!WindowActivated || !DM1) return;
    // Starts as released, so a check in a column other than 1 cannot leave the user locked in by
    // an earlier bad value.
    gExitFlg = true;
    if (col == 1) {
        StringGrid& g = tmsCGrid0;
        const long double number = TDM1::TextToValue(value);
        const auto setInt = [&g](int r, long long v) { g.SetCells(1, r, QString::number(v)); };
        // The estimate receives the form rather than figures, so state it should take into account
        // has to be set before this call.
        const auto writeSides = [&](bool longSideToo) {
            int shortSide = 0;
            const int longSide = EstimateBuildingSides(*this, shortSide);
            if (longSideToo) setInt(10, longSide);
            setInt(11, shortSide);
        };
        bool ok = true;
        switch (row) {
        case 1:
            kFlgMd = true;
            break;
        case 3:
            Label2.SetCaption(value);
            break;
        case 4:
        case 13:
        case 14:
        case 17:
        case 19:
            kFlgCL = true;
            break;
        case 6: {
            // Both limits are exclusive: 10 and 99999 themselves are refused.
            ok = number > 10 && number < 99999;
            if (ok) {
                const int storeys = DM1->GetCellNum(g, 7, 1);
                const int whole = TruncInt(number);
                // Row 9 is derived from the area per storey divided by 0.4. An area of 1000 on 3
                // storeys gives 833.3, raised to 834 before RoundUnitCost. Without a storey count
                // the row is left as it is, which also avoids dividing by zero.
                if (storeys > 0) setInt(9, TDM1::RoundUnitCost(100, Ceil(number / storeys / 0.4L)));
                writeSides(true);
                setInt(14, EstimateElevatorCount(*this, whole, storeys));
                Label227.SetCaption(FormatN(number, 2));
            }
            kFlgMd = true;
            break;
        }
        case 7: {
            const int storeys = int(Round(number));
            // Accepts 1 to 98, which also makes the division below valid.
            ok = storeys > 0 && storeys < 99;
            if (ok) {
                const int area = TruncInt(TDM1::TextToValue(g.Cells(1, 6)));
                setInt(9, TDM1::RoundUnitCost(100, Ceil(static_cast<long double>(area) / storeys / 0.4L)));
                // Apartment houses of 24 storeys and more are core buildings.
                if (storeys < 24 || DM1->GetYotoKind() != 0)
                    RBtn_1.SetChecked(true);
                else
                    RBtn_4.SetChecked(true);
                writeSides(true);
                setInt(12, EstimateEaveHeight(*this));
                Label229.SetCaption(value);
                setInt(14, EstimateElevatorCount(*this, area, storeys));
            }
            kFlgMd = true;
            break;
        }
        case 8:
            // With the one-character editor of this row, this accepts 0 or 1.
            ok = number >= 0 && number < 2;
            if (ok) {
                writeSides(true);
                Label231.SetCaption(value);
            }
            kFlgMd = true;
            break;
        case 9:
            ok = number > 10 && number < 99999;
            kFlgLt = true;
            break;
        case 10:
            ok = number >= 3 && number < 999;
            // The entered long side stays; the short side follows the floor area.
            if (ok) writeSides(false);
            kFlgLt = true;
            break;
        case 11:
            ok = number >= 3 && number < 999;
            kFlgLt = true;
            break;
        case 12:
            ok = number >= 2 && number < 300;
            kFlgLt = true;
            break;
        case 15:
        case 16:
            ApplyFoamRule();
            kFlgLt = true;
            break;
        case 18:
            SetHikiRowCaptions(*this, tmsC511);
            kFlgCL = true;
            break;
        default:
            break;
        }
        gExitFlg = ok;
    }
    // This handler raises these flags but does not clear them, so once one is set, later checks of
    // other rows come through here too. kFlgCL alone does not lead here.
    if (kFlgMd || kFlgLt) {
        NoteChange(value, 0);
        // The areas must be committed again before the trade pages.
        for (TShineBtn* b : {&shBtn3, &shBtn4, &shBtn5})
            b->SetEnabled(false);
    }
    compare.clear();
}

// Keeps row 14 of MOGrid30 in step with the parking rows. Only parking items 3 and 4 with at least
// 10 cars can have a value other than N: 9 cars give N, 12 cars turn N or an empty cell into Y.
// Any other value already there is kept.
void TFm1::ApplyFoamRule() {
    if (!DM1) return;
    QString c = MOGrid30.Cells(1, 14);
    const int parking = DM1->GetCellInt(tmsCGrid0, 15, 2);
    if (parking != 3 && parking != 4)
        c = QStringLiteral("N");
    else if (DM1->GetCellNum(tmsCGrid0, 16, 1) < 10)
        c = QStringLiteral("N");
    else if (c == QLatin1String("N") || c.isEmpty())
        c = QStringLiteral("Y");
    MOGrid30.SetCells(1, 14, c);
}

void TFm1::tmsCGrid0KeyPress(QChar& key) {
    if (key != QLatin1Char('\r')) return;
    // The key is cleared so that the grid does not also act on Enter; it moves one row down
    // instead.
    key = QChar();
    tmsCGrid0.UserKeyDown(Qt::Key_Down, 0);
}

void TFm1::tmsCGrid0ComboChange(int col, int row, int index) {
    if (!DM1) return;
    // The building use list has only items 0 and 1. Any other index is reported and dropped before
    // column 2 is written, so the stored index survives.
    if (row == 1 && index != 0 && index != 1) {
        ShowMessage(QStringLiteral("空白行です"), MsgIcon::Information, {MsgButton::OK});
        UseChoiceKept = true;
        return;
    }
    // Read before the overwrite below, because a declined restart has to put it back.
    const QString code = tmsCGrid0.Cells(2, row);
    tmsCGrid0.SetCells(2, row, QString::number(index));
    // Must follow the write to column 2, so that the new index is already in the grid when the
    // markers are placed.
    if ((row == 17 || row == 18) && col == 1) DM1->PlacePositionMarkers();
    const int kind = DM1->GetYotoKind();
    if (row == 1) {
        // The question is asked only for a different use, and the restart runs only after a yes.
        // If it succeeds nothing is restored; a no or a failed restart falls through. Declining a
        // move from 0 to 1 puts the old index back into column 2.
        if (index != kind && AskRestart(index) && RestartForBuildingUse(index)) return;
        // The building use stays as it is (chosen again, or its restart declined): its item index
        // goes back here, its text with the row's check, so that the project is as it was.
        tmsCGrid0.SetCells(2, 1, code);
        gYotoIdx = kind;
        UseChoiceKept = true;
        return;
    }
    if (row == 15) ApplyFoamRule();
}

// Takes the text rows as they stand and rounds the number rows to integers. The grid's exit event
// calls it only when gExitFlg is true.
void TFm1::tmsCGrid0Exit() {
    StringGrid& g = tmsCGrid0;
    gCmB_yoto = g.Cells(1, 1);
    gEt_Cod = g.Cells(1, 2);
    gEt_Bkn = g.Cells(1, 3);
    gCmB_Bsyo = g.Cells(1, 4);
    gCmB_SRC = g.Cells(1, 5);
    gCmB_ELV = g.Cells(1, 13);
    gCmB_MPark = g.Cells(1, 15);
    const auto number = [&g](int row) { return RoundInt(TDM1::TextToValue(g.Cells(1, row))); };
    gEt_HoMen = number(6);
    gEt_Ukai = number(7);
    gEt_Gkai = number(8);
    gEt_SikiMen = number(9);
    gEt_ChoHen = number(10);
    gEt_TanHen = number(11);
    gEt_Noki = number(12);
    gEt_EVsu = number(14);
    gEt_PKsu = number(16);
    // The total counts storeys above and below ground: 10 and 1 give 11.
    gEt_kaiSo = gEt_Ukai + gEt_Gkai;
    if (DM1) gKanrei = DM1->GetOutlineChoice(4);
    // Choice 2 selects the first item of both groups, C: and 標準; every other choice selects H: and
    // 寒冷地.
    const int region = gKanrei == 2 ? 0 : 1;
    RBtn_CH.SetItemIndex(region);
    RBtn_cold.SetItemIndex(region);
    // For an opened project, leaving the grid does not touch this flag; RBtn_1Click still updates
    // it when the type changes.
    if (!ProjectOpened) StairHallLayout = RBtn_2.Checked();
    // Depends on the wording of the second choice in row 4: if 仙台 were dropped from that text, the
    // base would silently become 3.5.
    DwellingPersonsBase = g.Cells(1, 4).contains(QStringLiteral("仙台")) ? 4.0 : 3.5;
}

void TFm1::RBtn_1Click(RadioButton& sender) {
    const int tag = sender.Tag();
    const int kind = DM1 ? DM1->GetYotoKind() : 0;
    int type = 1;
    // A tag counts only if it belongs to the current use: 104 gives type 4 for use 0, and 305
    // gives type 5 for use 2. Everything else, including any button of use 1, gives type 1.
    if ((kind == 0 && tag >= 102 && tag <= 106) || (kind == 2 && tag >= 302 && tag <= 306)) type = tag % 100;
    // Clicking the type already in force skips the estimate, so side lengths entered by hand are
    // not overwritten.
    if (type != gKentyp) {
        kFlgLt = kFlgCL = true;
        gKentyp = type;
        StairHallLayout = RBtn_2.Checked();
        int shortSide = 0;
        const int longSide = EstimateBuildingSides(*this, shortSide);
        tmsCGrid0.SetCells(1, 10, QString::number(longSide));
        tmsCGrid0.SetCells(1, 11, QString::number(shortSide));
    }
    Image101Click(tag);
}

void TFm1::Image101Click(int tag) {
    SelectLayoutType(tag % 10);
}

// Shows type n of the current use as selected: button, label colour and frame. A use outside 0 to
// 2 or an n outside 1 to 6 would index past the tables, so it changes none of these, but the
// position markers are still placed.
void TFm1::SelectLayoutType(int n) {
    const int kind = DM1 ? DM1->GetYotoKind() : 0;
    if (kind >= 0 && kind <= 2 && n >= 1 && n <= 6) {
        RadioButton* buttons[3][6] = {{&RBtn_1, &RBtn_2, &RBtn_3, &RBtn_4, &RBtn_5, &RBtn_6},
                                      {&RBtn_201, &RBtn_202, &RBtn_203, &RBtn_204, &RBtn_205, &RBtn_206},
                                      {&RBtn_301, &RBtn_302, &RBtn_303, &RBtn_304, &RBtn_305, &RBtn_306}};
        Label* labels[3][6] = {{&Label_101, &Label_102, &Label_103, &Label_104, &Label_105, &Label_106},
                               {&Label201, &Label202, &Label203, &Label204, &Label205, &Label206},
                               {&Label301, &Label302, &Label303, &Label304, &Label305, &Label306}};
        Shape* frames[3] = {&AdvShape01, &AdvShape02, &AdvShape03};
        // All six labels lose their colour first, so that only the chosen one is highlighted
        // afterwards.
        for (Label* l : labels[kind])
            l->SetColor(ColorFromBgr(clBtnFace));
        buttons[kind][n - 1]->SetChecked(true);
        labels[kind][n - 1]->SetColor(ColorFromBgr(0xB5FFB5));
        frames[kind]->SetTop(kPictureTop[n - 1]);
        frames[kind]->SetLeft(kPictureLeft[n - 1]);
    }
    if (DM1) DM1->PlacePositionMarkers();
}

void TFm1::ChkBx_kaiClick() {}
