/*
 * Keeps a table in memory and lets callers walk, search, filter, edit and save it. Rows stay in
 * m_rows in stored order; m_view lists the numbers of the rows that pass the filter, in index
 * order, and m_pos is a position in m_view, so most code goes from position to stored row to cell.
 * Loading and creating both end in Activate, which checks the new fields before it replaces the
 * old contents. Edits live in m_buffer until Post moves them into m_rows and finds their place in
 * m_view. Operations that move the cursor or rebuild the view settle a pending record first, and
 * changes to the rows in view are followed by RecomputeAggregates.
 */
#include "platform/ClientDataSet.h"

#include "platform/DataPacket.h"
#include "platform/Errors.h"
#include "platform/FileBytes.h"

#include <algorithm>
#include <limits>

ClientDataSet::ClientDataSet(QString name, int tag) : Component(std::move(name), tag) {}

ClientDataSet::~ClientDataSet() = default;

// --- helpers --------------------------------------------------------------------------------

QString ClientDataSet::Prefix() const {
    return Name().isEmpty() ? QString() : Name() + QStringLiteral(": ");
}

void ClientDataSet::RequireActive() const {
    if (!Active()) throw DatabaseError(Prefix() + QStringLiteral("データセットが開いていません"));
}

// Rows hold one cell per definition, addressed by index, so the definitions may change only while
// there are no rows.
void ClientDataSet::RequireInactive() const {
    if (Active())
        throw DatabaseError(Prefix() + QStringLiteral("開いているデータセットのフィールドは変えられません"));
}

int ClientDataSet::FieldIndex(const QString& name) const {
    const QString key = name.trimmed();
    for (size_t i = 0; i < m_defs.size(); ++i)
        if (m_defs[i].name.compare(key, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

// Gives the indexes in the order of the names: "B;A" gives B's index, then A's. Splitting keeps
// empty parts, so a trailing semicolon looks up an empty name, which AddDef never gives a field.
// An unknown name throws instead of being skipped.
std::vector<int> ClientDataSet::FieldIndexes(const QString& names) const {
    std::vector<int> indexes;
    for (const QString& name : names.split(u';'))
        indexes.push_back(FieldByNameIndex(name));
    return indexes;
}

// --- definitions and activation ---------------------------------------------------------------

void ClientDataSet::ClearFieldDefs() {
    RequireInactive();
    m_defs.clear();
    BuildFields();
}

void ClientDataSet::AddFieldDef(const QString& name, FieldType type, int size) {
    FieldDef def;
    def.name = name;
    def.type = type;
    def.size = size;
    AddDef(def);
}

void ClientDataSet::AddCalculatedField(const QString& name, FieldType type, int size) {
    FieldDef def;
    def.name = name;
    def.type = type;
    def.size = size;
    def.calculated = true;
    AddDef(def);
}

// Both kinds of definition come through here. The name is trimmed before the duplicate test, since
// FieldIndex compares trimmed text without regard to case: " code" is refused when "CODE" exists.
// Only String fields keep a width; for other types it is set to 0.
void ClientDataSet::AddDef(FieldDef def) {
    RequireInactive();
    def.name = def.name.trimmed();
    if (def.name.isEmpty()) throw DatabaseError(Prefix() + QStringLiteral("フィールド名が空です"));
    if (FieldIndex(def.name) >= 0)
        throw DatabaseError(Prefix() +
                            QStringLiteral("フィールド '%1' が二度定義されています").arg(def.name));
    if (def.type == FieldType::String && def.size < 1)
        throw DatabaseError(Prefix() +
                            QStringLiteral("文字列フィールド '%1' の幅がありません").arg(def.name));
    if (def.type != FieldType::String) def.size = 0;
    m_defs.push_back(def);
    BuildFields();
}

// Destroys the Field objects and makes new ones, so pointers and references from FindField,
// FieldByName or Fields end here. Each new Field carries its index in m_defs, which is also its
// cell in a row.
void ClientDataSet::BuildFields() {
    m_fields.clear();
    for (size_t i = 0; i < m_defs.size(); ++i)
        m_fields.push_back(std::make_unique<Field>(this, int(i), m_defs[i]));
}

void ClientDataSet::CreateDataSet() {
    if (m_defs.empty()) throw DatabaseError(Prefix() + QStringLiteral("フィールドが定義されていません"));
    // Passes a copy of the present definitions, so Activate finds the same layout and keeps the
    // Field objects. On an open dataset this drops the rows.
    Activate(m_defs, {});
}

// Does nothing on an open dataset; to reload one, call LoadFromFile, which replaces the contents
// in place.
void ClientDataSet::Open() {
    if (Active()) return;
    if (m_fileName.isEmpty()) throw DatabaseError(Prefix() + QStringLiteral("読み込むファイルがありません"));
    LoadFromFile(m_fileName);
}

void ClientDataSet::Close() {
    if (!Active()) return;
    // The state goes first: RecomputeAggregates below tests Active() and so sets the sums to null.
    // A pending edit is dropped without a post, AfterScroll does not run, and the definitions and
    // Field objects stay for the next opening.
    m_state = DataSetState::Inactive;
    m_rows.clear();
    m_view.clear();
    m_buffer.clear();
    m_modified = false;
    m_pos = 0;
    m_bof = m_eof = true;
    RecomputeAggregates();
    Changed();
}

// Works on the list passed in, not on m_defs, because Activate calls it before the new definitions
// take effect. -1 means stored order.
int ClientDataSet::IndexFieldOf(const std::vector<FieldDef>& defs) const {
    if (m_indexName.isEmpty()) return -1;
    for (size_t i = 0; i < defs.size(); ++i)
        if (defs[i].name.compare(m_indexName, Qt::CaseInsensitive) == 0) return int(i);
    throw DatabaseError(Prefix() + QStringLiteral("索引のフィールド '%1' が見つかりません").arg(m_indexName));
}

// Applies to the definitions passed in, so Activate can refuse a load whose fields lack a summed
// one before anything is replaced.
void ClientDataSet::CheckAggregates(const std::vector<FieldDef>& defs) const {
    for (const auto& a : m_aggregates) {
        const auto it = std::find_if(defs.begin(), defs.end(), [&a](const FieldDef& d) {
            return d.name.compare(a->FieldName(), Qt::CaseInsensitive) == 0;
        });
        if (it == defs.end() || it->type == FieldType::String || it->type == FieldType::Blob)
            throw DatabaseError(Prefix() +
                                QStringLiteral("集計 '%1' のフィールド '%2' は数値フィールドではありません")
                                    .arg(a->Name(), a->FieldName()));
    }
}

// Everything that can fail is checked against the new fields first; the calculated fields are
// then filled on the new rows, and a handler that throws brings the previous contents back.
void ClientDataSet::Activate(std::vector<FieldDef> defs, std::vector<Row> rows) {
    // Built in a local so that a parse or bind error leaves m_filter alone. While filtering is off
    // the text is not parsed here; SetFiltered does that when it is switched on.
    FilterExpression filter;
    if (m_filtered) {
        filter = FilterExpression::Parse(m_filterText);
        filter.Bind(defs);
    }
    const int indexField = IndexFieldOf(defs);
    CheckAggregates(defs);

    std::vector<FieldDef> oldDefs = std::move(m_defs);
    std::vector<std::unique_ptr<Field>> oldFields = std::move(m_fields);
    std::vector<Row> oldRows = std::move(m_rows);
    const DataSetState oldState = m_state;
    // Must be compared before defs is moved from. An equal layout keeps the Field objects, so
    // references held by callers survive a reload.
    const bool sameLayout = defs == oldDefs;
    m_defs = std::move(defs);
    m_rows = std::move(rows);
    if (sameLayout)
        m_fields = std::move(oldFields);
    else
        BuildFields();
    // RunCalc puts back the state it finds, so Browse has to be set before the rows are
    // calculated.
    m_state = DataSetState::Browse;
    try {
        for (Row& row : m_rows)
            RunCalc(row);
    } catch (...) {
        // With an equal layout the Field objects have already gone into m_fields; they are taken
        // back first, or the restore below would put an empty list in their place.
        if (sameLayout) oldFields = std::move(m_fields);
        m_defs = std::move(oldDefs);
        m_fields = std::move(oldFields);
        m_rows = std::move(oldRows);
        m_state = oldState;
        throw;
    }
    m_filter = std::move(filter);
    m_indexField = indexField;
    // A record still in edit when new contents arrive is discarded here, not posted.
    m_buffer.clear();
    m_modified = false;
    RebuildView(-1, 0);
    m_bof = true;
    // The sums come before Scrolled(), so an AfterScroll handler already reads those of the new
    // rows.
    RecomputeAggregates();
    Scrolled();
}

// --- fields -----------------------------------------------------------------------------------

Field& ClientDataSet::Fields(int index) {
    if (index < 0 || index >= FieldCount())
        throw DatabaseError(Prefix() + QStringLiteral("フィールド番号 %1 は範囲外です").arg(index));
    return *m_fields[index];
}

Field* ClientDataSet::FindField(const QString& name) {
    const int i = FieldIndex(name);
    return i < 0 ? nullptr : m_fields[i].get();
}

Field& ClientDataSet::FieldByName(const QString& name) {
    return *m_fields[FieldByNameIndex(name)];
}

int ClientDataSet::FieldByNameIndex(const QString& name) const {
    const int i = FieldIndex(name);
    if (i < 0)
        throw DatabaseError(Prefix() +
                            QStringLiteral("フィールド '%1' が見つかりません").arg(name.trimmed()));
    return i;
}

// The state chooses where a value comes from: the row being calculated, the edit buffer, or the
// current stored row. Browsing an empty view gives null, since m_pos is 0 there and points at no
// row.
FieldValue ClientDataSet::ReadField(int index) const {
    RequireActive();
    switch (m_state) {
    case DataSetState::InternalCalc:
        return (*m_calcRow)[index];
    case DataSetState::Edit:
    case DataSetState::Insert:
        return m_buffer[index];
    default:
        return m_view.empty() ? FieldValue() : m_rows[m_view[m_pos]][index];
    }
}

void ClientDataSet::WriteField(int index, const FieldValue& value) {
    RequireActive();
    const FieldDef& def = m_defs[index];
    const bool editing = m_state == DataSetState::Edit || m_state == DataSetState::Insert;
    if (!editing && m_state != DataSetState::InternalCalc)
        throw DatabaseError(Prefix() + QStringLiteral("データセットが編集モードではありません"));
    // Converted before anything is stored, so a value the field cannot hold throws and leaves the
    // buffer and m_modified as they were.
    const FieldValue converted = value.ConvertedTo(def.type, def.size);
    if (m_state == DataSetState::InternalCalc) {
        // During calculation a write to a stored field is ignored without an error, though its
        // value must still convert. Calculated fields can be written in edit too, but RunCalc
        // clears and refills them at Post.
        if (def.calculated) (*m_calcRow)[index] = converted;
        return;
    }
    m_buffer[index] = converted;
    m_modified = true;
    Changed();
}

// --- cursor -----------------------------------------------------------------------------------

void ClientDataSet::Scrolled() {
    // Callers finish the rows, view, cursor and sums before this, because the handler may read any
    // of them. It runs ahead of Changed().
    if (AfterScroll) AfterScroll(*this);
    Changed();
}

void ClientDataSet::First() {
    RequireActive();
    // Settling the pending record may post it and so change the view, or throw; the position is
    // therefore set only afterwards.
    CheckBrowseMode();
    m_pos = 0;
    m_bof = true;
    m_eof = m_view.empty();
    Scrolled();
}

void ClientDataSet::Last() {
    RequireActive();
    CheckBrowseMode();
    m_pos = m_view.empty() ? 0 : int(m_view.size()) - 1;
    m_eof = true;
    m_bof = m_view.empty();
    Scrolled();
}

// Eof comes only from a step past the last row, so a loop that runs until Eof() also handles that
// row. With 3 rows, the calls from First give m_pos 1, then 2, then leave it at 2 and set m_eof;
// that last step does not call Scrolled().
void ClientDataSet::Next() {
    RequireActive();
    CheckBrowseMode();
    if (m_pos + 1 < int(m_view.size())) {
        ++m_pos;
        m_bof = m_eof = false;
        Scrolled();
    } else {
        m_eof = true;
        m_bof = m_view.empty();
    }
}

// The mirror of Next: Bof is set by a step before the first row, and m_pos stays at 0.
void ClientDataSet::Prior() {
    RequireActive();
    CheckBrowseMode();
    if (m_pos > 0 && !m_view.empty()) {
        --m_pos;
        m_bof = m_eof = false;
        Scrolled();
    } else {
        m_bof = true;
        m_eof = m_view.empty();
    }
}

int ClientDataSet::RecNo() const {
    if (!Active() || m_view.empty() || m_state == DataSetState::Insert) return -1;
    return m_pos + 1;
}

void ClientDataSet::SetRecNo(int recNo) {
    RequireActive();
    // Done before the range test because a post can change the number of rows in view. A number
    // out of range therefore still settles the pending record.
    CheckBrowseMode();
    if (recNo < 1 || recNo > int(m_view.size())) return;
    m_pos = recNo - 1;
    m_bof = m_eof = false;
    Scrolled();
}

int ClientDataSet::RecordCount() const {
    RequireActive();
    return int(m_view.size());
}

// Returns a position in m_view, not a stored row number, or -1, and moves nothing. A pending edit
// is not seen, as only m_rows is read; Locate and Lookup settle it first.
int ClientDataSet::FindRecord(const QString& keyFields, const QVariantList& keyValues,
                              LocateOptions options) const {
    RequireActive();
    const std::vector<int> fields = FieldIndexes(keyFields);
    if (fields.size() != size_t(keyValues.size()))
        throw DatabaseError(Prefix() + QStringLiteral("検索のフィールド数 %1 と値の数 %2 が違います")
                                           .arg(fields.size())
                                           .arg(keyValues.size()));
    std::vector<FieldValue> keys;
    // Only the conversion of the keys is guarded: an unknown field name or a wrong number of
    // values has already thrown above.
    try {
        for (size_t k = 0; k < fields.size(); ++k) {
            const FieldDef& def = m_defs[fields[k]];
            const FieldValue key = FieldValue::FromVariant(keyValues[int(k)]);
            // Texts are matched as given (blanks included); other keys as their field holds them.
            if (key.IsNull())
                keys.emplace_back();
            else if (def.type == FieldType::String)
                keys.emplace_back(key.AsString());
            else
                keys.push_back(key.ConvertedTo(def.type, def.size));
        }
    } catch (const VamError&) {
        return -1; // a key its field cannot hold matches nothing
    }
    // A number looked up by the index field: the view is in that field's order, so the first
    // match is found by search (the line writer looks up every breakdown line by its code).
    if (fields.size() == 1 && fields[0] == m_indexField && !keys[0].IsNull() &&
        m_defs[fields[0]].type != FieldType::String) {
        const int f = fields[0];
        // Gives the first row not less than the key. For 10, 20, 20, 30 and key 20 that is
        // position 1, the same row a scan would find; for key 25 it is the 30, so equality is
        // tested afterwards.
        const auto at =
            std::lower_bound(m_view.begin(), m_view.end(), keys[0], [this, f](int v, const FieldValue& key) {
                return CompareFieldValues(m_rows[v][f], key) < 0;
            });
        if (at != m_view.end() && CompareFieldValues(m_rows[*at][f], keys[0]) == 0)
            return int(at - m_view.begin());
        return -1;
    }
    const Qt::CaseSensitivity cs = options.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (size_t v = 0; v < m_view.size(); ++v) {
        const Row& row = m_rows[m_view[v]];
        bool match = true;
        for (size_t k = 0; k < fields.size() && match; ++k) {
            const FieldValue& have = row[fields[k]];
            const FieldValue& want = keys[k];
            if (want.IsNull() || have.IsNull()) {
                // Null matches only null; it is kept apart from the comparisons below so that it
                // does not equal an empty text or zero.
                match = want.IsNull() && have.IsNull();
            } else if (m_defs[fields[k]].type == FieldType::String) {
                match = options.partialKey ? have.AsString().startsWith(want.AsString(), cs)
                                           : have.AsString().compare(want.AsString(), cs) == 0;
            } else {
                match = CompareFieldValues(have, want) == 0;
            }
        }
        if (match) return int(v);
    }
    return -1;
}

bool ClientDataSet::Locate(const QString& keyFields, const QVariantList& keyValues, LocateOptions options) {
    RequireActive();
    // Comes before the search because a post can move rows within the view, which would make a
    // found position wrong. The post stands even if nothing is found.
    CheckBrowseMode();
    const int found = FindRecord(keyFields, keyValues, options);
    if (found < 0) return false;
    m_pos = found;
    m_bof = m_eof = false;
    Scrolled();
    return true;
}

bool ClientDataSet::Locate(const QString& keyField, const QVariant& keyValue, LocateOptions options) {
    return Locate(keyField, QVariantList{keyValue}, options);
}

std::vector<FieldValue> ClientDataSet::Lookup(const QString& keyFields, const QVariantList& keyValues,
                                              const QString& resultFields) {
    RequireActive();
    // The result names are resolved before the pending record is settled, so a wrong name throws
    // with the edit still open.
    const std::vector<int> results = FieldIndexes(resultFields);
    CheckBrowseMode();
    const int found = FindRecord(keyFields, keyValues, {});
    if (found < 0) return {};
    std::vector<FieldValue> values;
    for (int f : results)
        values.push_back(m_rows[m_view[found]][f]);
    return values;
}

std::vector<FieldValue> ClientDataSet::Lookup(const QString& keyField, const QVariant& keyValue,
                                              const QString& resultFields) {
    return Lookup(keyField, QVariantList{keyValue}, resultFields);
}

FieldValue ClientDataSet::ViewValue(int recNo, int fieldIndex) const {
    if (!Active() || recNo < 1 || recNo > int(m_view.size()) || fieldIndex < 0 || fieldIndex >= FieldCount())
        return {};
    const int stored = m_view[recNo - 1];
    // The record in edit is shown from the buffer, so a list displays what is being typed. A
    // record being inserted has no position in the view until Post.
    if (m_state == DataSetState::Edit && stored == m_editRow) return m_buffer[fieldIndex];
    return m_rows[stored][fieldIndex];
}

// --- editing ----------------------------------------------------------------------------------

bool ClientDataSet::BeginInsert(bool append) {
    RequireActive();
    CheckBrowseMode();
    // Asked after the earlier record is settled but before any state changes, so a refusal leaves
    // the dataset browsing.
    if (BeforeInsert && !BeforeInsert(*this)) return false;
    m_state = DataSetState::Insert;
    m_buffer.assign(m_defs.size(), FieldValue());
    // Holds a stored row number, not a view position. With m_view {4, 1} and m_pos 1, the new
    // record will go before stored row 1. Nothing enters m_rows until Post.
    m_insertBefore = append || m_view.empty() ? -1 : m_view[m_pos];
    m_modified = false;
    Changed();
    return true;
}

bool ClientDataSet::Append() {
    return BeginInsert(true);
}

bool ClientDataSet::Insert() {
    return BeginInsert(false);
}

void ClientDataSet::Edit() {
    RequireActive();
    if (m_state == DataSetState::Edit || m_state == DataSetState::Insert) return;
    if (m_view.empty()) {
        // The result is not passed on: if BeforeInsert refuses, Edit returns with the dataset
        // still browsing.
        Insert();
        return;
    }
    m_state = DataSetState::Edit;
    // The stored number is kept along with a copy of the row, so the original cells stay untouched
    // until Post writes them and Cancel has nothing to restore.
    m_editRow = m_view[m_pos];
    m_buffer = m_rows[m_editRow];
    m_modified = false;
    Changed();
}

void ClientDataSet::Post() {
    RequireActive();
    if (m_state != DataSetState::Edit && m_state != DataSetState::Insert) return;
    // The state is still Edit or Insert, so the handler can set fields; if it throws, the record
    // stays pending.
    if (BeforePost) BeforePost(*this);
    // Calculation works on a copy, so an OnCalcFields handler that throws leaves the buffer and
    // the state as they were.
    Row row = m_buffer;
    RunCalc(row);
    // The record leaves the view and comes back at its place, if it passes the filter.
    int stored = 0;
    if (m_state == DataSetState::Edit) {
        stored = m_editRow;
        const auto it = std::find(m_view.begin(), m_view.end(), stored);
        // Taken out before the row changes, since the search below needs the rest of the view in
        // order. If 10, 20, 30 has its 10 changed to 25, the view becomes 20, 30 and the record
        // returns between them at position 1.
        if (it != m_view.end()) m_view.erase(it);
        m_rows[stored] = std::move(row);
    } else if (m_insertBefore < 0) {
        m_rows.push_back(std::move(row));
        stored = int(m_rows.size()) - 1;
    } else {
        stored = m_insertBefore;
        m_rows.insert(m_rows.begin() + stored, std::move(row));
        // Inserting moves the later stored rows up by one, and the view must follow. Inserting at
        // 2 turns {0, 2, 3} into {0, 3, 4}; the new row 2 is added below.
        for (int& v : m_view)
            if (v >= stored) ++v;
    }
    m_state = DataSetState::Browse;
    m_buffer.clear();
    m_modified = false;
    if (!m_filtered || m_filter.IsEmpty() || m_filter.Matches(m_rows[stored])) {
        const auto at = std::lower_bound(m_view.begin(), m_view.end(), stored,
                                         [this](int a, int b) { return ViewBefore(a, b); });
        const auto placed = m_view.insert(at, stored);
        m_pos = int(placed - m_view.begin());
    } else {
        // The posted record fails the filter and is out of view. The cursor keeps its position,
        // now the following row, or falls back to the last: position 2 of 3 becomes 1 of the
        // remaining 2.
        m_pos = std::clamp(m_pos, 0, std::max(0, int(m_view.size()) - 1));
    }
    m_bof = m_eof = m_view.empty();
    RecomputeAggregates();
    // Runs once the record is stored, the state is Browse and the sums are current. AfterScroll is
    // not called, even if the record took another place.
    if (AfterPost) AfterPost(*this);
    Changed();
}

// Dropping the buffer is enough: an inserted record never reached m_rows and an edited one is
// still there unchanged. In other states this does nothing, so callers need not test first.
void ClientDataSet::Cancel() {
    if (m_state != DataSetState::Edit && m_state != DataSetState::Insert) return;
    m_state = DataSetState::Browse;
    m_buffer.clear();
    m_modified = false;
    Changed();
}

// Post can throw here and leave the record in edit, so callers run this before they touch the
// cursor, filter or index. An insert in which no field was written leaves no blank row behind.
void ClientDataSet::CheckBrowseMode() {
    if (m_state != DataSetState::Edit && m_state != DataSetState::Insert) return;
    if (m_modified)
        Post();
    else
        Cancel();
}

void ClientDataSet::Delete() {
    RequireActive();
    // An unposted new record has no stored row, so deleting it only cancels it and the current row
    // stays.
    if (m_state == DataSetState::Insert) {
        Cancel();
        return;
    }
    Cancel();
    if (m_view.empty()) throw DatabaseError(Prefix() + QStringLiteral("空のデータセットでは削除できません"));
    const int stored = m_view[m_pos];
    m_rows.erase(m_rows.begin() + stored);
    m_view.erase(m_view.begin() + m_pos);
    // Stored rows after the deleted one move down by one. Deleting stored row 1 from {0, 3, 1}
    // leaves {0, 3}, which becomes {0, 2}.
    for (int& v : m_view)
        if (v > stored) --v;
    // The cursor stays at its position, so the next row becomes current; after deleting the last
    // one it steps back.
    m_pos = std::clamp(m_pos, 0, std::max(0, int(m_view.size()) - 1));
    m_bof = m_eof = m_view.empty();
    RecomputeAggregates();
    Scrolled();
}

void ClientDataSet::EmptyDataSet() {
    RequireActive();
    Cancel();
    // Removes the rows hidden by the filter as well as those in view.
    m_rows.clear();
    RebuildView(-1, 0);
    RecomputeAggregates();
    Scrolled();
}

// The handler sees a copy of the row: what it writes into calculated fields is taken back,
// the stored fields stay as posted or loaded.
void ClientDataSet::RunCalc(Row& row) {
    bool hasCalculated = false;
    for (size_t i = 0; i < m_defs.size(); ++i) {
        if (!m_defs[i].calculated) continue;
        hasCalculated = true;
        // Cleared even when there is no handler, so a value calculated for earlier contents never
        // lingers. The row must already have a cell for each definition.
        row[i] = FieldValue();
    }
    if (!hasCalculated || !OnCalcFields) return;
    Row work = row;
    const DataSetState previous = m_state;
    // Makes ReadField and WriteField use the row behind m_calcRow. That row is a local, so both
    // ways out reset the pointer and restore the caller's state: Browse from Activate, Edit or
    // Insert from Post.
    m_state = DataSetState::InternalCalc;
    m_calcRow = &work;
    try {
        OnCalcFields(*this);
    } catch (...) {
        m_state = previous;
        m_calcRow = nullptr;
        throw;
    }
    m_state = previous;
    m_calcRow = nullptr;
    for (size_t i = 0; i < m_defs.size(); ++i)
        if (m_defs[i].calculated) row[i] = std::move(work[i]);
}

// --- view, filter, index, aggregates ----------------------------------------------------------

// Rows in view go by the index field's value, rows with equal values (or without an index) by
// their stored position: a total order, so that a posted record finds its place by search.
bool ClientDataSet::ViewBefore(int a, int b) const {
    // Stored rows 0, 1, 2 with keys 5, 3, 5 come out as 1, 0, 2: the equal keys fall back to their
    // stored numbers.
    if (m_indexField >= 0) {
        const int c = CompareFieldValues(m_rows[a][m_indexField], m_rows[b][m_indexField]);
        if (c != 0) return c < 0;
    }
    return a < b;
}

// keepStored is a stored row number the cursor should stay on, while fallbackPos is a view
// position used when that row is not in view or is -1. m_rows, the filter and m_indexField must
// already have their new values.
void ClientDataSet::RebuildView(int keepStored, int fallbackPos) {
    m_view.clear();
    m_view.reserve(m_rows.size());
    const bool filtering = m_filtered && !m_filter.IsEmpty();
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (!filtering || m_filter.Matches(m_rows[i])) m_view.push_back(int(i));
    // Without an index the numbers were added in ascending order, which is already the order
    // ViewBefore asks for.
    if (m_indexField >= 0)
        std::sort(m_view.begin(), m_view.end(), [this](int a, int b) { return ViewBefore(a, b); });
    const auto kept = std::find(m_view.begin(), m_view.end(), keepStored);
    if (keepStored >= 0 && kept != m_view.end())
        m_pos = int(kept - m_view.begin());
    else
        m_pos = std::clamp(fallbackPos, 0, std::max(0, int(m_view.size()) - 1));
    // Callers that go to the first record set m_bof afterwards, as this clears it for a view with
    // rows.
    m_bof = m_eof = m_view.empty();
}

// The text is parsed even when the filter is not in force, so a malformed one is refused at once.
// In that case only the text is kept, and field names are checked when SetFiltered or Activate
// binds it.
void ClientDataSet::SetFilter(const QString& text) {
    FilterExpression filter = FilterExpression::Parse(text);
    if (Active() && m_filtered) {
        filter.Bind(m_defs);
        // After the bind, so a missing field leaves the edit open, and before the new filter is
        // set, so the record is posted under the old one.
        CheckBrowseMode();
        m_filter = std::move(filter);
        m_filterText = text;
        RebuildView(-1, 0);
        m_bof = true;
        RecomputeAggregates();
        Scrolled();
        return;
    }
    m_filterText = text;
}

void ClientDataSet::SetFiltered(bool on) {
    if (on == m_filtered) return;
    if (!Active()) {
        m_filtered = on;
        return;
    }
    FilterExpression filter;
    if (on) {
        // Parsed again from the text, because SetFilter does not update m_filter while filtering
        // is off. Switching off replaces m_filter with an empty one.
        filter = FilterExpression::Parse(m_filterText);
        filter.Bind(m_defs);
    }
    CheckBrowseMode();
    m_filter = std::move(filter);
    m_filtered = on;
    RebuildView(-1, 0);
    m_bof = true;
    RecomputeAggregates();
    Scrolled();
}

// While closed the name is only noted; Activate looks it up in the fields it is given and throws
// if it is missing.
void ClientDataSet::SetIndexFieldNames(const QString& fieldName) {
    const QString name = fieldName.trimmed();
    if (name.contains(u';'))
        throw DatabaseError(Prefix() + QStringLiteral("索引は 1 フィールドだけです: '%1'").arg(name));
    if (!Active()) {
        m_indexName = name;
        return;
    }
    const int field = name.isEmpty() ? -1 : FieldByNameIndex(name);
    CheckBrowseMode();
    // The stored number identifies the record through the reordering, so the cursor stays on it
    // though its position may change. That is why Changed() is called and not Scrolled().
    const int current = m_view.empty() ? -1 : m_view[m_pos];
    m_indexName = name;
    m_indexField = field;
    // RebuildView resets both flags; they are put back because the current record is the same.
    const bool bof = m_bof, eof = m_eof;
    RebuildView(current, 0);
    if (!m_view.empty()) m_bof = bof, m_eof = eof;
    Changed();
}

DataSetAggregate& ClientDataSet::AddAggregate(const QString& name, const QString& expression) {
    auto aggregate = std::unique_ptr<DataSetAggregate>(new DataSetAggregate(this, name, expression));
    if (Active()) {
        // Added before the check, since CheckAggregates walks the whole list, and removed again if
        // it fails. The list holds pointers, so the reference returned stays valid as more are
        // added.
        m_aggregates.push_back(std::move(aggregate));
        try {
            CheckAggregates(m_defs);
        } catch (...) {
            m_aggregates.pop_back();
            throw;
        }
        RecomputeAggregates();
    } else {
        m_aggregates.push_back(std::move(aggregate));
    }
    return *m_aggregates.back();
}

DataSetAggregate* ClientDataSet::FindAggregate(const QString& name) {
    for (const auto& a : m_aggregates)
        if (a->Name().compare(name, Qt::CaseInsensitive) == 0) return a.get();
    return nullptr;
}

// Sums the rows in view from scratch; pending edits do not count until posted. Nulls are skipped,
// and a sum over no values is null, not zero.
void ClientDataSet::RecomputeAggregates() {
    for (const auto& a : m_aggregates) {
        FieldValue value;
        const int f = Active() && a->Active() ? FieldIndex(a->FieldName()) : -1;
        if (f >= 0 && m_defs[f].type == FieldType::Currency) {
            // Adds the raw integers in 128 bits, so the currency total is exact and cannot wrap on
            // the way. Raw values 150, null and 250 give 400; a total outside the qint64 range
            // leaves the aggregate null.
            __int128 sum = 0;
            bool any = false;
            for (int r : m_view) {
                const FieldValue& v = m_rows[r][f];
                if (v.IsNull()) continue;
                sum += v.AsCurrency().Raw();
                any = true;
            }
            if (any && sum <= std::numeric_limits<qint64>::max() && sum >= std::numeric_limits<qint64>::min())
                value = FieldValue(Currency::FromRaw(qint64(sum)));
        } else if (f >= 0 && (m_defs[f].type == FieldType::Integer || m_defs[f].type == FieldType::Float)) {
            long double sum = 0;
            bool any = false;
            for (int r : m_view) {
                const FieldValue& v = m_rows[r][f];
                if (v.IsNull()) continue;
                sum += v.AsFloat();
                any = true;
            }
            if (any) value = FieldValue(double(sum));
        }
        a->m_value = value;
        // Called for each aggregate, also when its value did not change or became null on closing.
        // Those later in the list still hold their previous value at this moment.
        if (a->OnUpdate) a->OnUpdate(*a);
    }
}

// --- files ------------------------------------------------------------------------------------

void ClientDataSet::LoadFromBytes(const QByteArray& bytes) {
    DataPacket packet = DataPacket::Read(bytes);
    // The calculated fields follow the packet's fields, each row getting their (null) cells.
    for (const FieldDef& def : m_defs) {
        // Stored fields are left out because the packet brings its own. Packet fields A and B with
        // calculated C get indexes 0, 1 and 2.
        if (!def.calculated) continue;
        for (const FieldDef& f : packet.fields)
            if (f.name.compare(def.name, Qt::CaseInsensitive) == 0)
                throw DatabaseError(
                    Prefix() +
                    QStringLiteral("データパケットのフィールド '%1' は計算フィールドと同じ名前です")
                        .arg(f.name));
        packet.fields.push_back(def);
    }
    // Rows come with cells for the packet's fields only; without this, RunCalc would write past
    // their end.
    for (Row& row : packet.rows)
        row.resize(packet.fields.size());
    Activate(std::move(packet.fields), std::move(packet.rows));
}

void ClientDataSet::LoadFromFile(const QString& path) {
    QByteArray bytes;
    const QString reason = filebytes::TryRead(path, bytes, m_fileLimit);
    if (!reason.isEmpty())
        throw FileError(QStringLiteral("ファイル \"%1\" を読めません: %2").arg(path, reason));
    try {
        LoadFromBytes(bytes);
    } catch (const DatabaseError& e) {
        // Puts the path in front of the message. Other kinds of error pass through unchanged, and
        // so does m_fileName: loading does not set it.
        throw DatabaseError(QStringLiteral("\"%1\": %2").arg(path, e.Message()));
    }
}

QByteArray ClientDataSet::SaveToBytes() const {
    RequireActive();
    // Hands over the stored rows in stored order, so neither the filter nor the index affects what
    // is saved.
    return DataPacket::Write(m_defs, m_rows);
}

QByteArray ClientDataSet::SaveToBytesAsPosted() const {
    RequireActive();
    // Only an edited record is put in place; one being inserted is left out, as in SaveToBytes.
    // BeforePost and OnCalcFields do not run, and the edit stays pending.
    if (m_state != DataSetState::Edit || m_editRow < 0) return SaveToBytes();
    // The rows share their values with the dataset's: the copy costs no picture's bytes.
    std::vector<Row> rows = m_rows;
    rows[size_t(m_editRow)] = m_buffer;
    return DataPacket::Write(m_defs, rows);
}

void ClientDataSet::SaveToFile(const QString& path) const {
    // The packet is built before the write starts, so a closed dataset throws without the file
    // being touched.
    const QString reason = filebytes::TryWrite(path, SaveToBytes(), m_fileLimit);
    if (!reason.isEmpty())
        throw FileError(QStringLiteral("ファイル \"%1\" に書き込めません: %2").arg(path, reason));
}
