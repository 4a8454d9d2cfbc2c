#pragma once

#include "platform/FieldValue.h"

#include <QString>

#include <functional>

class ClientDataSet;

// A maintained aggregate of a dataset, "SUM(field)" over the rows in view (the filter applies).
// The dataset recomputes it after every load, post, delete and change of filter, then runs
// OnUpdate. The value is null while there is no non-null value to add, while the aggregate is
// inactive, and when a Currency sum leaves the Currency range. A Currency field sums exactly to
// Currency; Integer and Float fields sum to a Float.
class DataSetAggregate {
public:
    const QString& Name() const { return m_name; }
    const QString& Expression() const { return m_expression; }
    const QString& FieldName() const { return m_field; }
    bool Active() const { return m_active; }
    void SetActive(bool active);

    const FieldValue& Value() const { return m_value; }
    bool IsNull() const { return m_value.IsNull(); }
    QString AsString() const { return m_value.AsString(); }

    std::function<void(DataSetAggregate&)> OnUpdate;

private:
    friend class ClientDataSet;
    // Throws DatabaseError unless the expression is SUM(field) or SUM([field]).
    DataSetAggregate(ClientDataSet* owner, QString name, QString expression);

    ClientDataSet* m_owner;
    QString m_name;
    QString m_expression;
    QString m_field;
    bool m_active = true;
    FieldValue m_value;
};
