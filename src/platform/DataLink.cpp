/*
 * Holds one listener on a source and one on its dataset, and reads and writes fields for the
 * control. A notice from either reaches Heard, which first follows an exchanged dataset and then
 * calls the control. Each listener shares a token with the link, so either side can go first.
 */
#include "platform/DataLink.h"

#include "platform/ClientDataSet.h"
#include "platform/DataSource.h"

#include <memory>

// Lives inside the listener that the link gives a component: the component destroys it with its
// listeners, and so tells a link that is still there that the component is gone.
struct DataLink::Token {
    DataLink* link = nullptr;
    Listening* listening = nullptr;
    ~Token() {
        if (link) link->Gone(*listening);
    }
};

DataLink::DataLink(std::function<void()> onChange) : m_onChange(std::move(onChange)) {}

DataLink::~DataLink() {
    Stop(m_dataSet);
    Stop(m_source);
}

void DataLink::Listen(Listening& listening, Component& component) {
    auto token = std::make_shared<Token>();
    token->link = this;
    token->listening = &listening;
    listening.component = &component;
    listening.token = token.get();
    // The listener keeps the token alive, so the component's destruction of its listeners runs
    // ~Token.
    listening.id = component.AddListener([token] {
        if (token->link) token->link->Heard(*token->listening);
    });
}

void DataLink::Stop(Listening& listening) {
    if (!listening.component) return;
    // Cut before the listener is removed: freeing it destroys the token, whose destructor would
    // otherwise call Gone.
    listening.token->link = nullptr;
    listening.component->RemoveListener(listening.id);
    listening = {};
}

void DataLink::Gone(Listening& listening) {
    listening = {};
    if (&listening == &m_source) {
        m_sourcePtr = nullptr;
        // The dataset may outlive its source, so its listener has to be taken off here.
        Stop(m_dataSet);
    }
}

void DataLink::Heard(Listening& listening) {
    // The source tells of itself when it takes another dataset.
    if (&listening == &m_source) FollowDataSet();
    if (m_onChange) m_onChange();
}

void DataLink::FollowDataSet() {
    ClientDataSet* dataSet = m_source.component ? m_sourcePtr->DataSet() : nullptr;
    // Heard comes here at each notice of the source; an unchanged dataset keeps its listener.
    if (dataSet == static_cast<ClientDataSet*>(m_dataSet.component)) return;
    Stop(m_dataSet);
    if (dataSet) Listen(m_dataSet, *dataSet);
}

void DataLink::SetSource(DataSource* source) {
    if (source == Source()) return;
    Stop(m_source);
    m_sourcePtr = source;
    if (source) Listen(m_source, *source);
    FollowDataSet();
    if (m_onChange) m_onChange();
}

ClientDataSet* DataLink::DataSet() const {
    auto* dataSet = static_cast<ClientDataSet*>(m_dataSet.component);
    return dataSet && dataSet->Active() ? dataSet : nullptr;
}

Field* DataLink::FindField(const QString& name) const {
    ClientDataSet* dataSet = DataSet();
    return dataSet && !name.isEmpty() ? dataSet->FindField(name) : nullptr;
}

QString DataLink::FieldText(const QString& name) const {
    Field* field = FindField(name);
    if (!field || field->IsBlob() || DataSet()->RecNo() < 1) return {};
    return field->AsString();
}

bool DataLink::WriteText(const QString& name, const QString& text) {
    ClientDataSet* dataSet = DataSet();
    Field* field = FindField(name);
    if (!field || field->IsBlob() || field->Calculated()) return false;
    // Remembers who began the edit: if the text fails, only an edit begun here is cancelled, and
    // one already under way keeps its other changes.
    const bool wasEditing = dataSet->State() == DataSetState::Edit;
    if (!wasEditing) {
        if (dataSet->State() != DataSetState::Browse || dataSet->RecNo() < 1) return false;
        dataSet->Edit();
    }
    try {
        field->SetAsString(text);
    } catch (...) {
        if (!wasEditing) dataSet->Cancel();
        throw;
    }
    m_sourcePtr->PostRecord();
    return true;
}
