// The project file (.vam): the whole project as one list of named items (controls, program-wide
// values, array elements, grids) followed by the catalogue DList with its quantities. A save is
// assembled in memory and written through a temporary file; a load decodes and checks the whole
// file before anything of the open project changes.
#include "app/ProjectFile.h"

#include "app/ProjectFileItems.h"
#include "app/TFm1.h"
#include "building/BuildingModel.h"
#include "building/FloorGridLayout.h"
#include "building/TradeGridLayouts.h"
#include "building/WorkItemDefaults.h"
#include "catalogue/TDataList.h"
#include "catalogue/TDataRecList.h"
#include "catalogue/ValueStream.h"
#include "datamodule/BuildingUse.h"
#include "datamodule/TDM1.h"
#include "platform/ByteText.h"
#include "platform/CaptionControl.h"
#include "platform/Edit.h"
#include "platform/Errors.h"
#include "platform/FileBytes.h"
#include "platform/GridFilterKeeper.h"
#include "trades/electrical/common/DenkiPage.h"
#include "trades/hvac/HvacPage.h"
#include "trades/hvac/KuchoKiki462.h"
#include "trades/sanitary/SanitaryPage.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <limits>
#include <optional>

using namespace projectfile;

namespace {

const QString kFilter = QStringLiteral("QX_vam Files (*.vam)|*.vam|All Files (*.*)|*.*");
constexpr int kFirstReadableVersion = 2200;
constexpr int kUchi462HeadingCode = 10310; // the heading line of work item 462's block
constexpr int kMechanicalBlankCode = 10989;
constexpr int kMaxColWidth = 32767; // pixels; 0 is a hidden column

// --- Controls ---------------------------------------------------------------------------------

// The value a control keeps in the file by its class; nothing for a control without one.
std::optional<Variant> ControlValue(const Component& c) {
    if (auto* x = dynamic_cast<const CaptionControl*>(&c)) return Variant::FromText(x->Caption());
    if (auto* x = dynamic_cast<const Edit*>(&c)) return Variant::FromText(x->Text());
    if (auto* x = dynamic_cast<const SpinEdit*>(&c)) return Variant::FromInt(x->Value());
    if (auto* x = dynamic_cast<const RadioGroup*>(&c)) return Variant::FromInt(x->ItemIndex());
    if (auto* x = dynamic_cast<const ComboBox*>(&c)) return Variant::FromInt(x->ItemIndex());
    if (auto* x = dynamic_cast<const RadioButton*>(&c)) return Variant::FromBool(x->Checked());
    if (auto* x = dynamic_cast<const CheckBox*>(&c)) return Variant::FromBool(x->Checked());
    return std::nullopt;
}

// --- Conversions of stored values ---------------------------------------------------------------

QString AsText(const Variant& v) {
    switch (v.GetKind()) {
    case Variant::Kind::Empty:
    case Variant::Kind::Null:
        return QString();
    case Variant::Kind::Bool:
        return v.BoolValue() ? QStringLiteral("True") : QStringLiteral("False");
    case Variant::Kind::Double:
    case Variant::Kind::Single:
    case Variant::Kind::Date:
        return QString::number(v.DoubleValue(), 'g', 15);
    case Variant::Kind::AnsiText:
    case Variant::Kind::WideText:
        return v.TextValue();
    default:
        return QString::number(v.IntValue());
    }
}

// A value that cannot become the kind of its place makes the file unreadable: it is never applied
// halfway.
int AsInteger(const Variant& v, const QString& key) {
    auto bad = [&] { return StreamError(QStringLiteral("%1 の値が整数ではありません").arg(key)); };
    if (v.IsInteger()) {
        if (v.IntValue() < std::numeric_limits<int>::min() || v.IntValue() > std::numeric_limits<int>::max())
            throw bad();
        return int(v.IntValue());
    }
    switch (v.GetKind()) {
    case Variant::Kind::Empty:
    case Variant::Kind::Null:
        return 0;
    case Variant::Kind::Bool:
        return v.BoolValue() ? -1 : 0;
    case Variant::Kind::Double:
    case Variant::Kind::Single: {
        const double d = std::nearbyint(v.DoubleValue());
        if (!std::isfinite(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
            throw bad();
        return int(d);
    }
    case Variant::Kind::AnsiText:
    case Variant::Kind::WideText: {
        bool ok = false;
        const int n = v.TextValue().trimmed().toInt(&ok);
        if (!ok) throw bad();
        return n;
    }
    default:
        throw bad();
    }
}

double AsDouble(const Variant& v, const QString& key) {
    switch (v.GetKind()) {
    case Variant::Kind::Double:
    case Variant::Kind::Single:
        if (std::isfinite(v.DoubleValue())) return v.DoubleValue();
        break;
    case Variant::Kind::AnsiText:
    case Variant::Kind::WideText: {
        bool ok = false;
        const double d = v.TextValue().trimmed().toDouble(&ok);
        if (ok && std::isfinite(d)) return d;
        break;
    }
    default:
        return AsInteger(v, key);
    }
    throw StreamError(QStringLiteral("%1 の値が数値ではありません").arg(key));
}

bool AsBoolean(const Variant& v, const QString& key) {
    if (v.GetKind() == Variant::Kind::Bool) return v.BoolValue();
    if (v.IsText()) {
        const QString t = v.TextValue().trimmed();
        if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return true;
        if (t.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) return false;
    }
    return AsInteger(v, key) != 0;
}

// --- Saving -----------------------------------------------------------------------------------

// The file keeps every line break of a header as ";" (read back as CR LF), whichever way the
// grid's layout broke the line: CR LF, a bare LF or a bare CR.
QString HeaderLineBreaksAsSemicolons(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral(";"));
    text.replace(QLatin1Char('\n'), QLatin1Char(';'));
    text.replace(QLatin1Char('\r'), QLatin1Char(';'));
    return text;
}

// Fills one record and changes only the fields of the item it writes, so an unused field carries
// what the item before it left there, as other programs writing this format expect.
class ItemWriter {
public:
    explicit ItemWriter(TDataList& list) : m_list(list) {}

    void Control(const Component& c) {
        if (const auto value = ControlValue(c)) Put(c.Name(), *value, c.Tag());
    }
    void Value(const QString& name, const Variant& value) { Put(name, value, 0); }

    // One grid, all its items or none: a grid cut short would shift every later item.
    void Grid(StringGrid& grid) {
        // Every real row is written; the grid shows the same lines afterwards.
        const GridFilterKeeper kept(grid);
        grid.SetFilterActive(false);
        TDataItem rec = m_rec;
        std::vector<TDataItem> items;
        const int cols = grid.ColCount(), rows = grid.RowCount();
        rec.Name = grid.Name() + QString::number(grid.Tag());
        rec.Int2 = cols;
        rec.Int3 = rows;
        items.push_back(rec);
        rec.Name.clear();
        for (int c = 0; c < cols; ++c) {
            rec.Value = Variant::FromInt(0);
            rec.Int1 = grid.ColumnTag(c);
            rec.Int2 = grid.ColWidth(c);
            rec.Int3 = 0;
            items.push_back(rec);
        }
        const bool header = grid.FixedRows() > 0;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                QString text = grid.Cells(c, r);
                if (r == 0 && header) text = HeaderLineBreaksAsSemicolons(text);
                rec.Value = Variant::FromText(text);
                items.push_back(rec);
            }
        for (const TDataItem& item : items)
            m_list.Add(item);
        m_rec = rec;
    }

private:
    void Put(const QString& name, const Variant& value, int tag) {
        m_rec.Name = TrimText(name);
        m_rec.Value = value.IsNull() ? Variant::FromBool(false) : value;
        m_rec.Int1 = tag;
        m_list.Add(m_rec);
    }

    TDataList& m_list;
    TDataItem m_rec;
};

Variant HeldValue(TFm1& fm1, ValueKind kind, const ValueRef& ref) {
    if (auto p = std::get_if<QString*>(&ref)) return Variant::FromText(**p);
    if (auto p = std::get_if<int*>(&ref)) return Variant::FromInt(**p);
    if (auto p = std::get_if<double*>(&ref)) return Variant::FromDouble(**p);
    if (auto p = std::get_if<bool*>(&ref)) return Variant::FromBool(**p);
    Q_UNUSED(fm1);
    switch (kind) { // no part of the program holds it: its empty value
    case ValueKind::Text:
        return Variant::FromText(QString());
    case ValueKind::Integer:
        return Variant::FromInt(0);
    case ValueKind::Double:
        return Variant::FromDouble(0);
    case ValueKind::Boolean:
        return Variant::FromBool(false);
    case ValueKind::Held:
        break;
    }
    return Variant();
}

QByteArray SaveBytes(TFm1& fm1) {
    fm1.ProjectDataList.Clear();
    ItemWriter w(fm1.ProjectDataList);
    w.Control(fm1.Label_ver);
    w.Control(fm1.Panel_yoto);
    fm1.ShowProgress(50);
    for (const char* name : ControlNames())
        if (Component* c = fm1.Registry().Find(QString::fromLatin1(name))) w.Control(*c);
    const auto& vars = Variables();
    for (int i = 0; i < int(vars.size()); ++i) {
        if (i == SecondVariableGroup()) fm1.ShowProgress(60);
        const VariableDef& v = vars[size_t(i)];
        w.Value(QString::fromLatin1(v.name), HeldValue(fm1, v.kind, v.ref ? v.ref(fm1) : ValueRef{}));
    }
    for (const ArrayDef& a : Arrays())
        for (int i = 0; i < a.count; ++i)
            w.Value(QString::fromLatin1(a.base) + QStringLiteral("_") + QString::number(i),
                    HeldValue(fm1, a.kind, a.ref(fm1, i)));
    const auto groups = GridGroups(fm1);
    const int progress[] = {70, 80, 90};
    for (size_t g = 0; g < groups.size(); ++g) {
        fm1.ShowProgress(progress[g]);
        for (StringGrid* grid : groups[g])
            w.Grid(*grid);
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    fm1.ProjectDataList.SaveToStream(buffer);
    fm1.DList.SaveToStream(buffer);
    return buffer.data();
}

// --- Loading ----------------------------------------------------------------------------------

struct StoredGrid {
    StringGrid* grid;
    int cols = 0;
    int rows = 0;
    std::vector<std::pair<int, int>> columns; // Tag, width
    QStringList cells;                        // row by row
};

struct StoredValue {
    ValueRef ref;
    Variant value; // already of the place's kind
};

// Everything a file sets, checked whole before the open project is touched.
struct DecodedProject {
    int yotoIndex = 0;
    QString yotoCaption;
    TDataRecList dlist;
    std::vector<std::pair<Component*, TDataItem>> controls;
    std::optional<TDataItem> labelKo;
    std::vector<StoredValue> values;
    size_t secondValueGroup = 0; // the first value of the second progress step
    std::vector<std::vector<StoredGrid>> grids;
    TDataList items;
};

std::optional<TDataItem> FindItem(const TDataList& list, const QString& key) {
    const int at = list.IndexOfName(TrimText(key));
    if (at < 0) return std::nullopt;
    TDataItem item;
    list.GetItem(at, item);
    return item;
}

StoredValue Convert(const ValueRef& ref, ValueKind kind, const Variant& v, const QString& key) {
    switch (kind) {
    case ValueKind::Text: {
        QString t = AsText(v);
        if (key == QStringLiteral("gSsiyo")) t = bytetext::Left(t, 50);
        return {ref, Variant::FromText(t)};
    }
    case ValueKind::Integer:
        return {ref, Variant::FromInt(AsInteger(v, key))};
    case ValueKind::Double:
        return {ref, Variant::FromDouble(AsDouble(v, key))};
    case ValueKind::Boolean:
        return {ref, Variant::FromBool(AsBoolean(v, key))};
    case ValueKind::Held:
        break;
    }
    return {ref, v};
}

StoredGrid DecodeGrid(const TDataList& list, StringGrid& grid) {
    const QString key = grid.Name() + QString::number(grid.Tag());
    const int at = list.IndexOfName(key);
    StoredGrid g{&grid, -1, -1, {}, {}};
    if (at < 0) return g; // not in the file: the grid keeps its laid-out content
    TDataItem header;
    list.GetItem(at, header);
    const int cols = header.Int2, rows = header.Int3;
    if (cols < 1 || rows < 1 || qint64(cols) * rows > StringGrid::MaxLoadCells)
        throw StreamError(QStringLiteral("%1 の大きさが不正です (%2 × %3)").arg(key).arg(cols).arg(rows));
    const qint64 count = qint64(cols) + qint64(cols) * rows;
    if (at + count >= list.Count())
        throw StreamError(QStringLiteral("%1 の項目が途中で終わっています").arg(key));
    g.cols = cols;
    g.rows = rows;
    g.cells.reserve(int(qint64(cols) * rows));
    const bool header0 = grid.FixedRows() > 0;
    for (qint64 i = 1; i <= count; ++i) {
        TDataItem item;
        list.GetItem(int(at + i), item);
        // Items of a grid are unnamed: a named one here means the grid's items are incomplete.
        if (!item.Name.isEmpty()) throw StreamError(QStringLiteral("%1 の項目数が足りません").arg(key));
        if (i <= cols) {
            if (item.Int2 < 0 || item.Int2 > kMaxColWidth)
                throw StreamError(QStringLiteral("%1 の列幅が不正です (%2)").arg(key).arg(item.Int2));
            g.columns.emplace_back(item.Int1, item.Int2);
            continue;
        }
        QString text = AsText(item.Value);
        if (i - cols <= cols && header0) text.replace(QStringLiteral(";"), QStringLiteral("\r\n"));
        g.cells << text;
    }
    return g;
}

// Where a text that did not decode stands, in the program's terms: the value of a named item, a
// cell or header of a grid, else the item by its number. items holds the items read before it.
QString TextPlace(TFm1& fm1, const TDataList& items, const UndecodableTextError& e) {
    if (e.Where() != UndecodableTextError::Place::ItemValue) return e.PlaceText();
    if (!e.Owner().isEmpty()) return QStringLiteral("%1 の値").arg(e.Owner());
    // An unnamed item is a column or cell of the grid whose header is the last named item before it.
    for (int h = e.Index() - 1; h >= 0; --h) {
        TDataItem header;
        items.GetItem(h, header);
        if (header.Name.isEmpty()) continue;
        const int cols = header.Int2;
        const qint64 cell = qint64(e.Index()) - h - 1 - cols;
        if (cols < 1 || cell < 0 || cell >= qint64(cols) * header.Int3) break;
        for (const auto& group : GridGroups(fm1))
            for (const StringGrid* g : group) {
                if (g->Name() + QString::number(g->Tag()) != header.Name) continue;
                const int c = int(cell % cols), r = int(cell / cols);
                if (r == 0 && g->FixedRows() > 0)
                    return QStringLiteral("%1 の見出し (列 %2)").arg(g->Name()).arg(c);
                return QStringLiteral("%1 のセル (列 %2, 行 %3)").arg(g->Name()).arg(c).arg(r);
            }
        break;
    }
    return e.PlaceText();
}

// A text whose bytes are not of the file's encoding refuses the whole file: read on, it would come
// back as substitute characters, and the next save would keep them in place of the text.
StreamError Undecodable(const QString& place, const UndecodableTextError& e) {
    return StreamError(QStringLiteral("ファイルが壊れています｡\r\n%1が %2 の文字列として読めません｡")
                           .arg(place, e.Encoding()));
}

DecodedProject Decode(TFm1& fm1, const QByteArray& bytes, int& version) {
    DecodedProject d;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    TDataList list;
    try {
        list.LoadFromStream(buffer);
    } catch (const UndecodableTextError& e) {
        throw Undecodable(TextPlace(fm1, list, e), e);
    }
    const auto ver = FindItem(list, QStringLiteral("Label_ver"));
    version = ver ? ver->Int1 : 0;
    if (version < kFirstReadableVersion) return d;
    const auto yoto = FindItem(list, QStringLiteral("Panel_yoto"));
    if (!yoto) throw StreamError(QStringLiteral("建物用途がありません"));
    d.yotoIndex = yoto->Int1;
    d.yotoCaption = AsText(yoto->Value);
    if (!BuildingUse::IsOffered(d.yotoIndex))
        throw StreamError(QStringLiteral("建物用途が不明です (%1)").arg(d.yotoIndex));
    try {
        d.dlist.LoadFromStream(buffer);
    } catch (const UndecodableTextError& e) {
        throw Undecodable(QStringLiteral("DList の ") + e.PlaceText(), e);
    }

    for (const char* name : ControlNames()) {
        Component* c = fm1.Registry().Find(QString::fromLatin1(name));
        if (!c) continue;
        const auto item = FindItem(list, c->Name());
        if (!item) continue;
        const auto current = ControlValue(*c);
        if (!current) continue;
        TDataItem converted = *item;
        if (current->IsText())
            converted.Value = Variant::FromText(AsText(item->Value));
        else if (current->GetKind() == Variant::Kind::Bool)
            converted.Value = Variant::FromBool(AsBoolean(item->Value, c->Name()));
        else
            converted.Value = Variant::FromInt(AsInteger(item->Value, c->Name()));
        if (c == &fm1.Label_ko) d.labelKo = converted;
        d.controls.emplace_back(c, converted);
    }
    // The first of a key wins: the second copies of the page numbers are never read.
    const auto& vars = Variables();
    for (int i = 0; i < int(vars.size()); ++i) {
        const VariableDef& v = vars[size_t(i)];
        if (i == SecondVariableGroup()) d.secondValueGroup = d.values.size();
        if (!v.ref) continue;
        const QString key = QString::fromLatin1(v.name);
        const auto item = FindItem(list, key);
        d.values.push_back(Convert(v.ref(fm1), v.kind, item ? item->Value : Variant::FromInt(0), key));
    }
    for (const ArrayDef& a : Arrays())
        for (int i = 0; i < a.count; ++i) {
            const ValueRef ref = a.ref(fm1, i);
            if (std::holds_alternative<std::monostate>(ref)) continue;
            const QString key = QString::fromLatin1(a.base) + QStringLiteral("_") + QString::number(i);
            const auto item = a.restored ? FindItem(list, key) : std::nullopt;
            d.values.push_back(Convert(ref, a.kind, item ? item->Value : Variant::FromInt(0), key));
        }
    for (const auto& group : GridGroups(fm1)) {
        d.grids.emplace_back();
        for (StringGrid* grid : group)
            d.grids.back().push_back(DecodeGrid(list, *grid));
    }
    d.items = std::move(list);
    return d;
}

void Apply(const StoredValue& s) {
    if (auto p = std::get_if<QString*>(&s.ref)) **p = s.value.TextValue();
    if (auto p = std::get_if<int*>(&s.ref)) **p = int(s.value.IntValue());
    if (auto p = std::get_if<double*>(&s.ref)) **p = s.value.DoubleValue();
    if (auto p = std::get_if<bool*>(&s.ref)) **p = s.value.BoolValue();
}

void ApplyControl(Component& c, const TDataItem& item) {
    c.SetTag(item.Int1);
    const Variant& v = item.Value;
    if (auto* x = dynamic_cast<CaptionControl*>(&c))
        x->SetCaption(v.TextValue());
    else if (auto* x = dynamic_cast<Edit*>(&c))
        x->SetText(v.TextValue());
    else if (auto* x = dynamic_cast<SpinEdit*>(&c))
        x->SetValue(int(v.IntValue()));
    else if (auto* x = dynamic_cast<RadioGroup*>(&c))
        x->SetItemIndex(int(v.IntValue()));
    else if (auto* x = dynamic_cast<ComboBox*>(&c))
        x->SetItemIndex(int(v.IntValue()));
    else if (auto* x = dynamic_cast<RadioButton*>(&c))
        x->SetChecked(v.BoolValue());
    else if (auto* x = dynamic_cast<CheckBox*>(&c))
        x->SetChecked(v.BoolValue());
}

void ApplyGrid(const StoredGrid& g) {
    if (g.cols < 0) return;
    StringGrid& grid = *g.grid;
    grid.BeginUpdate();
    // The file holds the real rows. A frame's filter, switched on by its choice as the controls
    // were set, is put on again once its lines are all there.
    grid.SetFilterActive(false);
    grid.SetColCount(g.cols);
    grid.SetRowCount(g.rows);
    for (int c = 0; c < g.cols; ++c) {
        grid.SetColWidth(c, g.columns[size_t(c)].second);
        grid.SetColumnTag(c, g.columns[size_t(c)].first);
    }
    int i = 0;
    for (int r = 0; r < g.rows; ++r)
        for (int c = 0; c < g.cols; ++c)
            grid.SetCells(c, r, g.cells[i++]);
    grid.EndUpdate();
}

// The merge of the stored catalogue: each line of the rebuilt catalogue takes the quantity and
// name of the first stored line of its code at or after the previous match, so that two lines of
// one code can share the one stored line. Where the stored line right after the previous match
// has the code, it is taken instead: runs of one code (the blank and separator lines of the trade
// blocks, the end mark) are paired line by line rather than all taking the run's first name.
//
// The free entries of work item 462 (the 500 lines after its heading, blank in a rebuilt catalogue)
// are filled by an office's run with codes of their own, which no rebuilt line has: matched by
// code they would come back blank and shift the lines after them onto the wrong stored lines. So
// where the stored block has its heading at the rebuilt heading's serial, each blank free entry
// takes back the stored line of its serial whole, code included.
void MergeDList(TDataRecList& dlist, const TDataRecList& stored) {
    int p = 0;
    bool matched = false;
    for (int i = 0; i < dlist.Count(); ++i) {
        TDataRec& rec = dlist.GetItem(i);
        int j = matched && p + 1 < stored.Count() && stored.GetItem(p + 1).Code == rec.Code ? p + 1 : -1;
        for (int k = p; j < 0 && k < stored.Count(); ++k)
            if (stored.GetItem(k).Code == rec.Code) j = k;
        if (j < 0) continue;
        rec.Qty = stored.GetItem(j).Qty;
        rec.Name = stored.GetItem(j).Name;
        p = j;
        matched = true;
        if (rec.Code != kUchi462HeadingCode || rec.Serial / 1000 != 462 ||
            stored.GetItem(j).Serial != rec.Serial)
            continue;
        for (int k = 1; k <= kUchi462FreeEntries && i + 1 < dlist.Count() && p + 1 < stored.Count(); ++k) {
            TDataRec& entry = dlist.GetItem(i + 1);
            const TDataRec& kept = stored.GetItem(p + 1);
            if (entry.Code != kMechanicalBlankCode || entry.Serial != rec.Serial + k ||
                kept.Serial != entry.Serial)
                break;
            entry.Code = kept.Code;
            entry.Qty = kept.Qty;
            entry.Name = kept.Name;
            ++i;
            ++p;
        }
    }
}

// Values the calculations need that the file does not hold, taken from the grids that do. The
// water-supply system count is the choice index of row 7 of tmsC345 plus one; a cell that holds
// no usable index counts as one system, so nothing divides by a zero left behind.
void DeriveUnstoredValues(TFm1& fm1) {
    const StringGrid& supply = fm1.tmsC345;
    bool ok = false;
    const int index = supply.RowCount() > 7 ? supply.Cells(2, 7).trimmed().toInt(&ok) : 0;
    fm1.gKyusuiKeito = ok && index >= 0 && index < 1000 ? index + 1 : 1;
}

void ApplyProject(TFm1& fm1, DecodedProject& d) {
    fm1.ProjectDataList = std::move(d.items);
    fm1.Panel_yoto.SetCaption(d.yotoCaption);
    fm1.ShowProgress(0);
    ResetProjectGlobals(fm1);
    SetSampleBuken(fm1, d.yotoIndex);
    BuildFloorGrid(fm1);
    BuildFloorTableFromOutline(fm1);
    SetDefaultWorkItems(fm1);
    RecalcAfterMenseki(fm1);
    LayoutEiseiGrids(fm1);
    fm1.ShowProgress(10);
    LayoutKuchoGrids(fm1);
    fm1.ShowProgress(20);
    LayoutDenkiGrids(fm1);
    fm1.ShowProgress(30);
    fm1.ShowProgress(40);
    EiseiAfterLoad(fm1);
    KuchoAfterLoad(fm1);
    DenkiAfterLoad(fm1);
    MergeDList(fm1.DList, d.dlist);
    fm1.ShowProgress(50);
    for (auto& [control, item] : d.controls)
        ApplyControl(*control, item);
    for (size_t i = 0; i < d.values.size(); ++i) {
        if (i == d.secondValueGroup) fm1.ShowProgress(60);
        Apply(d.values[i]);
    }
    const int progress[] = {70, 80, 90};
    for (size_t g = 0; g < d.grids.size(); ++g) {
        fm1.ShowProgress(progress[g]);
        for (const StoredGrid& grid : d.grids[g]) {
            if (grid.grid == &fm1.MOGrid1) {
                fm1.MOGrid1.ClearCells();
                fm1.MOGrid1.SetRowCount(2);
            }
            ApplyGrid(grid);
            if (grid.grid == &fm1.MOGrid1) {
                if (d.yotoIndex == 0) RenumberJuukoNoColumns(fm1);
                if (d.labelKo) ApplyControl(fm1.Label_ko, *d.labelKo);
                // The file keeps the windowless-storey marks as texts; every way of opening it
                // (the menu, the program's start) shows them as the check boxes they were.
                fm1.ShowWindowlessFloorChecks();
            }
            if (grid.grid == &fm1.MOGrid55 && fm1.MOGrid55.RowCount() > 1) fm1.MOGrid55.SetFixedRows(1);
        }
    }
    DeriveUnstoredValues(fm1);
    // Each frame's total row is in the file as it was shown.
    if (fm1.DM1) fm1.DM1->FilterFramesToChoices(false);
}

int CurrentYotoIndex(const TFm1& fm1) {
    return BuildingUse::KindOfCaption(fm1.Panel_yoto.Caption());
}

// Reads the named file into the project; false when it was refused or could not be read, and
// then nothing of the open project has changed.
bool LoadProject(TFm1& fm1, const QString& path) {
    DecodedProject d;
    int version = 0;
    // Every refusal names the file and says why; an empty file is called so.
    QByteArray bytes;
    QString reason = filebytes::TryRead(path, bytes);
    if (reason.isEmpty() && bytes.isEmpty()) reason = QStringLiteral("ファイルが空です｡");
    if (reason.isEmpty()) {
        try {
            d = Decode(fm1, bytes, version);
        } catch (const VamError& e) {
            reason = e.Message();
        }
    }
    if (!reason.isEmpty()) {
        fm1.ShowMessage(QStringLiteral("プロジェクトファイルを読み込めませんでした｡\r\n( %1 )\r\n\r\n%2")
                            .arg(QDir::toNativeSeparators(path), reason),
                        MsgIcon::Warning, {MsgButton::OK});
        return false;
    }
    if (version < kFirstReadableVersion) {
        fm1.ShowMessage(QStringLiteral("申し訳ございません｡ \r\n\r\n旧バージョンファイル(ver2.0未満)のため "
                                       "読み込めません。\r\n\r\n  読み込みを、中止します｡  !! "),
                        MsgIcon::Warning, {MsgButton::Abort});
        return false;
    }
    // The screens and the catalogue are laid out for the building use the program runs in: a
    // project of another use opens after a restart into that use.
    if (d.yotoIndex != CurrentYotoIndex(fm1)) {
        if (fm1.AskRestart(d.yotoIndex)) fm1.RestartForBuildingUse(d.yotoIndex, path);
        return false;
    }
    ApplyProject(fm1, d);
    return true;
}

// After the open command: the screens are refreshed for the project opened. A file refused,
// unreadable or of another use whose restart was declined leaves the open project as it was, its
// pending recalculation and page included: only the message tells of it. The program's start
// refreshes its screens either way.
void RefreshAfterLoad(TFm1& fm1, bool loaded, bool atStart) {
    if (!loaded && !atStart) {
        fm1.ShowProgress(100);
        fm1.ShowMessage(QStringLiteral("目的のファイルを、オープンできませんでした。"), MsgIcon::Confirmation,
                        {MsgButton::OK});
        return;
    }
    SetEiseiTabs(fm1);
    SetKuchoTabs(fm1);
    SetDenkiTabs(fm1);
    fm1.Panel_P1.SetVisible(false);
    fm1.kFlgLt = false;
    fm1.GoToStep(1);
    if (fm1.DM1) fm1.DM1->CopyJuukoBlock();
    fm1.ShowProgress(100);
    const int yoto = CurrentYotoIndex(fm1);
    if (yoto == 0 && fm1.DM1) fm1.DM1->AddJuukoShiftButtons(fm1.MOGrid1);
    SetOutlineRowsByYoto(fm1, yoto);
    fm1.ShowMessage(loaded ? QStringLiteral("ファイルを、オープンしました。")
                           : QStringLiteral("目的のファイルを、オープンできませんでした。"),
                    MsgIcon::Confirmation, {MsgButton::OK});
}

bool LoadAndRefresh(TFm1& fm1, const QString& path, bool atStart) {
    const bool loaded = LoadProject(fm1, path);
    RefreshAfterLoad(fm1, loaded, atStart);
    return loaded;
}

} // namespace

bool FileCommand(TFm1& fm1, int mode, const QString& fileName) {
    FileDialogRequest request;
    request.defaultExt = QStringLiteral("vam");
    request.filter = kFilter;
    // The dialogs start where the user keeps the projects: the folder of the last one opened or saved.
    request.initialDir = fm1.LastProjectFolder;
    const auto remember = [&fm1](const QString& path) {
        fm1.LastProjectFolder = QFileInfo(path).absolutePath();
    };
    switch (mode) {
    case 0: {
        if (!fm1.Svc().files) return false;
        const QString path = fm1.Svc().files->Open(request);
        // A cancelled dialog changes nothing, not even the page shown.
        if (path.isEmpty()) return false;
        // A project opens onto the outline page, which is left as every page is left.
        fm1.GoToStep(1);
        if (fm1.WizTb1.ActivePageIndex() != 0) return false;
        fm1.ShowProgress(0);
        if (!LoadAndRefresh(fm1, path, false)) return false;
        remember(path);
        return true;
    }
    case 1: {
        request.overwritePrompt = true;
        request.fileName = QStringLiteral("Name.vam");
        if (!fm1.Svc().files) return false;
        const QString path = fm1.Svc().files->Save(request);
        if (path.isEmpty()) return false;
        try {
            filebytes::Write(path, SaveBytes(fm1));
        } catch (const VamError& e) {
            fm1.ShowProgress(100);
            fm1.ShowMessage(QStringLiteral("作業データを保存できませんでした｡\r\n\r\n") + e.Message(),
                            MsgIcon::Warning, {MsgButton::OK});
            return false;
        }
        remember(path);
        fm1.ShowProgress(100);
        fm1.ShowMessage(QStringLiteral("作業データを保存しました。"), MsgIcon::Confirmation, {MsgButton::OK});
        return true;
    }
    case 3:
        if (!LoadAndRefresh(fm1, fileName, true)) return false;
        remember(fileName);
        return true;
    default:
        return false;
    }
}
