// The popup menus of the input grids: the grid-file menu (save a grid as a workbook or CSV file,
// load it back, print it) and the dwelling-plan menu of the apartment's floor table (mirror, flip,
// record and paste the feeder lengths). The commands act on the grid last pressed, found by its Tag.
#include "app/TFm1.h"

#include "building/BuildingModel.h"
#include "datamodule/TDM1.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"

namespace {

// The grids that share the mouse-down handler of the menus.
const char* const kMenuGrids[] = {"tmsCGrid0", "MOGrid1",  "MOGrid34", "tmsC345",  "tmsC346",
                                  "tmsC351",   "tmsC352",  "tmsC361",  "tmsC362",  "MOGridBou",
                                  "tmsC371",   "tmsC372",  "tmsC381",  "tmsC461",  "tmsC471",
                                  "MOGrid54",  "MOGrid55", "MOGrid81", "MOGrid82", "tmsCGridXX"};

// The master grids are data-aware grids; their Tags name the master they show.
constexpr struct {
    // Name the grid was registered under; SetUpGridMenu and pp01save_XLSClick look the grid up by
    // it.
    const char* name;
    int tag;
} kMasterGrids[] = {{"MDBGrid2", 83}, {"MDBGrid1", 84}};

// Null for a Tag outside kMasterGrids is how pp01save_XLSClick tells an ordinary grid from a
// master grid; 83 gives "MDBGrid2".
const char* MasterGridName(int tag) {
    for (const auto& m : kMasterGrids)
        if (m.tag == tag) return m.name;
    return nullptr;
}

// The first dwelling column of the apartment's floor table.
constexpr int kFirstJuukoCol = 31;

} // namespace

// The grids are looked up in m_registry by name, so they must be registered before this runs. A
// name that is not found is skipped, and that grid then gets no menu handler.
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

    // The dwelling-plan menu: the two saves and the area-file commands as in the grid-file menu.
    const struct {
        MenuItem& item;
        const char16_t* caption;
        // Copied into the item's OnClick below, so the handlers outlive this local table; the item
        // itself is held by reference and belongs to the window.
        std::function<void()> click;
    } plan[] = {
        {XLS1, u"XLS形式 簡易出力", [this] { pp01save_XLSClick(); }},
        {CSV1, u"CSV形式 出力", [this] { pp02save_CSVClick(); }},
        {REV_LR, u"分布図左右反転", [this] { REV_LRClick(); }},
        {REV_UD, u"分布図上下反転", [this] { REV_UDClick(); }},
        {MODIF, u"変更有りチェック", [this] { MODIFClick(); }},
        {H_COPY, u"現在の水平亘長mを記録", [this] { H_COPYClick(); }},
        {H_PAST, u"記録中の水平亘長mをペースト", [this] { H_PASTClick(); }},
        {menSave, u"面積概要Gridの保存", [this] { menSaveClick(); }},
        {menLoad, u"面積概要Gridの読込", [this] { menLoadClick(); }},
    };
    for (const auto& p : plan) {
        p.item.SetCaption(QString::fromUtf16(p.caption));
        p.item.OnClick = p.click;
        PopupMenu2.Add(p.item);
    }
    // Nothing recorded yet to paste.
    H_PAST.SetEnabled(false);

    for (Component* c : std::initializer_list<Component*>{&pp01save_XLS, &pp02save_CSV, &pp04Print,
                                                          &pp06load_XLS, &CSV_Load, &PopupMenu2})
        m_registry.Register(*c);
    for (const auto& p : plan)
        m_registry.Register(p.item);
    for (const char* name : kMenuGrids) {
        StringGrid* grid = m_registry.FindAs<StringGrid>(QString::fromLatin1(name));
        if (!grid) continue;
        grid->OnMouseDown = [this, grid](StringGrid::MouseButton button, StringGrid::ShiftState shift, int x,
                                         int y) { MOGrid1MouseDown(*grid, button, shift, x, y); };
    }
    // The master grids of the materials page.
    for (const auto& m : kMasterGrids) {
        DBGrid* grid = m_registry.FindAs<DBGrid>(QString::fromLatin1(m.name));
        if (!grid) continue;
        // The handler keeps the Tag by value and passes it on, because MDBGridMouseDown takes the
        // master's Tag as an argument rather than reading it from the grid.
        const int tag = m.tag;
        grid->OnMouseDown = [this, grid, tag](Qt::MouseButton button, Qt::KeyboardModifiers keys, int x,
                                              int y, int col, int row) {
            MDBGridMouseDown(*grid, tag, button, keys, x, y, col, row);
        };
    }
}

// Remembers the pressed grid in gGrdTag, which the menu commands later use to find their grid, and
// then decides which menu opens. Presses within the first 30 pixels are dropped before that, so
// the previous target stays.
void TFm1::MOGrid1MouseDown(StringGrid& grid, StringGrid::MouseButton button, StringGrid::ShiftState shift,
                            int x, int y) {
    if (x < 30) return;
    gGrdTag = grid.Tag();
    int col = -1, row = -1;
    // A press outside the cells ends here, yet gGrdTag already names this grid.
    if (!grid.MouseToCell(x, y, col, row) || col < 0 || row < 0 || col >= grid.ColCount() ||
        row >= grid.RowCount())
        return;
    const bool keys = (shift & (StringGrid::ssShift | StringGrid::ssCtrl | StringGrid::ssAlt)) != 0;
    const bool apartment = DM1 && DM1->GetYotoKind() == 0;
    // A left press on the header of column 2 in the grid with Tag 37 acts as a switch, for
    // apartments only; other left presses fall through to the next test and do nothing.
    if (button == StringGrid::MouseButton::Left && grid.Tag() == 37 && row == 0 && col == 2 && apartment) {
        ToggleBouHeader();
        return;
    }
    // Tags from 900 up, the header row, column 0 and presses with Shift, Ctrl or Alt held open no
    // menu.
    if (button != StringGrid::MouseButton::Right || grid.Tag() >= 900 || col == 0 || row == 0 || keys) return;
    // Only the dwelling columns lead to the dwelling-plan menu. A right press on column 30 of the
    // same table still gets the grid-file menu, as does the whole table for other building uses.
    if (grid.Tag() == 20 && apartment && col >= kFirstJuukoCol) {
        if (OnPopupMenu2) OnPopupMenu2(x, y);
        return;
    }
    // The items are shown or hidden for gGrdTag first, so that the menu opens with the state of
    // this grid and not of the one pressed before.
    PopupMenu1Popup();
    if (OnPopupMenu1) OnPopupMenu1(x, y);
}

// The counterpart of MOGrid1MouseDown for the two master grids: same margin, same header and
// modifier rules, but the cell arrives ready-made and there is no dwelling-plan menu.
void TFm1::MDBGridMouseDown(DBGrid&, int tag, Qt::MouseButton button, Qt::KeyboardModifiers keys, int x,
                            int y, int col, int row) {
    if (x < 30) return;
    gGrdTag = tag;
    if (button != Qt::RightButton || col <= 0 || row <= 0 ||
        (keys & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
        return;
    PopupMenu1Popup();
    if (OnPopupMenu1) OnPopupMenu1(x, y);
}

void TFm1::ToggleBouHeader() {
    // The siamese connections: the header's "*" marks the rows whose connection stands beside the
    // standpipe's, each marked by a "*" after its count.
    StringGrid& g = MOGridBou;
    // The header text is itself the state of the switch: no separate flag exists, so changing
    // either caption also changes what the next press does.
    const bool marking = !g.Cells(2, 0).contains(u'*');
    g.SetCells(2, 0, marking ? QStringLiteral("連送 *併設") : QStringLiteral("連送放水"));
    // The last row is left out, and rows without a positive count are not touched.
    for (int r = 1; r <= g.RowCount() - 2; ++r) {
        const int count = RoundInt(TDM1::TextToValue(g.Cells(2, r)));
        if (count <= 0) continue;
        // Removing the marks rewrites each positive count as a bare number, while marking needs a
        // positive value in column 1 too. A row with 1 and 2 in columns 1 and 2 becomes "2*"; with
        // nothing in column 1 it stays "2".
        if (!marking)
            g.SetCells(2, r, QString::number(count));
        else if (TDM1::TextToValue(g.Cells(1, r)) > 0)
            g.SetCells(2, r, QString::number(count) + u'*');
    }
}

// One menu serves many grids, so its items are put into a known state before the switch adjusts
// them; otherwise the choice for the previous grid would linger. Relies on gGrdTag having been set
// by the press.
void TFm1::PopupMenu1Popup() {
    menSaveO.SetVisible(true);
    menLoadO.SetVisible(true);
    pp04Print.SetEnabled(true);
    pp06load_XLS.SetVisible(false);
    CSV_Load.SetVisible(false);
    const bool apartment = DM1 && DM1->GetYotoKind() == 0;
    bool areaItems = false;
    switch (gGrdTag) {
    // For an apartment the area items stay hidden here, since the dwelling-plan menu carries its
    // own save and load of the area grid. Neither load command is offered for this grid.
    case 20:
        areaItems = !apartment;
        break;
    case 81:
    case 82:
        pp06load_XLS.SetVisible(true);
        break;
    // Printing is greyed out for the masters because pp04PrintClick finds its grid through
    // GridByTag alone and has no branch for them.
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
    // The masters are data-aware grids with a save routine of their own, so they are sorted out
    // before the lookup by Tag.
    if (const char* master = MasterGridName(gGrdTag)) {
        if (DBGrid* grid = m_registry.FindAs<DBGrid>(QString::fromLatin1(master)))
            DM1->SaveMasterGridXls(*grid);
        return;
    }
    if (StringGrid* grid = DM1->GridByTag(gGrdTag)) DM1->SaveGridXls(*grid);
}

void TFm1::pp02save_CSVClick() {
    if (!DM1) return;
    if (gGrdTag == 10) {
        // The outline file carries the building type and the open-corridor choice with it.
        DM1->SetCellInt(tmsCGrid0, 1, gKentyp, 3);
        // Written as a word into column 4 of row 1, the cell that pp06load_XLSClick compares with
        // "True" after loading.
        DM1->SetCellText(tmsCGrid0, 1, ChkBx_kai.Checked() ? QStringLiteral("True") : QStringLiteral("False"),
                         4);
    }
    // The masters are exported from their data sets, not from the grid on screen: 83 takes
    // CDSetNewM, 84 takes CDSetNewE.
    if (gGrdTag == 83 || gGrdTag == 84) {
        ExportMasterCsv(gGrdTag == 83 ? DM1->CDSetNewM : DM1->CDSetNewE,
                        gGrdTag == 83 ? QStringLiteral("ZaiDatM") : QStringLiteral("ZaiDatE"));
        return;
    }
    if (StringGrid* grid = DM1->GridByTag(gGrdTag)) DM1->SaveGridCsv(*grid);
}

// Loads a file into the grid named by gGrdTag; xls picks the workbook reader, otherwise the CSV
// reader. The outline (Tag 10) is handled apart because it also drives the layout, check boxes and
// labels, and may have to be rolled back.
void TFm1::pp06load_XLSClick(bool xls) {
    if (!DM1) return;
    TDM1& dm = *DM1;
    if (gGrdTag == 10) {
        // The outline: a file of another building use is refused and the outline stays as it was.
        StringGrid& g = tmsCGrid0;
        // The readers write straight into the grid, so the texts, the use and the building kind
        // must all be taken before the load; they cannot be recovered afterwards.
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
        // Compared after the load, by containment. A failed read that left the use cell as it was
        // also takes this branch, which is why ok is tested again below.
        if (g.Cells(1, 1).contains(oldUse)) {
            SelectLayoutType(dm.GetCellNum(g, 1, 3));
            const bool open =
                g.Cells(4, 1).trimmed().compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0;
            ChkBx_kai.SetChecked(open);
            ChkBx_Chin.SetChecked(open);
            if (ok) {
                Label2.SetCaption(g.Cells(1, 3));
                // The outline holds the floor area as a whole number, so the decimals are only
                // appended: "1200" shows as "1200.00".
                Label227.SetCaption(g.Cells(1, 6) + QStringLiteral(".00"));
                Label229.SetCaption(g.Cells(1, 7));
                Label231.SetCaption(g.Cells(1, 8));
            }
            kFlgMd = ok;
        } else {
            ShowMessage(QStringLiteral("  読込み用途の種類に相違が有り、ここでの\r\n  読込みはできません｡\r\n"
                                       "《用途種を合わせて再実行してみて下さい｡》"),
                        MsgIcon::Warning, {MsgButton::OK});
            // The rows are arranged for the kind read before the load, then the row count is
            // restored, and the texts come last so that they overwrite whatever the earlier steps
            // left in the cells.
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
    // After a failed read the check boxes are left alone.
    if (!(xls ? dm.LoadGridXls(*grid, 0) : dm.LoadGridCsv(gGrdTag, 1))) return;
    // Switch columns (a "机" in the header) come back as check boxes.
    for (int c = 1; c < grid->ColCount(); ++c) {
        if (!grid->Cells(c, 0).contains(QStringLiteral("机"))) continue;
        // Only the exact text "Y" gives a ticked box; an empty cell or another text gives an
        // unticked one.
        for (int r = 1; r < grid->RowCount(); ++r)
            grid->AddCheckBox(c, r, grid->Cells(c, r) == QLatin1String("Y"));
    }
}

void TFm1::pp04PrintClick() {
    if (!DM1) return;
    StringGrid* grid = DM1->GridByTag(gGrdTag);
    if (!grid) return;
    // Printing works on a copy in tmsCGrid00, so the widths set below do not disturb the grid on
    // screen.
    tmsCGrid00.Clear();
    tmsCGrid00.CopyFrom(*grid);
    // The floor table gets print widths: columns 1 to 27 are 38 wide, 28 to 30 vanish at width 0,
    // and the dwelling columns from 31 on are 30 wide.
    if (gGrdTag == 20)
        for (int c = 1; c < tmsCGrid00.ColCount(); ++c)
            tmsCGrid00.SetColWidth(c, c <= 27 ? 38 : c <= 30 ? 0 : 30);
    DM1->PrintGridFitted(tmsCGrid00, gEt_Bkn);
}

// --- The dwelling-plan menu of the apartment's floor table ---

void TFm1::REV_LRClick() {
    if (!DM1) return;
    DM1->MirrorJuukoColumns();
    // The same two steps as MODIFClick: mirroring counts as a change made by the user.
    kFlgMe = true;
    MarkChanged(1);
}

// Flips the floors without raising kFlgMe or calling MarkChanged; the hint for key 21005 describes
// this flip as temporary.
void TFm1::REV_UDClick() {
    if (DM1) DM1->FlipKaiRows();
}

// Changes no cell; it only marks the project as changed by hand.
void TFm1::MODIFClick() {
    kFlgMe = true;
    MarkChanged(1);
}

// Records row 1 of MOGrid1_b from the first dwelling column on. assign drops any earlier record,
// and the array is sized for all columns, so the entries past the last dwelling stay empty.
void TFm1::H_COPYClick() {
    const StringGrid& b = MOGrid1_b;
    RunLengthMemory.assign(size_t(std::max(0, b.ColCount())), {});
    // Entries count from the first dwelling column: column 31 goes to entry 0, column 33 to entry
    // 2. H_PASTClick uses the same offset.
    for (int c = kFirstJuukoCol; c < b.ColCount(); ++c)
        RunLengthMemory[size_t(c - kFirstJuukoCol)][0] = b.Cells(c, 1);
    H_PAST.SetEnabled(true);
}

void TFm1::H_PASTClick() {
    // Lengths of 3 m or less in the first five columns are taken for nothing recorded.
    int firstFive = 0;
    for (size_t i = 0; i < 5 && i < RunLengthMemory.size(); ++i)
        firstFive += RoundInt(TDM1::TextToValue(RunLengthMemory[i][0]));
    // The test is on the sum of the rounded lengths: 1, 1 and 1 make 3 and paste nothing, 2 and 2
    // make 4 and paste.
    if (firstFive <= 3) return;
    StringGrid& b = MOGrid1_b;
    StringGrid& g = MOGrid1;
    for (int c = kFirstJuukoCol; c < b.ColCount(); ++c) {
        const size_t entry = size_t(c - kFirstJuukoCol);
        // The grid may have gained columns since the recording; those beyond the record keep their
        // text.
        if (entry >= RunLengthMemory.size()) break;
        const QString& text = RunLengthMemory[entry][0];
        b.SetCells(c, 1, text);
        // The last row of the floor table repeats the length with its unit, "12" as "12m"; an
        // empty length stays empty instead of showing a lone "m".
        g.SetCells(c, g.RowCount() - 1, text.isEmpty() ? QString() : text + u'm');
    }
}
