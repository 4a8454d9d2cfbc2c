#pragma once

#include <QString>

#include <functional>

class ClientDataSet;
class Component;
class DataSource;
class Field;

// The tie of one data-aware control to a DataSource. The link listens to the source (whose dataset
// may be exchanged) and to the source's dataset with listeners of its own, so that the source's
// OnDataChange stays the program's, and tells the control of every change: a move of the cursor,
// an edited or posted field, a filter, opening and closing. The source and its dataset may be
// destroyed before the link; the link then lets go of them without telling.
class DataLink {
public:
    explicit DataLink(std::function<void()> onChange);
    ~DataLink();
    DataLink(const DataLink&) = delete;
    DataLink& operator=(const DataLink&) = delete;

    DataSource* Source() const { return m_source.component ? m_sourcePtr : nullptr; }
    // Attaches to another source (null detaches) and tells of the change.
    void SetSource(DataSource* source);
    // The source's dataset while it is open; null otherwise.
    ClientDataSet* DataSet() const;
    // The named field of that dataset; null without one.
    Field* FindField(const QString& name) const;
    // The text of the field in the current record; empty without a record or the field.
    QString FieldText(const QString& name) const;
    // Writes a text typed by the user into the field of the current record and posts it through
    // the source. False, and nothing written, without a current record or a field that holds
    // typed text (a blob or calculated field). A text the field cannot take leaves the record as
    // it was and throws the field's ConvertError or RangeError.
    bool WriteText(const QString& name, const QString& text);

private:
    struct Token;
    // One listener on a component; its token tells the link when the component is destroyed.
    struct Listening {
        Component* component = nullptr;
        int id = 0;
        Token* token = nullptr;
    };
    void Listen(Listening& listening, Component& component);
    void Stop(Listening& listening);
    void Heard(Listening& listening);
    void Gone(Listening& listening);
    void FollowDataSet();

    std::function<void()> m_onChange;
    DataSource* m_sourcePtr = nullptr;
    Listening m_source;
    Listening m_dataSet;
};
