#pragma once

#include "platform/Component.h"

#include <QString>

#include <functional>

class ClientDataSet;
class Field;

// The link between a dataset and the data-aware controls that show it. A control posts the record
// it edited through its source: the source's OnUpdateData runs first (the record still in edit),
// then the dataset posts. OnDataChange runs whenever the dataset tells of a change: a move of the
// cursor, an edited field, opening and closing.
class DataSource : public Component {
public:
    explicit DataSource(QString name = {}, int tag = 0);
    ~DataSource() override;
    QString ClassName() const override { return QStringLiteral("TDataSource"); }

    ClientDataSet* DataSet() const { return m_dataSet; }
    // The dataset must outlive the link (or be unlinked first).
    void SetDataSet(ClientDataSet* dataSet);

    // What a data-aware control does when it posts: OnUpdateData, then Post. Nothing while the
    // dataset is not in edit or insert state.
    void PostRecord();

    std::function<void(DataSource& sender)> OnUpdateData;
    // The field is nullptr: the stand-in dataset tells of changes as a whole.
    std::function<void(DataSource& sender, Field* field)> OnDataChange;

private:
    ClientDataSet* m_dataSet = nullptr;
    int m_listener = 0;
};
