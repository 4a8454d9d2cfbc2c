#pragma once

#include "platform/DataLink.h"
#include "platform/Edit.h"

#include <QString>

class DataSource;

// An edit showing a field of the current record of its source's dataset: its text follows the
// field on every move of the cursor and every change of the record (running OnChange, as any new
// text does), and is empty without a record or the field. The user's edit goes into the field
// and is posted through the source.
class DBEdit : public Edit {
public:
    explicit DBEdit(QString name = {}, int tag = 0);
    QString ClassName() const override;

    DataSource* Source() const { return m_link.Source(); }
    void SetSource(DataSource* source) { m_link.SetSource(source); }
    const QString& DataField() const { return m_dataField; }
    void SetDataField(const QString& name);

    // The user leaves the text in the edit: cut to MaxLength as any edit does, written into the
    // field of the current record and posted (see DataLink::WriteText); the edit then shows the
    // field as it was stored. A read-only, disabled or hidden edit takes no typing.
    void UserEditText(const QString& text) override;

private:
    void Refresh();

    DataLink m_link;
    QString m_dataField;
};
