/*
 * Compiles a filter text into a flat list of nodes and tests dataset rows against it. Parse lets
 * FilterParser cut the text into tokens and append nodes, children before parents, so that the
 * last node is the root. Bind then turns field names into column indexes and fits quoted literals
 * to the type they are compared with; it must run before Matches, and again whenever the field
 * list changes. Matches walks the nodes from the root and changes nothing. Errors in the text or
 * its names surface as DatabaseError in the first two steps.
 */
#include "platform/FilterExpression.h"

#include "platform/Errors.h"
#include "platform/ValueText.h"

namespace {

struct Token {
    enum class Kind { End, LParen, RParen, Op, Name, Number, Text, And, Or, Not } kind = Kind::End;
    QString text;
    int pos = 0; // 1-based character position, for messages
};

bool IsNameStart(QChar c) {
    return c.isLetter() || c == u'_';
}
bool IsNameChar(QChar c) {
    // Accepts letters and digits of any script, so kanji field names need no brackets. IsDigit
    // takes ASCII digits only: a full-width digit can continue a name but cannot start a number.
    return c.isLetterOrNumber() || c == u'_';
}
bool IsDigit(QChar c) {
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// A literal number as the filter holds it: exact as Currency when it has at most four decimals,
// a double otherwise.
bool ReadNumber(const QString& text, FieldValue* out) {
    // Trimming matters for quoted literals, which Bind passes with their blanks. "1.25" has two
    // decimals and becomes Currency; "1.23456" has five and becomes a double, as does "1e3". A
    // text that Currency refuses still gets its try as a double, and out is left untouched when
    // both fail.
    const QString t = text.trimmed();
    const int point = t.indexOf(u'.');
    const bool fewDecimals = point < 0 || t.size() - point - 1 <= 4;
    Currency c;
    if (fewDecimals && !t.contains(u'e', Qt::CaseInsensitive) && Currency::TryFromText(t, &c)) {
        *out = FieldValue(c);
        return true;
    }
    double d = 0;
    if (!valuetext::ParseFloat(t, &d)) return false;
    *out = FieldValue(d);
    return true;
}

} // namespace

// Recursive descent over the tokens: or-terms of and-terms of (not) comparisons.
class FilterParser {
public:
    FilterParser(const QString& text, FilterExpression* out) : m_text(text), m_out(out) { Tokenize(); }

    void Run() {
        if (m_tokens.front().kind == Token::Kind::End) return; // blank: no filter
        ParseOr();
        // Whatever follows a complete expression is refused: in "a=1 b=2" the parser stops after 1
        // and reports "b" at character 5. This also catches a closing bracket without an opening
        // one.
        if (Peek().kind != Token::Kind::End)
            Fail(QStringLiteral("'%1' が余分です").arg(Peek().text), Peek().pos);
    }

private:
    using Node = FilterExpression::Node;
    using Operand = FilterExpression::Operand;

    [[noreturn]] void Fail(const QString& what, int pos) const {
        throw DatabaseError(
            QStringLiteral("フィルタ式 \"%1\" が不正です: %2 (%3 文字目)").arg(m_text, what).arg(pos));
    }

    void Tokenize() {
        const QString& s = m_text;
        int i = 0;
        while (true) {
            // Blanks and control characters are skipped, but not the full-width space U+3000,
            // which ends in the error branch below.
            while (i < s.size() && s.at(i).unicode() <= 32)
                ++i;
            Token t;
            t.pos = i + 1;
            if (i >= s.size()) {
                // The list always closes with an End token, placed one past the text. Run, Peek
                // and Take rely on it: there is a token to look at even for an empty text.
                m_tokens.push_back(t);
                return;
            }
            const QChar c = s.at(i);
            if (c == u'(' || c == u')') {
                t.kind = c == u'(' ? Token::Kind::LParen : Token::Kind::RParen;
                t.text = c;
                ++i;
            } else if (c == u'=' || c == u'<' || c == u'>') {
                t.kind = Token::Kind::Op;
                t.text = c;
                ++i;
                if (i < s.size() &&
                    ((c == u'<' && (s.at(i) == u'>' || s.at(i) == u'=')) || (c == u'>' && s.at(i) == u'=')))
                    t.text += s.at(i++);
            } else if (c == u'[') {
                const int close = s.indexOf(u']', i + 1);
                if (close < 0) Fail(QStringLiteral("']' がありません"), t.pos);
                t.kind = Token::Kind::Name;
                // Brackets make a name of anything between them, so [and] is a field and not the
                // keyword. The first ']' ends it; there is no escape for one inside a name.
                t.text = s.mid(i + 1, close - i - 1).trimmed();
                if (t.text.isEmpty()) Fail(QStringLiteral("フィールド名が空です"), t.pos);
                i = close + 1;
            } else if (c == u'\'') {
                t.kind = Token::Kind::Text;
                ++i;
                while (true) {
                    if (i >= s.size()) Fail(QStringLiteral("引用符が閉じていません"), t.pos);
                    if (s.at(i) == u'\'') {
                        // A doubled quote stands for one quote in the text: 'it''s' reads as it's.
                        // A single quote ends the literal, which may be empty.
                        if (i + 1 < s.size() && s.at(i + 1) == u'\'') {
                            t.text += u'\'';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    t.text += s.at(i++);
                }
            } else if (IsDigit(c) || c == u'.' ||
                       ((c == u'-' || c == u'+') && i + 1 < s.size() &&
                        (IsDigit(s.at(i + 1)) || s.at(i + 1) == u'.'))) {
                t.kind = Token::Kind::Number;
                // The first character may be a sign, taken into the number only because a digit or
                // a point follows it. Further points are gathered too, so that a malformed number
                // stays one token and is judged whole by ReadNumber.
                t.text += s.at(i++);
                while (i < s.size() && (IsDigit(s.at(i)) || s.at(i) == u'.'))
                    t.text += s.at(i++);
                if (i < s.size() && (s.at(i) == u'e' || s.at(i) == u'E')) {
                    t.text += s.at(i++);
                    if (i < s.size() && (s.at(i) == u'+' || s.at(i) == u'-')) t.text += s.at(i++);
                    while (i < s.size() && IsDigit(s.at(i)))
                        t.text += s.at(i++);
                }
                // The value itself is dropped; reading it here reports a bad number at its own
                // position. ParseOperand reads the same text again and can therefore ignore the
                // result.
                FieldValue v;
                if (!ReadNumber(t.text, &v))
                    Fail(QStringLiteral("数値 '%1' が読めません").arg(t.text), t.pos);
            } else if (IsNameStart(c)) {
                while (i < s.size() && IsNameChar(s.at(i)))
                    t.text += s.at(i++);
                // Keywords match in any case. The token keeps the text as written for the
                // messages.
                const QString lower = t.text.toLower();
                t.kind = lower == u"and"   ? Token::Kind::And
                         : lower == u"or"  ? Token::Kind::Or
                         : lower == u"not" ? Token::Kind::Not
                                           : Token::Kind::Name;
            } else {
                Fail(QStringLiteral("'%1' は使えません").arg(c), t.pos);
            }
            m_tokens.push_back(t);
        }
    }

    const Token& Peek() const { return m_tokens[m_next]; }
    // Never moves past the End token, so a parser that runs out of input keeps getting End and can
    // report its position. The token is returned by value.
    Token Take() { return m_tokens[m_next < m_tokens.size() - 1 ? m_next++ : m_next]; }

    int Add(Node node) {
        // Returns the index of the new node. Callers add a node only after its operands, which
        // keeps children below their parent and the root last. For "a=1 or b=2 and c=3" the
        // comparisons are 0, 1 and 2, the AND of 1 and 2 is 3, and the OR of 0 and 3 is 4.
        m_out->m_nodes.push_back(std::move(node));
        return int(m_out->m_nodes.size()) - 1;
    }

    // A run of operands joined by one keyword, grouped from the left.
    int ParseChain(Token::Kind keyword, Node::Kind kind, int (FilterParser::*operand)()) {
        int left = (this->*operand)();
        while (Peek().kind == keyword) {
            Take();
            Node n;
            n.kind = kind;
            n.left = left;
            // Parsing the right side appends to the node list and may move its storage, so n stays
            // a local until both children are known.
            n.right = (this->*operand)();
            left = Add(n);
        }
        return left;
    }

    int ParseOr() { return ParseChain(Token::Kind::Or, Node::Kind::Or, &FilterParser::ParseAnd); }
    int ParseAnd() { return ParseChain(Token::Kind::And, Node::Kind::And, &FilterParser::ParseNot); }

    // Each NOT and bracket is one level of the descent: a text nested deeper than any filter the
    // program writes is refused before it can use up the stack.
    static constexpr int kMaxDepth = 100;

    int ParseNot() {
        // NOT takes just the next comparison, bracket or NOT: "not a=1 and b=2" means (not a=1)
        // and b=2. A bracket starts again from ParseOr, so it can hold any condition.
        const Token::Kind kind = Peek().kind;
        if (kind != Token::Kind::Not && kind != Token::Kind::LParen) return ParseCompare();
        // Checked before the token is taken, so the message points at the NOT or bracket that goes
        // too deep. One hundred open levels pass and the next one fails. The limit bounds the
        // recursion of Eval as well, since only nesting makes it go deeper.
        if (m_depth == kMaxDepth) Fail(QStringLiteral("括弧か NOT の入れ子が深過ぎます"), Peek().pos);
        Take();
        ++m_depth;
        int result;
        if (kind == Token::Kind::Not) {
            Node n;
            n.kind = Node::Kind::Not;
            n.left = ParseNot();
            result = Add(n);
        } else {
            result = ParseOr();
            if (Peek().kind != Token::Kind::RParen) Fail(QStringLiteral("')' がありません"), Peek().pos);
            Take();
        }
        --m_depth;
        return result;
    }

    int ParseCompare() {
        Node n;
        n.a = ParseOperand();
        const Token op = Take();
        // A value alone is no condition, and brackets group conditions, not values: "(a) = 1"
        // fails here at the closing bracket.
        if (op.kind != Token::Kind::Op) Fail(QStringLiteral("比較演算子がありません"), op.pos);
        // Tokenize produces just six operator texts, so the last branch can only be ">=".
        n.op = op.text == u"="    ? Node::Op::Eq
               : op.text == u"<>" ? Node::Op::Ne
               : op.text == u"<"  ? Node::Op::Lt
               : op.text == u">"  ? Node::Op::Gt
               : op.text == u"<=" ? Node::Op::Le
                                  : Node::Op::Ge;
        n.b = ParseOperand();
        return Add(n);
    }

    Operand ParseOperand() {
        const Token t = Take();
        Operand o;
        // The text is kept beside the value because Bind needs it, for field names and for quoted
        // literals.
        o.text = t.text;
        switch (t.kind) {
        case Token::Kind::Name:
            o.kind = Operand::Kind::Field;
            break;
        case Token::Kind::Number:
            o.kind = Operand::Kind::Number;
            ReadNumber(t.text, &o.value);
            break;
        case Token::Kind::Text:
            o.kind = Operand::Kind::Text;
            o.value = FieldValue(t.text);
            break;
        default:
            Fail(t.kind == Token::Kind::End ? QStringLiteral("式が途中で終わっています")
                                            : QStringLiteral("'%1' の位置に値がありません").arg(t.text),
                 t.pos);
        }
        return o;
    }

    QString m_text;
    FilterExpression* m_out;
    std::vector<Token> m_tokens;
    size_t m_next = 0;
    int m_depth = 0;
};

FilterExpression FilterExpression::Parse(const QString& text) {
    FilterExpression e;
    // The parser fills the local expression; when it throws, the half-built nodes go with it and
    // the caller gets nothing.
    FilterParser(text, &e).Run();
    return e;
}

void FilterExpression::Bind(const std::vector<FieldDef>& fields) {
    const auto bindField = [&fields](Operand& o) {
        if (o.kind != Operand::Kind::Field) return;
        // Starting from -1 lets Bind run again for another field list. The search does not stop at
        // a match: of two fields whose names differ only in case, the last is taken.
        o.field = -1;
        for (size_t i = 0; i < fields.size(); ++i)
            if (fields[i].name.compare(o.text, Qt::CaseInsensitive) == 0) o.field = int(i);
        if (o.field < 0)
            throw DatabaseError(QStringLiteral("フィルタ式のフィールド '%1' が見つかりません").arg(o.text));
        if (fields[o.field].type == FieldType::Blob)
            throw DatabaseError(
                QStringLiteral("フィルタ式で Blob フィールド '%1' は比べられません").arg(o.text));
    };
    const auto isNumeric = [&fields](const Operand& o) {
        if (o.kind != Operand::Kind::Field) return false;
        const FieldType t = fields[o.field].type;
        return t == FieldType::Integer || t == FieldType::Currency || t == FieldType::Float;
    };
    // A text compared with a numeric field is read as a number once, here.
    const auto readText = [](Operand& o, bool numeric) {
        // The value is always made anew from the literal's text, since another Bind may turn a
        // number back into a text. Without the conversion, '100' against a numeric field would
        // compare as text, where "20" is greater than "100".
        if (o.kind != Operand::Kind::Text) return;
        if (!numeric) {
            o.value = FieldValue(o.text);
        } else if (!ReadNumber(o.text, &o.value)) {
            throw DatabaseError(QStringLiteral("フィルタ式の '%1' は数値ではありません").arg(o.text));
        }
    };
    for (Node& n : m_nodes) {
        if (n.kind != Node::Kind::Compare) continue;
        // Both sides are bound before either literal is read, because isNumeric uses the other
        // side's column index. A literal opposite another literal counts as not numeric and stays
        // a text.
        bindField(n.a);
        bindField(n.b);
        readText(n.a, isNumeric(n.b));
        readText(n.b, isNumeric(n.a));
    }
}

bool FilterExpression::Matches(const std::vector<FieldValue>& row) const {
    // An empty list comes from a blank filter and lets every row through. The row must hold its
    // values in the order of the fields given to Bind.
    return m_nodes.empty() || Eval(int(m_nodes.size()) - 1, row);
}

const FieldValue& FilterExpression::ValueOf(const Operand& operand,
                                            const std::vector<FieldValue>& row) const {
    static const FieldValue null;
    if (operand.kind != Operand::Kind::Field) return operand.value;
    // A column the row does not have reads as null, which makes its comparison false. The static
    // null outlives the call, so returning a reference to it is valid.
    return operand.field >= 0 && size_t(operand.field) < row.size() ? row[operand.field] : null;
}

bool FilterExpression::Eval(int node, const std::vector<FieldValue>& row) const {
    const Node& n = m_nodes[node];
    switch (n.kind) {
    case Node::Kind::And:
    case Node::Kind::Or: {
        // A chain "a and b and c" is grouped from the left, so its left side is the rest of the
        // chain: walk it in a loop, however long it is. The comparisons have no side effects, so
        // taking the terms from the right gives the same answer.
        const bool stopOn = n.kind == Node::Kind::Or;
        // For "a and b and c" the loop tests c, then b, and leaves at on a. The first false term
        // settles an AND and the first true one an OR; when none does, the leftmost term alone
        // decides.
        int at = node;
        for (; m_nodes[at].kind == n.kind; at = m_nodes[at].left)
            if (Eval(m_nodes[at].right, row) == stopOn) return stopOn;
        return Eval(at, row);
    }
    case Node::Kind::Not:
        return !Eval(n.left, row);
    case Node::Kind::Compare:
        break;
    }
    const FieldValue& a = ValueOf(n.a, row);
    const FieldValue& b = ValueOf(n.b, row);
    // A null fails every comparison, "<>" included, and NOT then turns that around: for a row
    // where a is null, "a <> 1" is false but "not a = 1" is true.
    if (a.IsNull() || b.IsNull()) return false;
    // Text values are compared with regard to case, unlike field names and keywords: 'ABC' does
    // not equal 'abc'.
    const int c = CompareFieldValues(a, b);
    switch (n.op) {
    case Node::Op::Eq:
        return c == 0;
    case Node::Op::Ne:
        return c != 0;
    case Node::Op::Lt:
        return c < 0;
    case Node::Op::Gt:
        return c > 0;
    case Node::Op::Le:
        return c <= 0;
    case Node::Op::Ge:
        return c >= 0;
    }
    return false;
}
