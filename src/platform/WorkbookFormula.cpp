/*
 * Computes spreadsheet formulas and checks them against the results cached in a workbook's cells.
 * Evaluator reads a formula's text once from left to right and calculates as it parses, without
 * building a tree. References to other formula cells take their cached results, so nothing is
 * recalculated in a chain and the order of cells does not matter. Trouble takes two forms: an
 * error value, which travels through the calculation like a spreadsheet error, and a failed parse,
 * which yields no value at all. SettleFormulas runs this over a whole workbook, sharing one lookup
 * cache, and replaces formulas that do not reproduce their cached result by that result.
 */
#include "platform/WorkbookFormula.h"

#include "platform/Workbook.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace workbookformula {
namespace {

using Kind = Value::Kind;

Value Num(double v) {
    Value x;
    x.kind = Kind::Number;
    x.number = v;
    return x;
}
Value Txt(const QString& t) {
    Value x;
    x.kind = Kind::Text;
    x.text = t;
    return x;
}
// An error as a value: operators pass it on and ISERROR can catch it, whereas Evaluator::Fail
// gives up the whole formula.
Value Err() {
    Value x;
    x.kind = Kind::Error;
    return x;
}

// A spreadsheet rounds the last bits of a product away before it rounds to digits: 15 significant
// digits, as it shows them.
double Approx(double v) {
    if (v == 0 || !std::isfinite(v)) return v;
    return QString::number(v, 'g', 15).toDouble();
}

enum class Rounding { Half, Down, Up };

// Works on the magnitude and puts the sign back, so Half rounds -2.5 to -3, Down goes towards zero
// and Up away from it. Negative digits round before the decimal point: 1250 with -2 becomes 12.5,
// then 13, then 1300.
double RoundTo(double x, double digits, Rounding mode) {
    const int n = int(std::trunc(digits));
    if (n > 15 || n < -15) return x;
    // The power is kept at 1 or above and divided by where needed, because a power such as 0.01
    // has no exact double.
    const double scale = std::pow(10.0, std::abs(n));
    const bool negative = x < 0;
    double v = std::fabs(x);
    // Without Approx, 1.005 to 2 digits would go wrong: the product is 100.49999999999999, which
    // Half would take down to 100. Cut to 15 digits it is 100.5 and rounds to 101, giving 1.01.
    v = Approx(n >= 0 ? v * scale : v / scale);
    switch (mode) {
    case Rounding::Half:
        v = std::floor(v + 0.5);
        break;
    case Rounding::Down:
        v = std::floor(v);
        break;
    case Rounding::Up:
        v = std::ceil(v);
        break;
    }
    v = n >= 0 ? v / scale : v * scale;
    return negative ? -v : v;
}

// A range of cells of one sheet, rows and columns from 0.
struct Range {
    // Both corners belong to the range. Reference puts them in order, so loops can run from r1 to
    // r2 and from c1 to c2.
    int sheet = 0, r1 = 0, c1 = 0, r2 = 0, c2 = 0;
};

// An operand: a value, or a reference that a function may take whole.
struct Operand {
    Operand() = default;
    // Deliberately implicit, so that the parser can return a Value in braces as an Operand. The
    // value counts only while isRange is false.
    Operand(Value v) : value(std::move(v)) {}
    Value value;
    bool isRange = false;
    Range range;
};

// Whether the pattern from p on covers the text from t to its end, without regard to case. "*"
// stands for any run, "?" for one character, and "~" makes the next character literal, so "~*"
// matches a real star; a "~" at the very end stands for itself.
bool Matches(const QString& pattern, qsizetype p, const QString& text, qsizetype t) {
    while (p < pattern.size()) {
        const QChar c = pattern[p];
        if (c == u'*') {
            // Tries each possible length of the run, the empty one and the whole rest included.
            // For "A*C" against "abc" the rest "C" fails at "b" and matches at "c".
            for (qsizetype k = t; k <= text.size(); ++k)
                if (Matches(pattern, p + 1, text, k)) return true;
            return false;
        }
        if (t >= text.size()) return false;
        if (c == u'~' && p + 1 < pattern.size()) {
            if (pattern[p + 1].toCaseFolded() != text[t].toCaseFolded()) return false;
            p += 2;
        } else {
            if (c != u'?' && c.toCaseFolded() != text[t].toCaseFolded()) return false;
            ++p;
        }
        ++t;
    }
    return t == text.size();
}

// The first row of each key of a lookup range, made once for all the formulas of a workbook that
// look up in it (a breakdown looks up every line's code in the whole master).
struct LookupIndex {
    // Numbers and texts are kept apart, so the text "12" does not find the number 12. The values
    // are rows of the sheet, not offsets into the range.
    std::unordered_map<double, int> numbers;
    QHash<QString, int> texts;
};
using LookupCache = std::map<std::tuple<int, int, int, int>, LookupIndex>;

// Serves for one Run of one formula. Each grammar level calls the next tighter one for its
// operands: Comparison, Concat, Additive, Multiplicative, Power, Unary, Primary. In 1+2*3,
// Additive takes 1, and after the "+" Multiplicative returns 6, which makes 7. The workbook and
// the cache are held by reference and must outlive the object.
class Evaluator {
public:
    Evaluator(const Workbook& book, int sheet, const QString& formula, LookupCache& cache)
        : m_book(book), m_sheet(sheet), m_s(formula), m_cache(cache) {
        if (m_s.startsWith(QLatin1Char('='))) m_i = 1;
    }

    std::optional<Value> Run() {
        const Operand o = Comparison();
        SkipBlanks();
        // Text left over after a complete expression, as in "1 2", also counts as a failure.
        if (m_failed || m_i != m_s.size()) return std::nullopt;
        // A formula that comes to an empty cell shows 0.
        const Value v = Deref(o);
        return v.kind == Kind::Empty ? Num(0) : v;
    }

private:
    // The parse goes wrong or meets what it does not know: no value at all.
    Operand Fail() {
        // Parsing carries on with an empty operand after this; the flag is never reset, so Run
        // discards whatever comes out.
        m_failed = true;
        return {};
    }

    void SkipBlanks() {
        while (m_i < m_s.size() && m_s[m_i] == u' ')
            ++m_i;
    }
    bool Eat(QStringView token) {
        // Blanks are passed over even when the token then does not match.
        SkipBlanks();
        if (QStringView(m_s).mid(m_i).startsWith(token)) {
            m_i += token.size();
            return true;
        }
        return false;
    }

    Value CellValue(int sheet, int row, int col) const {
        // Only a bad sheet index is an error; a position beyond the used range reads as an empty
        // cell.
        if (sheet < 0 || sheet >= int(m_book.Sheets().size())) return Err();
        const WorkbookCell& c = m_book.Sheets()[size_t(sheet)].Cell(row, col);
        switch (c.kind) {
        case WorkbookCell::Kind::Empty:
            return {};
        case WorkbookCell::Kind::Text:
            return Txt(c.text);
        case WorkbookCell::Kind::Number:
            return Num(c.number);
        case WorkbookCell::Kind::Formula:
            // The cached result is taken without evaluating, so even formulas that refer to each
            // other in a circle cannot recurse here.
            return c.cachedIsText ? Txt(c.cachedText) : Num(c.number);
        }
        return {};
    }

    // A single cell's value; a range stands for its first cell.
    Value Deref(const Operand& o) const {
        if (!o.isRange) return o.value;
        // Only a one-cell range has a value of its own; a larger one used as a single value is an
        // error.
        if (o.range.r1 != o.range.r2 || o.range.c1 != o.range.c2) return Err();
        return CellValue(o.range.sheet, o.range.r1, o.range.c1);
    }

    static bool ToNumber(const Value& v, double& out) {
        switch (v.kind) {
        case Kind::Empty:
            out = 0;
            return true;
        case Kind::Number:
            out = v.number;
            return true;
        case Kind::Text: {
            bool ok = false;
            // " 12 " counts as 12, while "abc", "1,234" and the empty text are no numbers. An
            // empty cell, by contrast, is 0.
            out = v.text.trimmed().toDouble(&ok);
            return ok;
        }
        case Kind::Error:
            return false;
        }
        return false;
    }

    static QString ToText(const Value& v) {
        // Expects callers to have sorted out errors; an empty cell becomes the empty text.
        if (v.kind == Kind::Number) return WorkbookReadSheet::NumberText(v.number);
        return v.text;
    }

    Operand Comparison() {
        Operand left = Concat();
        for (;;) {
            int op = 0;
            // The two-character signs come first: testing "<" before "<=" would leave the "="
            // behind as the start of the right operand.
            if (Eat(u"<>"))
                op = 1;
            else if (Eat(u"<="))
                op = 2;
            else if (Eat(u">="))
                op = 3;
            else if (Eat(u"="))
                op = 4;
            else if (Eat(u"<"))
                op = 5;
            else if (Eat(u">"))
                op = 6;
            else
                return left;
            // The right side is parsed before errors are looked at, because m_i has to move past
            // it in any case.
            const Value a = Deref(left), b = Deref(Concat());
            if (a.kind == Kind::Error || b.kind == Kind::Error) {
                left = {Err()};
                continue;
            }
            const int c = Compare(a, b);
            const bool r = op == 1   ? c != 0
                           : op == 2 ? c <= 0
                           : op == 3 ? c >= 0
                           : op == 4 ? c == 0
                           : op == 5 ? c < 0
                                     : c > 0;
            // There is no kind for truth values: a comparison gives 1 or 0. A chain runs from the
            // left, so 3>2>1 becomes 1>1 and gives 0.
            left = {Num(r ? 1 : 0)};
        }
    }

    // Numbers before texts, texts without regard to case; an empty cell is 0 or "".
    static int Compare(const Value& a, const Value& b) {
        // An empty cell takes the kind of the other side, so it equals both 0 and "". Two empty
        // cells compare as the number 0.
        const bool aText = a.kind == Kind::Text || (a.kind == Kind::Empty && b.kind == Kind::Text);
        const bool bText = b.kind == Kind::Text || (b.kind == Kind::Empty && a.kind == Kind::Text);
        if (aText != bText) return aText ? 1 : -1;
        if (aText)
            return a.text.compare(b.text, Qt::CaseInsensitive) < 0   ? -1
                   : a.text.compare(b.text, Qt::CaseInsensitive) > 0 ? 1
                                                                     : 0;
        const double x = a.kind == Kind::Number ? a.number : 0, y = b.kind == Kind::Number ? b.number : 0;
        return x < y ? -1 : x > y ? 1 : 0;
    }

    Operand Concat() {
        Operand left = Additive();
        while (Eat(u"&")) {
            const Value a = Deref(left), b = Deref(Additive());
            // Numbers are joined in the form NumberText gives them, so 1.50&"x" is "1.5x".
            left = {a.kind == Kind::Error || b.kind == Kind::Error ? Err() : Txt(ToText(a) + ToText(b))};
        }
        return left;
    }

    Operand Arithmetic(const Operand& l, const Operand& r, QChar op) {
        double a = 0, b = 0;
        // One test covers both an operand that is already an error and a text that reads as no
        // number.
        if (!ToNumber(Deref(l), a) || !ToNumber(Deref(r), b)) return {Err()};
        if (op == u'+') return {Num(a + b)};
        if (op == u'-') return {Num(a - b)};
        if (op == u'*') return {Num(a * b)};
        if (op == u'^') return {Num(std::pow(a, b))};
        // What remains is division; a zero divisor becomes an error value, not an infinity.
        return {b == 0 ? Err() : Num(a / b)};
    }

    // Looping rather than recursing on the right groups from the left: 10-4-3 is 3, not 9.
    Operand Additive() {
        Operand left = Multiplicative();
        for (;;) {
            if (Eat(u"+"))
                left = Arithmetic(left, Multiplicative(), u'+');
            else if (Eat(u"-"))
                left = Arithmetic(left, Multiplicative(), u'-');
            else
                return left;
        }
    }

    Operand Multiplicative() {
        Operand left = Power();
        for (;;) {
            if (Eat(u"*"))
                left = Arithmetic(left, Power(), u'*');
            else if (Eat(u"/"))
                left = Arithmetic(left, Power(), u'/');
            else
                return left;
        }
    }

    // Also groups from the left, so 2^3^2 is 64. Operands come from Unary, which makes a sign bind
    // tighter than the power: -2^2 is 4, and 2^-1 can be read.
    Operand Power() {
        Operand left = Unary();
        while (Eat(u"^"))
            left = Arithmetic(left, Unary(), u'^');
        return left;
    }

    Operand Unary() {
        // Taking the operand from 0 forces a number: --"5" turns the text into 5. A leading "+"
        // leaves its operand as it is, even a text.
        if (Eat(u"-")) return Arithmetic({Num(0)}, Unary(), u'-');
        if (Eat(u"+")) return Unary();
        return Primary();
    }

    // Letters count as base 26 without a zero: A is 0, Z is 25, and AA is 1 * 26 + 1 - 1 = 26.
    // Expects ASCII letters, which ReadAddress has checked.
    static int ColumnOf(QStringView letters) {
        int c = 0;
        for (QChar ch : letters)
            c = c * 26 + (ch.toUpper().unicode() - 'A' + 1);
        return c - 1;
    }

    // "$A$4", "B12": false when the text is no cell address.
    static bool ReadAddress(QStringView s, int& row, int& col) {
        qsizetype i = 0;
        if (i < s.size() && s[i] == u'$') ++i;
        const qsizetype letters = i;
        while (i < s.size() && s[i].isLetter() && s[i].unicode() < 128)
            ++i;
        // At most three letters, which also keeps ColumnOf far from overflowing.
        if (i == letters || i - letters > 3) return false;
        const QStringView colText = s.mid(letters, i - letters);
        if (i < s.size() && s[i] == u'$') ++i;
        const qsizetype digits = i;
        while (i < s.size() && s[i].isDigit())
            ++i;
        // The address has to fill the whole text, so "A1B" is none.
        if (i == digits || i != s.size()) return false;
        bool ok = false;
        row = s.mid(digits).toInt(&ok) - 1;
        col = ColumnOf(colText);
        // The limits are the size of an xlsx sheet, whose last cell is XFD1048576. "$A$4" gives
        // row 3, column 0; row and col mean something only when the result is true.
        return ok && row >= 0 && row < 1048576 && col >= 0 && col < 16384;
    }

    int SheetIndex(const QString& name) const {
        for (size_t k = 0; k < m_book.Sheets().size(); ++k)
            if (m_book.Sheets()[k].Name().compare(name, Qt::CaseInsensitive) == 0) return int(k);
        return -1;
    }

    // Takes a function name, an address with its "$" signs or an unquoted sheet name, and stops
    // before ":", "!" and "(", by which Primary and Reference tell these apart. The result may be
    // empty.
    QString Word() {
        const qsizetype start = m_i;
        while (m_i < m_s.size() &&
               (m_s[m_i].isLetterOrNumber() || m_s[m_i] == u'$' || m_s[m_i] == u'_' || m_s[m_i] == u'.'))
            ++m_i;
        return m_s.mid(start, m_i - start);
    }

    Operand Reference(int sheet, const QString& first) {
        Range r;
        r.sheet = sheet;
        if (!ReadAddress(first, r.r1, r.c1)) return Fail();
        r.r2 = r.r1;
        r.c2 = r.c1;
        if (m_i < m_s.size() && m_s[m_i] == u':') {
            ++m_i;
            if (!ReadAddress(Word(), r.r2, r.c2)) return Fail();
            // Corners may be written in any order: B5:A1 becomes A1:B5.
            if (r.r2 < r.r1) std::swap(r.r1, r.r2);
            if (r.c2 < r.c1) std::swap(r.c1, r.c2);
        }
        Operand o;
        o.isRange = true;
        o.range = r;
        return o;
    }

    // The first character decides what follows. Numbers have to be tried before Word, which would
    // accept digits as well.
    Operand Primary() {
        SkipBlanks();
        if (m_i >= m_s.size()) return Fail();
        const QChar c = m_s[m_i];
        if (c == u'(') {
            ++m_i;
            const Operand o = Comparison();
            if (!Eat(u")")) return Fail();
            return o;
        }
        if (c == u'"') {
            QString text;
            for (++m_i; m_i < m_s.size(); ++m_i) {
                if (m_s[m_i] == u'"') {
                    // A doubled quote inside a text stands for one quote and does not end it;
                    // sheet names below treat the apostrophe the same way.
                    if (m_i + 1 < m_s.size() && m_s[m_i + 1] == u'"') {
                        text += u'"';
                        ++m_i;
                        continue;
                    }
                    ++m_i;
                    return {Txt(text)};
                }
                text += m_s[m_i];
            }
            return Fail();
        }
        if (c.isDigit() || c == u'.') {
            const qsizetype start = m_i;
            while (m_i < m_s.size() && (m_s[m_i].isDigit() || m_s[m_i] == u'.'))
                ++m_i;
            if (m_i < m_s.size() && (m_s[m_i] == u'E' || m_s[m_i] == u'e')) {
                ++m_i;
                if (m_i < m_s.size() && (m_s[m_i] == u'+' || m_s[m_i] == u'-')) ++m_i;
                while (m_i < m_s.size() && m_s[m_i].isDigit())
                    ++m_i;
            }
            bool ok = false;
            const double v = m_s.mid(start, m_i - start).toDouble(&ok);
            return ok ? Operand{Num(v)} : Fail();
        }
        if (c == u'\'') {
            QString name;
            for (++m_i; m_i < m_s.size(); ++m_i) {
                if (m_s[m_i] == u'\'') {
                    if (m_i + 1 < m_s.size() && m_s[m_i + 1] == u'\'') {
                        name += u'\'';
                        ++m_i;
                        continue;
                    }
                    break;
                }
                name += m_s[m_i];
            }
            // Steps over the closing quote. If that is absent, m_i ends up past the end, which the
            // next test catches.
            m_i += 1;
            if (m_i >= m_s.size() || m_s[m_i] != u'!') return Fail();
            ++m_i;
            const int sheet = SheetIndex(name);
            // A sheet that the workbook does not have fails the parse instead of giving an error
            // value, so ISERROR cannot hide it.
            if (sheet < 0) return Fail();
            return Reference(sheet, Word());
        }
        const QString word = Word();
        if (word.isEmpty()) return Fail();
        if (m_i < m_s.size() && m_s[m_i] == u'!') {
            ++m_i;
            const int sheet = SheetIndex(word);
            if (sheet < 0) return Fail();
            return Reference(sheet, Word());
        }
        SkipBlanks();
        if (m_i < m_s.size() && m_s[m_i] == u'(') {
            ++m_i;
            // Arguments are evaluated before the function is known, and references stay whole for
            // functions that take ranges. An omitted argument, as in IF(A1,,2), fails in Primary.
            std::vector<Operand> args;
            if (!Eat(u")")) {
                do
                    args.push_back(Comparison());
                while (Eat(u","));
                if (!Eat(u")")) return Fail();
            }
            return Call(word.toUpper(), args);
        }
        // Has to come before Reference, which would fail on these words as addresses.
        if (word.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0) return {Num(1)};
        if (word.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0) return {Num(0)};
        return Reference(m_sheet, word);
    }

    // Each number of an argument for SUM: a range gives its numbers, a value its number.
    bool AddUp(const Operand& o, double& sum) const {
        if (!o.isRange) {
            double v = 0;
            if (!ToNumber(o.value, v)) return false;
            sum += v;
            return true;
        }
        // Inside a range, texts and empty cells are passed over. A single reference is a range
        // too, so SUM(A1) is 0 when A1 holds "x", while SUM("x") is an error.
        const Range& r = o.range;
        for (int row = r.r1; row <= r.r2; ++row)
            for (int col = r.c1; col <= r.c2; ++col) {
                const Value v = CellValue(r.sheet, row, col);
                if (v.kind == Kind::Error) return false;
                if (v.kind == Kind::Number) sum += v.number;
            }
        return true;
    }

    bool Criterion(const Value& criterion, const Value& cell) const {
        // A criterion given as a number matches only number cells equal to it; one given as a text
        // goes through the signs below.
        if (criterion.kind == Kind::Number)
            return cell.kind == Kind::Number && cell.number == criterion.number;
        QString t = criterion.text;
        int op = 0;
        // "<>", "<=" and ">=" stand before "<" and ">" so that the longer sign wins. ">=10" gives
        // op 3 and the rest "10", which a cell of 12 meets and a cell with the text "12" does not.
        for (const auto& [token, code] :
             {std::pair{u"<>", 1}, {u"<=", 2}, {u">=", 3}, {u"=", 4}, std::pair{u"<", 5}, {u">", 6}})
            if (t.startsWith(QStringView(token))) {
                op = code;
                t = t.mid(QStringView(token).size());
                break;
            }
        bool isNumber = false;
        const double n = t.toDouble(&isNumber);
        if (op == 0 || op == 4 || op == 1) {
            bool equal = false;
            if (isNumber)
                equal = cell.kind == Kind::Number && cell.number == n;
            else
                equal = cell.kind == Kind::Text ? Matches(t, 0, cell.text, 0)
                                                : t.isEmpty() && cell.kind == Kind::Empty;
            // "<>" is the plain reverse of equality, so "<>5" also accepts texts and empty cells.
            return op == 1 ? !equal : equal;
        }
        if (cell.kind != Kind::Number || !isNumber) return false;
        return op == 2   ? cell.number <= n
               : op == 3 ? cell.number >= n
               : op == 5 ? cell.number < n
                         : cell.number > n;
    }

    // Expects the name in upper case. An unknown function or a wrong number of arguments fails the
    // parse, while an argument of the wrong kind gives an error value.
    Operand Call(const QString& name, const std::vector<Operand>& args) {
        const auto number = [&](size_t k, double& v) {
            return k < args.size() && ToNumber(Deref(args[k]), v);
        };
        if (name == QLatin1String("SUM")) {
            double sum = 0;
            for (const Operand& a : args)
                if (!AddUp(a, sum)) return {Err()};
            return {Num(sum)};
        }
        if (name == QLatin1String("ROUND") || name == QLatin1String("ROUNDDOWN") ||
            name == QLatin1String("ROUNDUP")) {
            double x = 0, d = 0;
            if (args.size() != 2) return Fail();
            if (!number(0, x) || !number(1, d)) return {Err()};
            const Rounding mode = name == QLatin1String("ROUND")       ? Rounding::Half
                                  : name == QLatin1String("ROUNDDOWN") ? Rounding::Down
                                                                       : Rounding::Up;
            return {Num(RoundTo(x, d, mode))};
        }
        if (name == QLatin1String("MOD")) {
            double a = 0, b = 0;
            if (args.size() != 2) return Fail();
            if (!number(0, a) || !number(1, b) || b == 0) return {Err()};
            // The result takes the sign of the divisor: MOD(-7,3) is -7 - 3 * -3 = 2, where
            // std::fmod would give -1.
            return {Num(a - b * std::floor(a / b))};
        }
        if (name == QLatin1String("IF")) {
            if (args.size() < 2 || args.size() > 3) return Fail();
            double c = 0;
            if (!number(0, c)) return {Err()};
            // Both branches have been calculated by now, but only the chosen one is passed on. So
            // IF(B1=0,0,A1/B1) is 0 for a zero B1, and the error of the division is dropped.
            if (c != 0) return {Deref(args[1])};
            return {args.size() == 3 ? Deref(args[2]) : Num(0)};
        }
        if (name == QLatin1String("ISERROR")) {
            if (args.size() != 1) return Fail();
            return {Num(Deref(args[0]).kind == Kind::Error ? 1 : 0)};
        }
        if (name == QLatin1String("SUMIF")) {
            if (args.size() < 2 || args.size() > 3 || !args[0].isRange) return Fail();
            if (args.size() == 3 && !args[2].isRange) return Fail();
            const Range& in = args[0].range;
            // Only the upper left corner of the range to sum counts; its extent comes from the
            // tested range. SUMIF(A1:A10,1,C1:C1) adds from C1 to C10.
            const Range& of = args.size() == 3 ? args[2].range : in;
            const Value criterion = Deref(args[1]);
            if (criterion.kind == Kind::Error) return {Err()};
            double sum = 0;
            for (int dr = 0; dr <= in.r2 - in.r1; ++dr)
                for (int dc = 0; dc <= in.c2 - in.c1; ++dc)
                    if (Criterion(criterion, CellValue(in.sheet, in.r1 + dr, in.c1 + dc))) {
                        const Value v = CellValue(of.sheet, of.r1 + dr, of.c1 + dc);
                        if (v.kind == Kind::Number) sum += v.number;
                    }
            return {Num(sum)};
        }
        if (name == QLatin1String("VLOOKUP")) {
            if (args.size() < 3 || args.size() > 4 || !args[1].isRange) return Fail();
            double exact = 1, column = 0;
            if (args.size() == 4 && !number(3, exact)) return {Err()};
            // Only the exact lookup: a sorted search is none the program writes.
            if (exact != 0) return Fail();
            const Value key = Deref(args[0]);
            if (key.kind == Kind::Error || !number(2, column)) return {Err()};
            const Range& r = args[1].range;
            // Columns count from 1 within the range and fractions are cut off, so 2.9 means the
            // second column.
            const int col = int(column) - 1;
            if (col < 0 || col > r.c2 - r.c1) return {Err()};
            const int row = LookupRow(r, key);
            // A key that is not found gives an error value, which IF with ISERROR can turn into
            // something else.
            if (row < 0) return {Err()};
            return {CellValue(r.sheet, row, r.c1 + col)};
        }
        return Fail();
    }

    // The first row of the range whose first cell equals the key; -1 when none does.
    int LookupRow(const Range& r, const Value& key) const {
        if (key.kind != Kind::Number && key.kind != Kind::Text) return -1;
        // The last column is not part of the key because the index covers the first column alone:
        // lookups in A1:B9 and A1:D9 share one. "made" is true only for the first of them, which
        // fills it.
        auto [it, made] = m_cache.try_emplace(std::tuple{r.sheet, r.c1, r.r1, r.r2});
        LookupIndex& index = it->second;
        if (made)
            for (int row = r.r1; row <= r.r2; ++row) {
                const Value v = CellValue(r.sheet, row, r.c1);
                // Later duplicates are not entered, so the topmost row wins.
                if (v.kind == Kind::Number)
                    index.numbers.try_emplace(v.number, row);
                else if (v.kind == Kind::Text && !index.texts.contains(v.text.toCaseFolded()))
                    index.texts.insert(v.text.toCaseFolded(), row);
            }
        if (key.kind == Kind::Number) {
            const auto found = index.numbers.find(key.number);
            return found == index.numbers.end() ? -1 : found->second;
        }
        // The key is folded as the entries were, so case makes no difference.
        return index.texts.value(key.text.toCaseFolded(), -1);
    }

    const Workbook& m_book;
    int m_sheet;
    QString m_s;
    LookupCache& m_cache;
    // Position of the next unread character; every parsing method starts here and leaves it behind
    // what it took.
    qsizetype m_i = 0;
    bool m_failed = false;
};

bool Agrees(const Value& v, const WorkbookCell& cell) {
    // Texts must be equal to the letter, unlike in the formulas' own comparisons, and an error
    // value agrees with nothing.
    if (cell.cachedIsText)
        return v.kind == Kind::Text ? v.text == cell.cachedText
                                    : v.kind == Kind::Empty && cell.cachedText.isEmpty();
    const double x = v.kind == Kind::Number ? v.number : 0;
    if (v.kind != Kind::Number && v.kind != Kind::Empty) return false;
    // The absolute limit of 1e-9 serves values up to 1000; beyond that the relative one takes
    // over, allowing 1e-6 at a million.
    return std::fabs(x - cell.number) <=
           std::max(1e-9, 1e-12 * std::max(std::fabs(x), std::fabs(cell.number)));
}

} // namespace

// The sheet index is the one that references without a sheet name read from. The cache lasts for
// this call only, so the workbook may change between calls.
std::optional<Value> Evaluate(const Workbook& book, int sheet, const QString& formula) {
    LookupCache cache;
    return Evaluator(book, sheet, formula, cache).Run();
}

int SettleFormulas(Workbook& book) {
    // Shared by all formulas below. It stays valid when a formula gives way to its cached number,
    // since CellValue returns that same number before and after.
    LookupCache cache;
    int settled = 0;
    for (size_t s = 0; s < book.Sheets().size(); ++s) {
        WorkbookSheet& sheet = book.Sheets()[s];
        for (int row = 0; row < sheet.RowCount(); ++row)
            for (int col = 0; col < sheet.ColCount(); ++col) {
                const WorkbookCell& cell = sheet.Cell(row, col);
                if (cell.kind != WorkbookCell::Kind::Formula || cell.mayStray) continue;
                const std::optional<Value> v = Evaluator(book, int(s), cell.text, cache).Run();
                // A formula that cannot be evaluated is treated like one that disagrees: both lose
                // the formula and keep the result, and the cell's style stays.
                if (v && Agrees(*v, cell)) continue;
                ++settled;
                if (cell.cachedIsText)
                    sheet.SetText(row, col, QString(cell.cachedText));
                else
                    sheet.SetNumber(row, col, cell.number);
            }
    }
    return settled;
}

} // namespace workbookformula
