#pragma once

#include <QString>

#include <functional>
#include <vector>

// The row filter of a string grid: a condition per column, such as ">=3210 & <=3216" on the line
// key column of a breakdown grid. A row passes when it meets the condition of every entry.
//
// A condition is made of terms joined by "&" (and) and "|" (or); "&" binds closer than "|". A term
// is an operator (=, <>, <, >, <=, >=) and an operand, or a plain operand, which means "=". When
// the operand and the cell both read as plain numbers ("1,200" included) they are compared as
// numbers; a numeric term fails on an empty cell, whatever its operator. Otherwise the texts are
// compared without regard to letter case, and "=" and "<>" take "*" (any run of characters) and
// "?" (one character) as wildcards. Blanks around terms and operands do not count. An empty
// condition lets every row pass.
class GridFilter {
public:
    struct Entry {
        int column = 0;
        QString condition;
    };

    const std::vector<Entry>& Entries() const { return m_entries; }
    bool Empty() const { return m_entries.empty(); }
    // "" when the column has no entry.
    QString Condition(int column) const;
    // Sets the condition of the column's entry, adding the entry when the column has none.
    void SetCondition(int column, const QString& condition);
    void RemoveCondition(int column);
    void Clear();

    // Whether a row passes every entry; cellText gives the text of the row in a column.
    bool Accepts(const std::function<QString(int column)>& cellText) const;

    // One condition against one cell text.
    static bool Matches(const QString& condition, const QString& text);

    bool operator==(const GridFilter& other) const;

private:
    enum class Op { Eq, Ne, Lt, Gt, Le, Ge };
    struct Term {
        Op op = Op::Eq;
        QString operand;      // trimmed, case-folded
        bool numeric = false; // the operand reads as a plain number
        long double number = 0;
    };
    using Group = std::vector<Term>; // terms joined by "&"
    struct Compiled {
        int column = 0;
        std::vector<Group> groups; // groups joined by "|"; empty: every row passes
    };

    static Compiled Compile(int column, const QString& condition);
    static bool TermMatches(const Term& term, const QString& text);
    static bool GroupsMatch(const std::vector<Group>& groups, const QString& text);

    std::vector<Entry> m_entries;
    std::vector<Compiled> m_compiled; // parallel to m_entries
};
