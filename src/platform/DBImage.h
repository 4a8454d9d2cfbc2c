#pragma once

#include "platform/DataLink.h"
#include "platform/Image.h"

#include <QByteArray>
#include <QString>

class DataSource;

// A picture showing a blob field of the current record of its source's dataset, following it on
// every move of the cursor and every change of the record. A record whose field is empty or holds
// no picture shows none, as does a missing record or field.
class DBImage : public Image {
public:
    explicit DBImage(QString name = {}, int tag = 0);
    QString ClassName() const override;

    DataSource* Source() const { return m_link.Source(); }
    void SetSource(DataSource* source) { m_link.SetSource(source); }
    const QString& DataField() const { return m_dataField; }
    void SetDataField(const QString& name);

private:
    void Refresh();

    DataLink m_link;
    QString m_dataField;
    // The field's bytes last shown: a change elsewhere in the record does not decode them again.
    QByteArray m_shownBytes;
};
