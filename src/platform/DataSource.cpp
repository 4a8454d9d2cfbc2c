/*
 * Passes a dataset's change notices on to OnDataChange and a control's post on to the dataset,
 * holding at most one listener registration at a time.
 */
#include "platform/DataSource.h"

#include "platform/ClientDataSet.h"

DataSource::DataSource(QString name, int tag) : Component(std::move(name), tag) {}

DataSource::~DataSource() {
    SetDataSet(nullptr);
}

void DataSource::SetDataSet(ClientDataSet* dataSet) {
    if (dataSet == m_dataSet) return;
    // The old dataset needs the id it gave out, so removal comes before m_listener is overwritten.
    if (m_dataSet) m_dataSet->RemoveListener(m_listener);
    m_dataSet = dataSet;
    m_listener = 0;
    if (m_dataSet)
        m_listener = m_dataSet->AddListener([this] {
            if (OnDataChange) OnDataChange(*this, nullptr);
        });
    Changed();
}

void DataSource::PostRecord() {
    if (!m_dataSet) return;
    const DataSetState state = m_dataSet->State();
    if (state != DataSetState::Edit && state != DataSetState::Insert) return;
    if (OnUpdateData) OnUpdateData(*this);
    m_dataSet->Post();
}
