// The floor-area page: the checks and shortcuts of the floor table MOGrid1 and of its transfer row
// MOGrid1_b, and the area files (.men) that save and load the floor table as a whole.
#include "app/TFm1.h"

#include "building/BuildingQuantities.h"
#include "building/FloorGridLayout.h"
#include "datamodule/BuildingUse.h"
#include "datamodule/TDM1.h"
#include "platform/ByteText.h"
#include "platform/Colors.h"
#include "platform/Errors.h"
#include "platform/FileBytes.h"
#include "platform/Format.h"
#include "platform/GridTextFile.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// The dwelling columns of an apartment house's floor table start after column 30.
constexpr int kLastPlanCol = 30;
// The slot columns that a shift double-click on the transfer row fills: those before the hidden
// running-height column of the apartment layout.
constexpr int kFillLimitCol = 28;
// An apartment-house area file holds at least the columns up to its first dwelling columns.
constexpr int kMinApartmentCols = 48;
// The apartment layout's columns before dwelling columns are added to it.
constexpr int kApartmentLayoutCols = 51;

const QString kAreaFileFilter = QStringLiteral("面積概要 Files (*.men)|*.men|All Files (*.*)|*.*");

int YotoKind(const TFm1& f) {
    return BuildingUse::KindOfCaption(f.Panel_yoto.Caption());
}

bool IsSlotColumn(const std::array<int, 7>& slotCols, int col) {
    return col > 0 && std::find(slotCols.begin() + 1, slotCols.end(), col) != slotCols.end();
}

// The count columns of the room slots (apartment houses and offices) and the area columns (offices;
// an apartment's area needs no unit size).
bool IsCountColumn(const TFm1& f, int kind, int col) {
    return (kind == 0 || kind == 1) && IsSlotColumn(f.ggSu, col);
}

bool IsAreaColumn(const TFm1& f, int kind, int col) {
    return kind == 1 && IsSlotColumn(f.ggMe, col);
}

bool IsStoreyRow(const StringGrid& g, int row) {
    return row >= 1 && row <= g.RowCount() - 2;
}

bool IsDwellingCell(const StringGrid& g, int col, int row) {
    return col > kLastPlanCol && IsStoreyRow(g, row);
}

bool KeyDown(const TFm1& f, KeyModifier key) {
    return f.Svc().keyboard && f.Svc().keyboard->IsDown(key);
}

// The mean short side of an office room of the given area, as the table shows it.
QString ShortSideText(long double areaPerRoom) {
    return FormatF(TDM1::SqrtOfProduct(static_cast<double>(areaPerRoom), 0.6), 1, 3);
}

// What an area file says of the property it was saved from, in the last row of the saved table.
struct AreaTrailer {
    int kind = 0;
    qint64 storeys = 0; // above plus below ground
};

QString TrailerText(const TFm1& f, int kind) {
    QStringList fields;
    for (int v :
         {kind, f.gEt_HoMen, f.gEt_Ukai, f.gEt_Gkai, f.gEt_SikiMen, f.gEt_ChoHen, f.gEt_TanHen, f.gEt_Noki})
        fields << QString::number(v);
    return fields.join(QLatin1Char(','));
}

// Eight decimal fields, or seven in files saved before the building use was kept (apartment
// houses); anything else is no trailer.
bool ReadTrailer(const QString& text, AreaTrailer& trailer) {
    const QStringList fields = text.split(QLatin1Char(','));
    if (fields.size() != 7 && fields.size() != 8) return false;
    std::vector<int> values;
    for (const QString& field : fields) {
        bool ok = false;
        values.push_back(field.trimmed().toInt(&ok));
        if (!ok) return false;
    }
    const size_t first = fields.size() == 8 ? 1 : 0;
    trailer.kind = first == 1 ? values[0] : 0;
    trailer.storeys = qint64(values[first + 1]) + values[first + 2];
    return true;
}

QString ContentCell(const gridtextfile::Content& content, int col, int row) {
    for (const gridtextfile::Content::Cell& cell : content.cells)
        if (cell.col == col && cell.row == row) return cell.text;
    return {};
}

// Whether a storey (rows 1 to rows - 2) holds a dwelling in the column: the dwelling columns in use.
bool DwellingInUse(int row, int rows, const QString& text) {
    return row >= 1 && row <= rows - 2 && !TrimText(text).isEmpty();
}

// Where a file breaks off: the line after its last, blank lines after the end not counted.
int LineAfterEnd(const QByteArray& bytes) {
    QList<QByteArray> lines = bytes.split('\n');
    while (!lines.isEmpty() && (lines.last().isEmpty() || lines.last() == "\r"))
        lines.removeLast();
    return int(lines.size()) + 1;
}

// An area file cut short. The format has no end mark, but the program writes every line with its
// line end, a width line for each column and, in the table's last row, the total row with the
// trailer; in an apartment house's file the dwellings' run lengths follow the trailer, one for
// each dwelling in use (menSaveClick), the last of them ending the file. The line where such a
// file breaks off, or 0 when it has all of these; before the file is read (content null) only
// its last line end counts, so that a character or a size cut in two is not taken for another
// fault.
int CutShortAt(const QByteArray& bytes, const gridtextfile::Content* content) {
    if (!bytes.endsWith('\n')) return int(bytes.count('\n')) + 1;
    if (!content) return 0;
    const int cut = LineAfterEnd(bytes);
    if (std::any_of(content->widths.cbegin(), content->widths.cend(), [](int w) { return w < 0; }))
        return cut;
    const int last = content->rows - 1;
    auto trailerCell = std::find_if(content->cells.cbegin(), content->cells.cend(),
                                    [&](const gridtextfile::Content::Cell& c) {
                                        AreaTrailer t;
                                        return c.row == last && ReadTrailer(c.text, t);
                                    });
    if (trailerCell == content->cells.cend()) return cut;
    AreaTrailer trailer;
    ReadTrailer(trailerCell->text, trailer);
    if (trailer.kind != 0) return 0;
    const int firstDwelling = trailerCell->col + 3;
    int lastInUse = -1, lastRun = -1;
    for (const gridtextfile::Content::Cell& c : content->cells) {
        if (c.col < firstDwelling) continue;
        if (DwellingInUse(c.row, content->rows, c.text)) lastInUse = std::max(lastInUse, c.col);
        if (c.row == last) lastRun = std::max(lastRun, c.col);
    }
    return lastRun < lastInUse ? cut : 0;
}

QString YotoNameOfKind(int kind) {
    return kind == 0   ? QStringLiteral("集合住宅")
           : kind == 1 ? QStringLiteral("事務所")
                       : QStringLiteral("その他");
}

} // namespace

void TFm1::SetUpFloorTable() {
    menSaveO.SetCaption(QStringLiteral("面積概要Gridの保存"));
    menLoadO.SetCaption(QStringLiteral("面積概要Gridの読込"));
    menSaveO.OnClick = [this] { menSaveClick(); };
    menLoadO.OnClick = [this] { menLoadClick(); };
    tmsCGrid00.SetVisible(false);
    tmsCGridWork.SetVisible(false);
    for (Component* c : std::initializer_list<Component*>{&tmsCGrid00, &tmsCGridWork, &menSaveO, &menLoadO})
        m_registry.Register(*c);

    StringGrid& g = MOGrid1;
    g.OnCellValidate = [this](int col, int row, QString& value, bool&) {
        MOGrid1CellValidate(col, row, value);
    };
    g.OnComboChange = [this](int col, int row, int, const QString& text) {
        MOGrid1ComboObjectChange(col, row, text);
    };
    g.OnSelectCell = [this](int col, int row, bool&) { MOGrid1SelectCell(col, row); };
    g.OnCellChanging = [this](int oldCol, int oldRow, int newCol, int newRow, bool&) {
        tmsCGrid0CellChanging(MOGrid1, oldRow, oldCol, newRow, newCol);
    };
    g.OnButtonClick = [this](int col, int row) { MOGrid1ButtonClick(col, row); };
    g.OnKeyPress = [this](QChar& key) { MOGrid1KeyPress(key); };
    g.OnKeyDown = [this](int& key, StringGrid::ShiftState shift) { MOGrid1KeyDown(key, shift); };
    g.OnUpdateColumnSize = [this](int col, int& width) { MOGrid1UpdateColumnSize(col, width); };
    StringGrid& b = MOGrid1_b;
    b.OnCellValidate = [this](int col, int, QString& value, bool& valid) {
        MOGrid1_bCellValidate(col, value, valid);
    };
    b.OnButtonClick = [this](int col, int row) { MOGrid1_bButtonClick(col, row); };
    b.OnDblClickCell = [this](int col, int row) { MOGrid1_bDblClickCell(col, row); };
    // Enter moves on along the strip, as in the trades' input grids; the strip is registered after
    // those grids are bound by name, so it is bound here.
    b.OnKeyPress = [this](QChar& key) { tmsC511KeyPress(MOGrid1_b, key); };
    b.OnMouseDown = [this](StringGrid::MouseButton button, StringGrid::ShiftState shift, int x, int y) {
        MOGrid1_bMouseDown(button, shift, x, y);
    };
    for (const char* name :
         {"MOGrid1", "MOGrid33", "MOGrid42", "MOGrid43", "MOGrid44", "MOGrid45", "MOGrid52", "MOGrid53"}) {
        auto* grid = m_registry.FindAs<StringGrid>(QString::fromLatin1(name));
        auto* twin = m_registry.FindAs<StringGrid>(QString::fromLatin1(name) + QStringLiteral("_b"));
        if (!grid || !twin) continue;
        for (StringGrid* s : {grid, twin})
            s->OnTopLeftChanged = [this, s] { MOGrid1TopLeftChanged(*s); };
    }
}

// --- The floor table ---

void TFm1::MOGrid1CellValidate(int col, int row, const QString& value) {
    StringGrid& g = MOGrid1;
    if (!DM1 || !IsStoreyRow(g, row)) return;
    const int kind = YotoKind(*this);
    kFlgMe = true;
    auto writeFloorArea = [&] {
        g.SetCells(1, row, TDM1::FormatNumber(DM1->CalcKaiCommonArea(row), 0));
        if (col < ggRay) DM1->WriteTotalRow(g, 0);
    };
    writeFloorArea();
    NoteChange(value, 1);
    const bool countCol = IsCountColumn(*this, kind, col), areaCol = IsAreaColumn(*this, kind, col);
    if (!countCol && !areaCol) {
        if (col != 2) return;
        // Storey heights: their total, and the building height from the storeys above ground.
        long double all = 0, aboveGround = 0;
        for (int r = 1; r <= g.RowCount() - 2; ++r) {
            const long double height = TDM1::TextToValue(g.Cells(2, r));
            all += height;
            if (r >= gEt_Gkai + 1) aboveGround += height;
        }
        g.SetCells(2, g.RowCount() - 1, FormatFloat(QStringLiteral("##0"), all));
        // Heights are decimal texts: ten storeys of 3.1 m make 31 m, not 32.
        gEt_Noki = CheckedInt32(CeilAmount(aboveGround));
        DM1->SetCellInt(tmsCGrid0, 12, gEt_Noki, 1);
        return;
    }
    if (countCol) {
        const long double count = TDM1::TextToValue(value), area = TDM1::TextToValue(g.Cells(col + 1, row));
        if (kind == 1 && count > 0) g.SetCells(col + 2, row, ShortSideText(Ceil(area / count)));
    } else {
        const long double area = TDM1::TextToValue(value), count = TDM1::TextToValue(g.Cells(col - 1, row));
        if (count > 0) g.SetCells(col + 1, row, ShortSideText(Ceil(area / count)));
    }
    if (kind == 0) {
        int shortSides = 0;
        const int sides = DM1->SumKaiRoomSides(row, shortSides);
        // The corridor follows the dwellings, and the floor area the corridor.
        if (sides > 1 && g.Cells(ggRok, row) != QString::number(sides)) {
            g.SetCells(ggRok, row, QString::number(sides));
            writeFloorArea();
        }
        DM1->LayoutJuukoColumns(row, col);
        DM1->RefreshJuukoColumns();
    }
}

void TFm1::MOGrid1CellsChanged() {
    StringGrid& g = MOGrid1;
    const int kind = YotoKind(*this);
    if (kind == 0) {
        qint64 units = 0;
        int unitArea = 0;
        TMyIntIntAry perType{};
        for (int r = 1; r <= g.RowCount() - 2; ++r)
            units += SumKaiYotoUnits(*this, r, unitArea, perType);
        Label_ko.SetCaption(FormatFloat(QStringLiteral("#,##0"), units));
    } else if (kind == 1) {
        const int col = g.Col(), row = g.Row();
        if (IsCountColumn(*this, kind, col) || IsAreaColumn(*this, kind, col))
            MOGrid1CellValidate(col, row, g.Cells(col, row));
    }
}

void TFm1::MOGrid1ComboObjectChange(int col, int row, const QString& selection) {
    if (!TrimText(selection).isEmpty()) return;
    // A slot without a room type keeps no count, area or short side.
    StringGrid& g = MOGrid1;
    g.SetCells(col + 1, row, QString());
    g.SetCells(col + 2, row, QString());
    if (YotoKind(*this) != 0) g.SetCells(col + 3, row, QString());
}

void TFm1::MOGrid1SelectCell(int col, int row) {
    ggCol = col;
    ggRow = row;
}

void TFm1::MOGrid1ButtonClick(int col, int row) {
    // The grid raises the click for a press of the button only, never for the Enter key.
    if (!DM1 || YotoKind(*this) != 0) return;
    DM1->ShiftJuukoRow(MOGrid1, col, row);
    kFlgMe = true;
}

void TFm1::MOGrid1KeyPress(QChar& key) {
    if (key != QLatin1Char('\r')) return;
    StringGrid& g = MOGrid1;
    key = QChar();
    if (YotoKind(*this) != 0) {
        g.UserKeyDown(Qt::Key_Right, 0);
        return;
    }
    // In the dwelling plan Enter goes nowhere: the plan is changed by its shift keys.
    if (!IsDwellingCell(g, g.Col(), g.Row())) g.UserKeyDown(Qt::Key_Down, 0);
}

void TFm1::MOGrid1KeyDown(int& key, StringGrid::ShiftState shift) {
    StringGrid& g = MOGrid1;
    if (key != Qt::Key_Space || !DM1 || YotoKind(*this) != 0 || !IsDwellingCell(g, g.Col(), g.Row())) return;
    // Shift + Space is the "→" button of the row, Ctrl + Space its "←" button.
    const StringGrid::ShiftState keys =
        shift & (StringGrid::ssShift | StringGrid::ssAlt | StringGrid::ssCtrl);
    int button = 0;
    if (keys == StringGrid::ssShift)
        button = ggRay + 2;
    else if (keys == StringGrid::ssCtrl)
        button = ggRay + 1;
    else
        return;
    DM1->ShiftJuukoRow(g, button, g.Row());
    kFlgMe = true;
    key = 0;
}

void TFm1::MOGrid1TopLeftChanged(StringGrid& sender) {
    const QString name = sender.Name();
    const QString twinName =
        name.endsWith(QStringLiteral("_b")) ? name.chopped(2) : name + QStringLiteral("_b");
    if (auto* twin = m_registry.FindAs<StringGrid>(twinName))
        twin->SetTopLeft(sender.LeftCol(), twin->TopRow());
}

void TFm1::MOGrid1UpdateColumnSize(int col, int width) {
    MOGrid1_b.SetColWidth(col, width);
}

// --- The transfer row ---

void TFm1::MOGrid1_bCellValidate(int col, const QString& value, bool valid) {
    if (YotoKind(*this) != 0) return;
    // A dwelling's run length shows under its column in the total row.
    if (valid && col > kLastPlanCol)
        MOGrid1.SetCells(col, MOGrid1.RowCount() - 1,
                         value.isEmpty() ? QString() : value + QStringLiteral("m"));
    kFlgMe = true;
    MarkChanged(1);
}

int TFm1::EstimateRoomCount(const QString& label, long double area) const {
    qint64 count = 0;
    if (YotoKind(*this) == 0) {
        // Dwellings by their number of rooms, the number the type's name starts with ("3LDK").
        int rooms = 0;
        for (int i = 0; i < label.size() && i < 4 && label[i].isDigit() && label[i].unicode() < 128; ++i)
            rooms = rooms * 10 + label[i].digitValue();
        // 45 m² a one-room dwelling (rounded up), 65, 75, 85 and 95 m² for two to five rooms.
        if (rooms == 1)
            count = Ceil(area / 45);
        else if (rooms >= 2 && rooms <= 5)
            count = Round(area / (45 + 10 * rooms));
    } else {
        count = Round(area / 150);
    }
    return count <= 0 ? 1 : CheckedInt32(count);
}

void TFm1::MOGrid1_bButtonClick(int col, int row) {
    if (!DM1) return;
    const int kind = YotoKind(*this);
    StringGrid& g = MOGrid1;
    if (kind == 0 && col == ggRay + 2) {
        // "反": the dwelling plan mirrored, or with Shift the storeys upside down.
        if (KeyDown(*this, KeyModifier::Shift))
            DM1->FlipKaiRows();
        else
            DM1->MirrorJuukoColumns();
        kFlgMe = true;
        MarkChanged(1);
        return;
    }
    if (!IsCountColumn(*this, kind, col)) return;
    // The slot's columns are remembered before every transfer; Alt puts the last ones back.
    const int pairs = kind == 0 ? 3 : 4;
    if (KeyDown(*this, KeyModifier::Alt)) {
        DM1->SaveRestoreColumns(920, col - 1, pairs, 1);
        return;
    }
    DM1->SaveRestoreColumns(920, col - 1, pairs, 0);
    const QString label = MOGrid1_b.Cells(col - 1, 1);
    const long double area = TDM1::TextToValue(MOGrid1_b.Cells(col + 1, 1));
    const int count = EstimateRoomCount(label, area);
    const long double side = area < 1 ? 0 : TDM1::SqrtOfProduct(static_cast<double>(Ceil(area / count)), 0.6);
    if (!TrimText(label).isEmpty() && area > 0) {
        // The typical storeys: from the one above "1F" up; basements and "1F" keep their slots.
        for (int r = gEt_Gkai + 2; r <= g.RowCount() - 2; ++r) {
            g.SetCells(col - 1, r, label);
            g.SetCells(col + 1, r, QString::number(double(area)));
            g.SetCells(col, r, QString::number(count));
            if (kind != 0) g.SetCells(col + 2, r, FormatF(side, 1, 3));
            MOGrid1CellValidate(col, r, g.Cells(col, r));
        }
    }
    DM1->WriteTotalRow(g, 0);
    kFlgMe = true;
    MarkChanged(1);
    if (kind == 0) {
        DM1->LayoutJuukoColumns(row, col);
        DM1->RefreshJuukoColumns();
    }
}

void TFm1::MOGrid1_bDblClickCell(int col, int) {
    StringGrid& g = MOGrid1;
    // The storey names and floor areas of the fixed columns are never filled.
    if (!DM1 || !KeyDown(*this, KeyModifier::Shift) || col < g.FixedCols() || col >= kFillLimitCol) return;
    const QString text = MOGrid1_b.Cells(col, 1);
    for (int r = 2; r <= g.RowCount() - 2; ++r) {
        g.SetCells(col, r, text);
        MOGrid1CellValidate(col, r, text);
    }
    DM1->WriteTotalRow(g, 0);
    kFlgMe = true;
    MarkChanged(1);
}

void TFm1::MOGrid1_bMouseDown(StringGrid::MouseButton button, StringGrid::ShiftState shift, int x, int y) {
    const int kind = YotoKind(*this);
    if (button != StringGrid::MouseButton::Right || (shift & StringGrid::ssAlt) || x < 30) return;
    int col = -1, row = -1;
    if (!MOGrid1_b.MouseToCell(x, y, col, row) || row != 1 || !IsCountColumn(*this, kind, col)) return;
    // Ctrl takes one room off every storey of the slot, Shift adds one.
    StringGrid& g = MOGrid1;
    bool changed = false;
    auto set = [&](int c, int r, const QString& text) {
        changed = changed || g.Cells(c, r) != text;
        g.SetCells(c, r, text);
    };
    for (int r = 1; r <= g.RowCount() - 2; ++r) {
        if (TrimText(g.Cells(col - 1, r)).isEmpty()) continue;
        int count = RoundInt(TDM1::TextToValue(g.Cells(col, r)));
        if (shift & StringGrid::ssCtrl) count = std::max(1, count - 1);
        if (shift & StringGrid::ssShift) count = count + 1;
        set(col, r, QString::number(count));
        if (kind == 1 && count > 0)
            set(col + 2, r, ShortSideText(Round(TDM1::TextToValue(g.Cells(col + 1, r)) / count)));
    }
    // A changed count is an edit of the areas like any other.
    if (changed) {
        kFlgMe = true;
        MarkChanged(1);
    }
}

// --- Area files ---

void TFm1::menSaveClick() {
    if (!m_services.files) return;
    FileDialogRequest request;
    request.filter = kAreaFileFilter;
    request.defaultExt = QStringLiteral("men");
    request.fileName = QStringLiteral("Name.men");
    request.overwritePrompt = true;
    const QString path = m_services.files->Save(request);
    if (path.isEmpty()) return;
    const int kind = YotoKind(*this);
    StringGrid& copy = tmsCGrid00;
    copy.Clear();
    copy.CopyFrom(MOGrid1);
    // The last row carries the dwellings' run lengths and what the file is of.
    const int last = copy.RowCount() - 1;
    // Every dwelling in use keeps a run length, 0 where none is given, so that the file ends with
    // the last dwelling's and a file cut short before it can be told from a whole one.
    if (kind == 0)
        for (int c = ggNo1; c < MOGrid1_b.ColCount(); ++c) {
            bool inUse = false;
            for (int r = 1; r <= last - 1 && !inUse; ++r)
                inUse = DwellingInUse(r, copy.RowCount(), copy.Cells(c, r));
            const QString run = MOGrid1_b.Cells(c, 1);
            copy.SetCells(c, last, run.isEmpty() && inUse ? QStringLiteral("0") : run);
        }
    copy.SetCells(kind == 0 ? ggNo1 - 3 : copy.ColCount() - 1, last, TrailerText(*this, kind));
    try {
        copy.SaveToFile(path);
    } catch (const VamError& e) {
        ShowMessage(QStringLiteral(" 面積概要ファイルを保存できませんでした｡\r\n") + e.Message(),
                    MsgIcon::Warning, {MsgButton::OK});
    }
    WizTb1MenShow();
}

void TFm1::menLoadClick() {
    if (!m_services.files) return;
    FileDialogRequest request;
    request.filter = kAreaFileFilter;
    request.defaultExt = QStringLiteral("men");
    const QString path = m_services.files->Open(request);
    if (path.isEmpty()) return;
    // The whole file is read and checked before anything of the floor table changes.
    gridtextfile::Content content;
    try {
        const QByteArray bytes = filebytes::Read(path);
        // A file cut short is damaged, whatever of it can still be read.
        if (const int line = CutShortAt(bytes, nullptr)) throw gridtextfile::DamagedError(path, line);
        content = gridtextfile::Parse(bytes, path, StringGrid::MaxLoadCells);
        if (const int line = CutShortAt(bytes, &content)) throw gridtextfile::DamagedError(path, line);
    } catch (const VamError& e) {
        ShowMessage(QStringLiteral(" 面積概要ファイルを読み込めませんでした｡\r\n") + e.Message(),
                    MsgIcon::Warning, {MsgButton::OK});
        return;
    }
    auto refuse = [this](const QString& text) { ShowMessage(text, MsgIcon::Custom, {MsgButton::OK}); };
    const int kind = YotoKind(*this);
    const int cols = content.cols, rows = content.rows;
    if (kind == 0 && (rows != gEt_Ukai + gEt_Gkai + 2 || cols < kMinApartmentCols)) {
        refuse(QStringLiteral(
            " 読込データの用途と､現在用途(集合住宅)に\r\n 相違が有り､読込みできませんでした｡"));
        return;
    }
    // Other uses keep the trailer in the last column, which must be the table's last column.
    AreaTrailer trailer;
    const int trailerCol = kind == 0 ? ggNo1 - 3 : MOGrid1.ColCount() - 1;
    const bool placed = kind == 0 || cols == MOGrid1.ColCount();
    if (!placed || !ReadTrailer(ContentCell(content, trailerCol, rows - 1), trailer)) {
        refuse(QStringLiteral(" 読込データと現在の用途に相違が有り\r\n データを読み込めませんでした｡"));
        return;
    }
    if (rows != MOGrid1.RowCount()) {
        refuse(QStringLiteral(" 読込データの階層と､現在物件の階層に\r\n "
                              "相違が有り､読込みできませんでした｡\r\n   ( 読込階層: ") +
               QString::number(trailer.storeys) + QStringLiteral("  / 現在階層: ") +
               QString::number(qint64(gEt_Ukai) + gEt_Gkai) + QStringLiteral(" )"));
        return;
    }
    if (trailer.kind != kind) {
        refuse(QStringLiteral(" 読込データは､『") + YotoNameOfKind(trailer.kind) + QStringLiteral("』です｡") +
               QStringLiteral("\r\n") + QStringLiteral(" 建物用途に相違があります｡"));
        return;
    }

    tmsCGridWork.Clear();
    tmsCGridWork.LoadFromContent(content);
    StringGrid& g = MOGrid1;
    StringGrid& b = MOGrid1_b;
    g.BeginUpdate();
    b.BeginUpdate();
    g.LoadFromContent(content);
    if (kind == 0) {
        // Dwelling columns beyond the layout's get the dwelling columns' settings back.
        if (cols > kApartmentLayoutCols) {
            g.SetColCount(kApartmentLayoutCols);
            b.SetColCount(kApartmentLayoutCols);
            AddJuukoNoColumns(*this, cols - kApartmentLayoutCols);
            g.LoadFromContent(content);
        }
        b.SetColCount(g.ColCount());
        const int last = g.RowCount() - 1;
        for (int c = ggNo1; c < g.ColCount(); ++c)
            b.SetCells(c, 1, g.Cells(c, last));
        if (DM1) DM1->AddJuukoShiftButtons(g);
    }
    kFlgMe = true;
    WizTb1MenShow();
    ShowWindowlessFloorChecks();
    b.EndUpdate();
    g.EndUpdate();
}
