/*
 * Fills the outline grid of a new estimate with a sample property, copies the outline into the
 * project globals and spreads the building over the floor table. The grid is the source:
 * SetSampleBuken writes its cells first and then reads the labels and the gEt_ and gCmB_ globals
 * back from them, so that both agree. The floor table is sized from those globals, not from the
 * grid, and filled by a model chosen by the building use. The storey total gEt_kaiSo must
 * therefore be current before the table is built.
 */
#include "building/BuildingModel.h"

#include "app/TFm1.h"
#include "building/SampleBuken.h"
#include "building/TMenJim.h"
#include "building/TMenJuu.h"
#include "building/TMenRou.h"
#include "building/TMenTen.h"
#include "datamodule/BuildingUse.h"
#include "datamodule/TDM1.h"
#include "platform/Colors.h"
#include "platform/Format.h"
#include "platform/Numbers.h"

#include <memory>

// Sets project-wide values and flags only. The outline and the globals read from it, such as
// gEt_Ukai, keep their values here; SetSampleBuken replaces those.
void ResetProjectGlobals(TFm1& f) {
    f.gExitFlg = true;
    f.gDenka = f.gDsyo = f.gDenkaS = 0;
    f.gSpd3 = f.gSpd4 = f.gSpd5 = f.gSpd6 = f.gSpd6P = f.gSpd6A = f.gSpd6E = f.gSpd6G = f.gSpd8 = 0;
    f.gJuR = 0.5;
    f.gKoR = 0.1;
    f.gMoch = 1;
    f.gCalTag = 0;
    f.RKaiMen.fill(0);
    f.kFlgSt = f.kFlgMd = f.kFlgLt = f.kFlgCL = f.kFlgMe = f.kFlgPi = f.kFlgAc = f.kFlgDe = true;
    f.WizTb1.SetActivePageIndex(0);
}

void SetOutlineRowsByYoto(TFm1& f, int yotoKind) {
    StringGrid& g = f.tmsCGrid0;
    // Columns 2 to 4 hold what only the program reads (the item index of a choice row): they
    // stay hidden, also where a project file brought them back with a width.
    for (int c = 2; c <= 4 && c < g.ColCount(); ++c)
        g.SetColWidth(c, 0);
    const bool shown = yotoKind == 0;
    for (int r = 17; r <= 19 && r < g.RowCount(); ++r) {
        // A height of 0 hides the row, and the selectable flag goes with it so that the selection
        // cannot land on a hidden row.
        g.SetRowHeight(r, shown ? g.DefaultRowHeight() : 0);
        g.SetRowSelectable(r, shown);
    }
    f.Shape6.SetVisible(shown);
    f.Shape7.SetVisible(shown);
}

// Works in three steps: the sample's settings, the outline cells, then the labels and globals read
// from those cells. A use without a sample still gets the captions and a few common texts, but
// keeps its row count, panel caption and wizard page.
void SetSampleBuken(TFm1& f, int k) {
    StringGrid& g = f.tmsCGrid0;
    const SampleBuken* sample = SampleBukenOf(k);
    f.Label_ko.SetVisible(true);
    f.Label96.SetVisible(true);
    if (sample) {
        f.gMaxkw = sample->maxKw;
        // A negative maxKw2 stands for no value, and gMaxkw2 then keeps what it held.
        if (sample->maxKw2 >= 0) f.gMaxkw2 = sample->maxKw2;
        f.RadioKeito.SetEnabled(sample->keitoEnabled);
        g.SetRowCount(sample->outlineRows);
        f.Shape6.SetVisible(sample->shapesVisible);
        f.Shape7.SetVisible(sample->shapesVisible);
        if (!sample->countVisible) {
            f.Label_ko.SetVisible(false);
            f.Label96.SetVisible(false);
        }
    }
    f.SpinEdit_kw.SetValue(f.gMaxkw);

    g.BeginUpdate();
    // Clearing comes before any text is written, so a row skipped below stays empty instead of
    // showing the previous property.
    g.ClearCells();
    if (g.ColCount() < 6) g.SetColCount(6);
    for (int r = 1; r <= 19; ++r)
        g.SetCells(0, r, QString::fromUtf8(OutlineCaption(r)));
    g.SetRowHeight(3, 32);
    g.SetColWidth(0, 80);
    g.SetColWidth(1, 155);
    for (int c = 2; c < g.ColCount(); ++c)
        g.SetColWidth(c, 0);
    // Runs after the sample's own setting of Shape6 and Shape7, so k == 0 finally decides whether
    // they show.
    SetOutlineRowsByYoto(f, k);
    g.SetColumnEditor(1, edNormal);
    // A choice row takes its item index in column 2; the data module also writes the item's text,
    // which the sample's own text then replaces.
    auto code = [&](int row, int index) {
        // Without a data module only the index is written, and only if the grid has the row.
        if (f.DM1)
            f.DM1->SetCellCode(g, row, index, 2);
        else if (row < g.RowCount())
            g.SetCells(2, row, QString::number(index));
    };
    // The two arrays run in parallel: commonRows[i] takes common[i], so row 8 gets "0" and row 13
    // "ロープ式".
    const int commonRows[] = {3, 4, 8, 13, 15, 16};
    const char* const common[] = {"", "温暖地(東京..)", "0", "ロープ式", "なし", "0"};
    for (int r = 1; r <= 16; ++r) {
        if (r == 4) code(4, 2);
        if (r == 13) code(13, 1);
        if (r == 15) code(15, 0);
        QString text;
        if (sample) {
            text = QString::fromUtf8(sample->rows[r]);
        } else {
            for (int i = 0; i < 6; ++i)
                if (commonRows[i] == r) text = QString::fromUtf8(common[i]);
            if (text.isEmpty() && r != 3) continue;
        }
        g.SetCells(1, r, text);
    }
    code(17, 2);
    code(18, 2);
    if (k == 0) {
        if (17 < g.RowCount()) g.SetCells(1, 17, QStringLiteral("建物の端位置"));
        if (18 < g.RowCount()) g.SetCells(1, 18, QStringLiteral("建物内 端位置"));
    }
    code(19, 0);
    if (19 < g.RowCount()) g.SetCells(1, 19, QStringLiteral("非対応"));
    g.EndUpdate();

    if (sample) {
        f.Panel_yoto.SetCaption(QString::fromUtf8(sample->panelCaption));
        f.Panel_yoto.SetTag(k);
        f.Panel_yoto.SetFontColor(ColorFromBgr(sample->panelFontColor));
    }
    // From here on the values come from the grid's cells, so the steps above must be complete.
    f.Label2.SetCaption(g.Cells(1, 3));
    f.Label227.SetCaption(FormatN(TDM1::TextToValue(g.Cells(1, 6)), 2));
    f.Label229.SetCaption(g.Cells(1, 7));
    f.Label231.SetCaption(g.Cells(1, 8));
    f.Label_ko.SetCaption(QString());
    if (sample) f.Label96.SetCaption(QString::fromUtf8(sample->countUnit));
    if (f.stFlgPg == 0) f.Panel_P1.SetVisible(true);
    if (sample) f.WizTbZu.SetActivePageIndex(k);

    f.gEt_Cod = g.Cells(1, 2);
    f.gEt_Bkn = g.Cells(1, 3);
    f.gCmB_Bsyo = g.Cells(1, 4);
    f.gCmB_yoto = g.Cells(1, 1);
    f.gCmB_SRC = g.Cells(1, 5);
    f.gCmB_ELV = g.Cells(1, 13);
    f.gCmB_MPark = g.Cells(1, 15);
    auto number = [&](int row) { return RoundInt(TDM1::TextToValue(g.Cells(1, row))); };
    f.gEt_HoMen = number(6);
    f.gEt_Ukai = number(7);
    f.gEt_Gkai = number(8);
    f.gEt_SikiMen = number(9);
    f.gEt_ChoHen = number(10);
    f.gEt_TanHen = number(11);
    f.gEt_Noki = number(12);
    f.gEt_EVsu = number(14);
    f.gEt_PKsu = number(16);
    f.gEt_kaiSo = f.gEt_Ukai + f.gEt_Gkai;
    TDM1::RoomTypeIndexOf(f, QString());
    // The catalogue is rebuilt last, once the globals hold the new property.
    f.DList.Clear();
    f.BuildDList(f.DList);
}

// The check reads the globals, so the outline must be committed to them first. Without a data
// module the result is false and no message appears.
bool BuildFloorTableFromOutline(TFm1& f) {
    if (!f.DM1) return false;
    // The floor model holds 101 floors, basements included, and needs a floor above ground to
    // spread the storey heights over; the outline accepts more, so such a building stops here.
    if (f.gEt_Ukai < 1 || f.gEt_Gkai < 0 || f.gEt_Ukai + f.gEt_Gkai > TRootMen::MaxFloors) {
        f.ShowMessage(
            QStringLiteral("エラー!!\r\n\r\n階数の指定が範囲外です｡\r\n地上は1階以上、地下を含めて101階までで"
                           "入力して下さい｡"),
            MsgIcon::Warning, {MsgButton::OK});
        return false;
    }
    // BuildFloorTable sizes its records by this total, so it is derived again from the two checked
    // counts: 10 storeys above ground and 2 below give 12.
    f.gEt_kaiSo = f.gEt_Ukai + f.gEt_Gkai;
    BuildFloorTable(f, *f.DM1);
    return true;
}

// Relies on gEt_kaiSo being current and checks no range itself. Row 0, the heading, survives the
// clearing.
void BuildFloorTable(TFm1& f, TDM1& dm) {
    StringGrid& g = f.MOGrid1;
    g.ClearRows(1, g.RowCount() - 1);
    f.ReadBuildingType();
    std::unique_ptr<TRootMen> men;
    switch (dm.GetYotoKind()) {
    case 0:
        men = std::make_unique<TMenJuu>(f, dm);
        break;
    case 1:
        men = std::make_unique<TMenJim>(f, dm);
        break;
    case 2:
        men = std::make_unique<TMenRou>(f, dm);
        break;
    case 3:
        men = std::make_unique<TMenHot>(f, dm);
        break;
    case 4:
        men = std::make_unique<TMenTen>(f, dm);
        break;
    case 5:
        men = std::make_unique<TMenMed>(f, dm);
        break;
    default:
        men = std::make_unique<TMenOth>(f, dm);
        break;
    }
    // There is one record more than there are storeys, so 12 storeys give 13 records and 12 is
    // passed as the last index. The lower bound of 0 keeps a negative total from becoming a huge
    // size in the cast.
    std::vector<TMenGaiRec> recs(size_t(std::max(0, f.gEt_kaiSo)) + 1);
    men->GetMenGaiRecs(recs, int(recs.size()) - 1);
}
