#pragma once

#include "platform/Field.h"

#include <QString>

#include <vector>

// A dataset filter text: comparisons (= <> < > <= >=) of fields, numbers and quoted texts,
// joined by "and", "or" and "not" (keywords in any letter case) with parentheses. A field is
// named plainly (code) or in brackets ([Code], which may hold blanks), in any letter case.
// A text compared with a numeric field is read as a number; a comparison with a null field is
// false.
//
//   ((([Code]>=36111) and ([Code]<=36128) and ([cd]>1)) OR ([Code]='36101'))
class FilterExpression {
public:
    // An empty (or blank) text: every row passes.
    FilterExpression() = default;
    // Throws DatabaseError for a text that is not an expression.
    static FilterExpression Parse(const QString& text);

    // Resolves the field names against a dataset's fields; throws DatabaseError for a name that
    // is not there, a blob field, or a text that does not read as the number its field needs.
    void Bind(const std::vector<FieldDef>& fields);
    bool IsEmpty() const { return m_nodes.empty(); }
    // A bound expression on one row (values in field order).
    bool Matches(const std::vector<FieldValue>& row) const;

private:
    struct Operand {
        enum class Kind { Field, Number, Text } kind = Kind::Number;
        QString text; // the field name or the literal as written
        int field = -1;
        FieldValue value; // the literal, read for what it is compared with
    };
    struct Node {
        enum class Kind { And, Or, Not, Compare } kind = Kind::Compare;
        enum class Op { Eq, Ne, Lt, Gt, Le, Ge } op = Op::Eq;
        int left = -1, right = -1; // child nodes
        Operand a, b;
    };
    friend class FilterParser;

    bool Eval(int node, const std::vector<FieldValue>& row) const;
    const FieldValue& ValueOf(const Operand& operand, const std::vector<FieldValue>& row) const;

    std::vector<Node> m_nodes; // the root is the last node
};
