/*
 * Parses a SUM expression once, at construction, into the name of the field to add up; switching
 * the aggregate on or off has the owning dataset recompute straight away.
 */
#include "platform/DataSetAggregate.h"

#include "platform/ClientDataSet.h"
#include "platform/Errors.h"

#include <QRegularExpression>

DataSetAggregate::DataSetAggregate(ClientDataSet* owner, QString name, QString expression)
    : m_owner(owner), m_name(std::move(name)), m_expression(std::move(expression)) {
    static const QRegularExpression sum(
        QStringLiteral("^\\s*SUM\\s*\\(\\s*(?:\\[([^\\]]+)\\]|(\\w+))\\s*\\)\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = sum.match(m_expression);
    if (!m.hasMatch())
        throw DatabaseError(
            QStringLiteral("集計式 '%1' は使えません (SUM(フィールド) のみ)").arg(m_expression));
    // Group 1 holds a bracketed name, which may contain spaces: "SUM([ a b ])" gives "a b".
    m_field = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1).trimmed();
}

void DataSetAggregate::SetActive(bool active) {
    if (m_active == active) return;
    m_active = active;
    m_owner->RecomputeAggregates();
}
