/*
 * Keeps one condition per grid column and tests rows against them. Setting a condition stores its
 * text and at once compiles it into groups of terms, so Accepts works on the compiled form and
 * parses no condition again for each row. The two vectors share their indexes, and every change
 * has to touch both. The static Matches sends a single condition through the same compile and test
 * steps without storing it.
 */
#include "platform/GridFilter.h"

#include "platform/ByteText.h"
#include "platform/GridNumber.h"

#include <QStringList>

#include <algorithm>

namespace {

// Text of a cell as a plain number, thousands separators allowed.
bool CellNumber(const QString& trimmed, long double& value) {
    // Commas are dropped wherever they stand, so "1,200" is parsed as "1200".
    QString t = trimmed;
    t.remove(QLatin1Char(','));
    return gridnumber::ParseDecimal(t, value);
}

// "*" matches any run of characters, "?" one character; both texts already case-folded.
bool WildcardMatch(const QString& pattern, const QString& text) {
    // starP is the last "*" met and starT the text position its run currently reaches; on a
    // mismatch the run grows by one character and matching resumes after the star. With "a*c" on
    // "abcc", the star first takes nothing, then "b", then "bc", and the last "c" fits.
    int p = 0, t = 0, starP = -1, starT = 0;
    while (t < text.size()) {
        if (p < pattern.size() && (pattern[p] == QLatin1Char('?') || pattern[p] == text[t])) {
            ++p, ++t;
        } else if (p < pattern.size() && pattern[p] == QLatin1Char('*')) {
            starP = p++;
            starT = t;
        } else if (starP >= 0) {
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    // Stars left over match an empty run, so "ab*" accepts "ab".
    while (p < pattern.size() && pattern[p] == QLatin1Char('*'))
        ++p;
    return p == pattern.size();
}

} // namespace

QString GridFilter::Condition(int column) const {
    // An entry with an empty condition gives the same result as no entry.
    for (const Entry& e : m_entries)
        if (e.column == column) return e.condition;
    return {};
}

void GridFilter::SetCondition(int column, const QString& condition) {
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].column != column) continue;
        m_entries[i].condition = condition;
        // Recompiled at the same index to keep the vectors parallel; reusing the entry also keeps
        // each column to one entry.
        m_compiled[i] = Compile(column, condition);
        return;
    }
    m_entries.push_back({column, condition});
    m_compiled.push_back(Compile(column, condition));
}

void GridFilter::RemoveCondition(int column) {
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].column != column) continue;
        m_entries.erase(m_entries.begin() + i);
        m_compiled.erase(m_compiled.begin() + i);
        return;
    }
}

void GridFilter::Clear() {
    m_entries.clear();
    m_compiled.clear();
}

bool GridFilter::operator==(const GridFilter& other) const {
    if (m_entries.size() != other.m_entries.size()) return false;
    // Compares the condition texts as written and in entry order; the compiled form follows from
    // them and needs no test.
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].column != other.m_entries[i].column ||
            m_entries[i].condition != other.m_entries[i].condition)
            return false;
    return true;
}

// Splitting on "|" first and "&" second gives "&" the closer binding: ">=3210 & <=3216 | 4000"
// becomes one group of two terms and one group of a single "=" term. The split comes before
// anything else, so an operand cannot contain either character.
GridFilter::Compiled GridFilter::Compile(int column, const QString& condition) {
    Compiled c;
    c.column = column;
    for (const QString& groupText : condition.split(QLatin1Char('|'))) {
        Group group;
        for (const QString& termText : groupText.split(QLatin1Char('&'))) {
            QString t = TrimText(termText);
            if (t.isEmpty()) continue;
            Term term;
            // Two-character operators come first, since "<=5" would otherwise be read as "<" with
            // the operand "=5".
            static const struct {
                const char* text;
                Op op;
            } ops[] = {{"<=", Op::Le}, {">=", Op::Ge}, {"<>", Op::Ne},
                       {"<", Op::Lt},  {">", Op::Gt},  {"=", Op::Eq}};
            for (const auto& o : ops) {
                if (!t.startsWith(QLatin1String(o.text))) continue;
                term.op = o.op;
                t = TrimText(t.mid(int(qstrlen(o.text))));
                break;
            }
            term.numeric = CellNumber(t, term.number);
            // Kept for numeric terms too, because a cell that is no number is compared as text.
            term.operand = t.toCaseFolded();
            group.push_back(std::move(term));
        }
        // Blank terms and groups without terms are dropped, so "a |" means the same as "a". A
        // group kept empty would pass every row.
        if (!group.empty()) c.groups.push_back(std::move(group));
    }
    return c;
}

bool GridFilter::TermMatches(const Term& term, const QString& text) {
    const QString t = TrimText(text);
    long double value = 0;
    if (term.numeric) {
        // Even "<>5" fails on an empty cell, so this test must come before the comparison as text.
        if (t.isEmpty()) return false;
        // A cell that is not a number falls through to the text comparison: "abc" meets ">=100"
        // because "a" sorts after "1".
        if (CellNumber(t, value)) {
            switch (term.op) {
            case Op::Eq:
                return value == term.number;
            case Op::Ne:
                return value != term.number;
            case Op::Lt:
                return value < term.number;
            case Op::Gt:
                return value > term.number;
            case Op::Le:
                return value <= term.number;
            case Op::Ge:
                return value >= term.number;
            }
        }
    }
    const QString folded = t.toCaseFolded();
    // Used by the four ordering operators, for which "*" and "?" are ordinary characters.
    const int cmp = folded.compare(term.operand);
    switch (term.op) {
    case Op::Eq:
        return WildcardMatch(term.operand, folded);
    case Op::Ne:
        return !WildcardMatch(term.operand, folded);
    case Op::Lt:
        return cmp < 0;
    case Op::Gt:
        return cmp > 0;
    case Op::Le:
        return cmp <= 0;
    case Op::Ge:
        return cmp >= 0;
    }
    return false;
}

bool GridFilter::GroupsMatch(const std::vector<Group>& groups, const QString& text) {
    // Needed because any_of over no groups is false, while an empty condition has to pass.
    if (groups.empty()) return true;
    return std::any_of(groups.begin(), groups.end(), [&](const Group& g) {
        return std::all_of(g.begin(), g.end(), [&](const Term& term) { return TermMatches(term, text); });
    });
}

bool GridFilter::Accepts(const std::function<QString(int column)>& cellText) const {
    // Stops at the first column that fails, so cellText may not be called for the later ones. With
    // no entries the row passes.
    for (const Compiled& c : m_compiled)
        if (!GroupsMatch(c.groups, cellText(c.column))) return false;
    return true;
}

bool GridFilter::Matches(const QString& condition, const QString& text) {
    // The column 0 is a filler; GroupsMatch sees only the groups.
    return GroupsMatch(Compile(0, condition).groups, text);
}
