#pragma once

#include "platform/Component.h"
#include "platform/DataSetAggregate.h"
#include "platform/Field.h"
#include "platform/FileBytes.h"
#include "platform/FilterExpression.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

enum class DataSetState { Inactive, Browse, Edit, Insert, InternalCalc };

struct LocateOptions {
    bool caseInsensitive = false;
    // A String field matches when its text begins with the key.
    bool partialKey = false;
};

// An in-memory table kept in an XML datapacket file: field definitions, rows in their stored
// order, a cursor over the rows in view (those passing the filter, in the order of the index
// field), editing through a record buffer, internal calculated fields and SUM aggregates.
//
// Field names compare without regard to letter case. Field objects stay valid while the field
// list stays the same, loads of the same layout included. A missing field, an edit outside edit or
// insert state, an operation on a closed dataset and a damaged file throw DatabaseError (a file
// that cannot be opened or written throws FileError); conversions throw ConvertError or
// RangeError. A failed load or a rejected filter leaves the dataset as it was.
//
// Changes are not logged: LogChanges, MergeChangeLog and CancelUpdates are there for the
// program's calls and keep nothing. Closing discards the rows and never saves; saving writes the
// stored rows (a pending edit stays pending and is not written).
class ClientDataSet : public Component {
public:
    explicit ClientDataSet(QString name = {}, int tag = 0);
    ~ClientDataSet() override;
    QString ClassName() const override { return QStringLiteral("TClientDataSet"); }

    // --- definitions and activation ---------------------------------------------------------
    const std::vector<FieldDef>& FieldDefs() const { return m_defs; }
    // Only while closed.
    void ClearFieldDefs();
    void AddFieldDef(const QString& name, FieldType type, int size = 0);
    // An internal calculated field: kept across loads, filled by OnCalcFields, never saved.
    void AddCalculatedField(const QString& name, FieldType type, int size = 0);
    // Opens the dataset empty with the current definitions.
    void CreateDataSet();
    // Opens from FileName (a datapacket); DatabaseError when no file name is set.
    void Open();
    void Close();
    bool Active() const { return m_state != DataSetState::Inactive; }
    DataSetState State() const { return m_state; }
    QString FileName() const { return m_fileName; }
    void SetFileName(const QString& path) { m_fileName = path; }
    // The largest file of the dataset that LoadFromFile reads, and so the largest that SaveToFile
    // writes: a dataset is never written to a file that its next opening would refuse.
    qint64 FileLimit() const { return m_fileLimit; }
    void SetFileLimit(qint64 maxBytes) { m_fileLimit = maxBytes; }

    // --- fields -----------------------------------------------------------------------------
    int FieldCount() const { return int(m_fields.size()); }
    Field& Fields(int index);
    Field* FindField(const QString& name);
    Field& FieldByName(const QString& name);

    // --- cursor over the rows in view -------------------------------------------------------
    // Moving posts a modified record first and cancels an unmodified one.
    void First();
    void Last();
    void Next();
    void Prior();
    bool Bof() const { return m_bof; }
    bool Eof() const { return m_eof; }
    // 1-based position of the current record; -1 when there is none (empty, closed, inserting).
    int RecNo() const;
    // Moves to the record at that position; a position outside 1..RecordCount does nothing.
    void SetRecNo(int recNo);
    int RecordCount() const;
    bool IsEmpty() const { return RecordCount() == 0; }

    // Moves to the first record in view whose fields (names separated by ";") hold the values;
    // false, and no move, when none does or a value does not convert to its field's type.
    bool Locate(const QString& keyFields, const QVariantList& keyValues, LocateOptions options = {});
    bool Locate(const QString& keyField, const QVariant& keyValue, LocateOptions options = {});
    // The values of resultFields (";"-separated) of the first record in view matching exactly,
    // without moving the cursor; empty when no record matches.
    std::vector<FieldValue> Lookup(const QString& keyFields, const QVariantList& keyValues,
                                   const QString& resultFields);
    std::vector<FieldValue> Lookup(const QString& keyField, const QVariant& keyValue,
                                   const QString& resultFields);
    // The value of a field of the record at a position in view (1 .. RecordCount), without moving
    // the cursor, as data-aware lists read every record they show; the pending value for the record
    // in edit. Null outside the view or the fields, and while closed.
    FieldValue ViewValue(int recNo, int fieldIndex) const;

    // --- editing ----------------------------------------------------------------------------
    // Append adds the new record at the end of the stored rows, Insert before the current one.
    // Both return false, and change nothing, when BeforeInsert refuses.
    bool Append();
    bool Insert();
    // Edit on an empty dataset inserts instead.
    void Edit();
    void Post();
    void Cancel();
    void Delete();
    void EmptyDataSet();
    bool Modified() const { return m_modified; }
    // Posts a modified record, cancels an unmodified one.
    void CheckBrowseMode();
    void CancelUpdates() { Cancel(); }
    void MergeChangeLog() {}
    bool LogChanges() const { return m_logChanges; }
    void SetLogChanges(bool on) { m_logChanges = on; }

    // --- filter, index, aggregates ----------------------------------------------------------
    QString Filter() const { return m_filterText; }
    // Throws DatabaseError for a malformed text (or, while filtered, one naming a missing field)
    // and keeps the previous filter. A change of the filter in force goes to the first record.
    void SetFilter(const QString& text);
    bool Filtered() const { return m_filtered; }
    void SetFiltered(bool on);
    // One field name, or empty for the stored order. Rows with equal keys keep their stored order.
    QString IndexFieldNames() const { return m_indexName; }
    void SetIndexFieldNames(const QString& fieldName);
    DataSetAggregate& AddAggregate(const QString& name, const QString& expression);
    DataSetAggregate* FindAggregate(const QString& name);

    // --- files ------------------------------------------------------------------------------
    // Takes the fields of the packet (keeping the calculated fields) and its rows, then goes to
    // the first record.
    void LoadFromBytes(const QByteArray& bytes);
    void LoadFromFile(const QString& path);
    QByteArray SaveToBytes() const;
    // The packet as SaveToBytes gives it once the record in edit is posted.
    QByteArray SaveToBytesAsPosted() const;
    // Through a temporary file renamed into place: a failure, also a packet larger than
    // FileLimit(), leaves the previous file.
    void SaveToFile(const QString& path) const;

    // --- events -----------------------------------------------------------------------------
    // Returns false to refuse the new record (the masters refuse every insert).
    std::function<bool(ClientDataSet&)> BeforeInsert;
    // May throw to keep the record in edit.
    std::function<void(ClientDataSet&)> BeforePost;
    std::function<void(ClientDataSet&)> AfterPost;
    // After the cursor moved to another record (also on opening and after a delete).
    std::function<void(ClientDataSet&)> AfterScroll;
    // Runs in state InternalCalc for each row loaded and each record posted: reads the row's
    // fields and sets the calculated ones (writes to stored fields are not kept).
    std::function<void(ClientDataSet&)> OnCalcFields;

private:
    using Row = std::vector<FieldValue>;
    friend class Field;
    friend class DataSetAggregate;

    FieldValue ReadField(int index) const;
    void WriteField(int index, const FieldValue& value);

    QString Prefix() const;
    void RequireActive() const;
    void RequireInactive() const;
    int FieldIndex(const QString& name) const;
    int FieldByNameIndex(const QString& name) const;
    std::vector<int> FieldIndexes(const QString& names) const;
    void AddDef(FieldDef def);
    void BuildFields();
    void Activate(std::vector<FieldDef> defs, std::vector<Row> rows);
    int IndexFieldOf(const std::vector<FieldDef>& defs) const;
    void CheckAggregates(const std::vector<FieldDef>& defs) const;
    void RunCalc(Row& row);
    bool ViewBefore(int a, int b) const;
    void RebuildView(int keepStored, int fallbackPos);
    void RecomputeAggregates();
    bool BeginInsert(bool append);
    int FindRecord(const QString& keyFields, const QVariantList& keyValues, LocateOptions options) const;
    void Scrolled();

    std::vector<FieldDef> m_defs;
    std::vector<std::unique_ptr<Field>> m_fields;
    std::vector<Row> m_rows; // stored order
    std::vector<int> m_view; // stored rows in view, in index order
    int m_pos = 0;           // current record: m_view[m_pos]
    bool m_bof = true;
    bool m_eof = true;
    DataSetState m_state = DataSetState::Inactive;
    Row m_buffer;            // the record being edited or inserted
    int m_editRow = -1;      // stored row being edited
    int m_insertBefore = -1; // stored row an inserted record goes before; -1 appends
    bool m_modified = false;
    Row* m_calcRow = nullptr; // the row OnCalcFields works on
    QString m_fileName;
    qint64 m_fileLimit = filebytes::kDefaultReadLimit;
    bool m_logChanges = true;
    QString m_filterText;
    FilterExpression m_filter; // bound while the dataset is open and filtered
    bool m_filtered = false;
    QString m_indexName;
    int m_indexField = -1;
    std::vector<std::unique_ptr<DataSetAggregate>> m_aggregates;
};
