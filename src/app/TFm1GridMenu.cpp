// The grid-file menu of the input grids: save a grid as a workbook or CSV file, load it back, print
// it. The commands act on the grid last pressed, found by its Tag.
#include "app/TFm1.h"

#include "building/BuildingModel.h"
#include "datamodule/TDM1.h"

namespace {

// The grids that share the mouse-down handler of this menu. The floor table keeps its own menu
// with the dwelling-plan commands.
const char* const kMenuGrids[] = {"tmsCGrid0", "MOGrid34", "tmsC345",   "tmsC346",  "tmsC351",  "tmsC352",
                                  "tmsC361",   "tmsC362",  "MOGridBou", "tmsC371",  "tmsC372",  "tmsC381",
                                  "tmsC461",   "tmsC471",  "MOGrid54",  "MOGrid55", "MOGrid81", "MOGrid82"};

} // namespace

void TFm1::SetUpGridMenu() {
    pp01save_XLS.SetCaption(QStringLiteral("XLS形式 簡易出力"));
    pp02save_CSV.SetCaption(QStringLiteral("CSV形式 出力"));
    pp04Print.SetCaption(QStringLiteral("簡易 Gridの印刷"));
    pp06load_XLS.SetCaption(QStringLiteral("XLS形式 読込"));
    CSV_Load.SetCaption(QStringLiteral("CSV形式 読込"));
    pp01save_XLS.OnClick = [this] { pp01save_XLSClick(); };
    pp02save_CSV.OnClick = [this] { pp02save_CSVClick(); };
    pp04Print.OnClick = [this] { pp04PrintClick(); };
    pp06load_XLS.OnClick = [this] { pp06load_XLSClick(true); };
    CSV_Load.OnClick = [this] { pp06load_XLSClick(false); };
    for (Component* c : std::initializer_list<Component*>{&pp01save_XLS, &pp02save_CSV, &pp04Print,
                                                          &pp06load_XLS, &CSV_Load})
        m_registry.Register(*c);
    for (const char* name : kMenuGrids) {
        StringGrid* grid = m_registry.FindAs<StringGrid>(QString::fromLatin1(name));
        if (!grid) continue;
        grid->OnMouseDown = [this, grid](StringGrid::MouseButton button, StringGrid::ShiftState shift, int x,
                                         int y) { MOGrid1MouseDown(*grid, button, shift, x, y); };
    }
}

void TFm1::MOGrid1MouseDown(StringGrid& grid, StringGrid::MouseButton button, StringGrid::ShiftState shift,
                            int x, int y) {
    if (x < 30) return;
    gGrdTag = grid.Tag();
    int col = -1, row = -1;
    if (!grid.MouseToCell(x, y, col, row) || col < 0 || row < 0 || col >= grid.ColCount() ||
        row >= grid.RowCount())
        return;
    const bool keys = (shift & (StringGrid::ssShift | StringGrid::ssCtrl | StringGrid::ssAlt)) != 0;
    if (button != StringGrid::MouseButton::Right || grid.Tag() >= 900 || col == 0 || row == 0 || keys) return;
    PopupMenu1Popup();
    if (OnPopupMenu1) OnPopupMenu1(x, y);
}

void TFm1::PopupMenu1Popup() {
    menSaveO.SetVisible(true);
    menLoadO.SetVisible(true);
    pp04Print.SetEnabled(true);
    pp06load_XLS.SetVisible(false);
    CSV_Load.SetVisible(false);
    const bool apartment = DM1 && DM1->GetYotoKind() == 0;
    bool areaItems = false;
    switch (gGrdTag) {
    case 20:
        areaItems = !apartment;
        break;
    case 81:
    case 82:
        pp06load_XLS.SetVisible(true);
        break;
    case 83:
    case 84:
        pp04Print.SetEnabled(false);
        break;
    case 99:
        pp06load_XLS.SetVisible(true);
        CSV_Load.SetVisible(true);
        areaItems = true;
        break;
    default:
        CSV_Load.SetVisible(true);
        break;
    }
    menSaveO.SetVisible(areaItems);
    menLoadO.SetVisible(areaItems);
}

void TFm1::pp01save_XLSClick() {
    if (!DM1) return;
    if (StringGrid* grid = DM1->GridByTag(gGrdTag)) DM1->SaveGridXls(*grid);
}

void TFm1::pp02save_CSVClick() {
    if (!DM1) return;
    if (gGrdTag == 10) {
        // The outline file carries the building type and the open-corridor choice with it.
        DM1->SetCellInt(tmsCGrid0, 1, gKentyp, 3);
        DM1->SetCellText(tmsCGrid0, 1, ChkBx_kai.Checked() ? QStringLiteral("True") : QStringLiteral("False"),
                         4);
    }
    if (StringGrid* grid = DM1->GridByTag(gGrdTag)) DM1->SaveGridCsv(*grid);
}

void TFm1::pp06load_XLSClick(bool xls) {
    if (!DM1) return;
    TDM1& dm = *DM1;
    if (gGrdTag == 10) {
        // The outline: a file of another building use is refused and the outline stays as it was.
        StringGrid& g = tmsCGrid0;
        std::vector<QStringList> before;
        for (int r = 0; r < g.RowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < g.ColCount(); ++c)
                row << g.Cells(c, r);
            before.push_back(row);
        }
        const QString oldUse = g.Cells(1, 1);
        const int kind = dm.GetYotoKind();
        const bool ok = xls ? dm.LoadGridXls(g, 10) : dm.LoadGridCsv(10, 1);
        if (ok) kFlgMd = true;
        if (g.Cells(1, 1).contains(oldUse)) {
            SelectLayoutType(dm.GetCellNum(g, 1, 3));
            const bool open =
                g.Cells(4, 1).trimmed().compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0;
            ChkBx_kai.SetChecked(open);
            ChkBx_Chin.SetChecked(open);
            if (ok) {
                Label2.SetCaption(g.Cells(1, 3));
                Label227.SetCaption(g.Cells(1, 6) + QStringLiteral(".00"));
                Label229.SetCaption(g.Cells(1, 7));
                Label231.SetCaption(g.Cells(1, 8));
            }
            kFlgMd = ok;
        } else {
            ShowMessage(QStringLiteral("  読込み用途の種類に相違が有り、ここでの\r\n  読込みはできません｡\r\n"
                                       "《用途種を合わせて再実行してみて下さい｡》"),
                        MsgIcon::Warning, {MsgButton::OK});
            SetOutlineRowsByYoto(*this, kind);
            g.SetRowCount(int(before.size()));
            for (int r = 0; r < int(before.size()); ++r)
                for (int c = 0; c < before[size_t(r)].size() && c < g.ColCount(); ++c)
                    g.SetCells(c, r, before[size_t(r)].at(c));
            kFlgMd = false;
        }
        return;
    }
    StringGrid* grid = dm.GridByTag(gGrdTag);
    if (!grid) return;
    if (!(xls ? dm.LoadGridXls(*grid, 0) : dm.LoadGridCsv(gGrdTag, 1))) return;
    // Switch columns (a "机" in the header) come back as check boxes.
    for (int c = 1; c < grid->ColCount(); ++c) {
        if (!grid->Cells(c, 0).contains(QStringLiteral("机"))) continue;
        for (int r = 1; r < grid->RowCount(); ++r)
            grid->AddCheckBox(c, r, grid->Cells(c, r) == QLatin1String("Y"));
    }
}

void TFm1::pp04PrintClick() {
    if (!DM1) return;
    StringGrid* grid = DM1->GridByTag(gGrdTag);
    if (!grid) return;
    tmsCGrid00.Clear();
    tmsCGrid00.CopyFrom(*grid);
    if (gGrdTag == 20)
        for (int c = 1; c < tmsCGrid00.ColCount(); ++c)
            tmsCGrid00.SetColWidth(c, c <= 27 ? 38 : c <= 30 ? 0 : 30);
    DM1->PrintGrid(tmsCGrid00);
}
