#pragma once

#include "platform/DataLink.h"
#include "platform/Memo.h"

#include <QString>

class DataSource;

// A memo showing a text field of the current record of its source's dataset: its lines follow
// the field on every move of the cursor and every change of the record, and are empty without a
// record or the field. The user's edit goes into the field and is posted through the source.
class DBMemo : public Memo {
public:
    explicit DBMemo(QString name = {}, int tag = 0);
    QString ClassName() const override;

    DataSource* Source() const { return m_link.Source(); }
    void SetSource(DataSource* source) { m_link.SetSource(source); }
    const QString& DataField() const { return m_dataField; }
    void SetDataField(const QString& name);
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly);

    // The user leaves the text in the memo: a line break of any kind is kept as CR LF, the text is
    // written into the field of the current record and posted (see DataLink::WriteText). A
    // read-only, disabled or hidden memo takes no typing.
    void UserEditText(const QString& text);

private:
    void Refresh();

    DataLink m_link;
    QString m_dataField;
    bool m_readOnly = false;
};
