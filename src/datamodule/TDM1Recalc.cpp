// Recalculation of a breakdown grid edited by hand: the derived lines (fittings, supports, labour,
// consumables and cost lines) follow the lines above them again, with the rates the line writer
// left in the remarks column.
#include "datamodule/TDM1.h"

#include "app/TFrameMu.h"
#include "platform/ByteText.h"
#include "platform/Convert.h"
#include "platform/Format.h"
#include "platform/Numbers.h"
#include "platform/StringGrid.h"

#include <initializer_list>
#include <vector>

namespace {

// Material kinds of the codes: A is the kind the writer and the fittings lines go by, B also
// knows pull boxes (8) and cables (7), which count toward the supports of conduits and racks.
struct KindRange {
    int first, last;
    int kindA, kindB;
};

constexpr KindRange kKindRanges[] = {
    // Pipes and ducts with fittings and supports.
    {11001, 11082, 1, 1},
    {11181, 11201, 1, 1},
    {11281, 11284, 1, 1},
    {11501, 11802, 1, 1},
    {11921, 12062, 1, 1},
    {12131, 12242, 1, 1},
    {12352, 12552, 1, 1},
    {12626, 12642, 1, 1},
    {12974, 13412, 1, 1},
    {13601, 13622, 1, 1},
    {13811, 13862, 1, 1},
    {16051, 16062, 1, 1},
    {16081, 16092, 1, 1},
    // Pipes with fittings only.
    {11873, 11891, 2, 2},
    {12081, 12091, 2, 2},
    {12314, 12351, 2, 2},
    {12581, 12601, 2, 2},
    {13903, 13921, 2, 2},
    {16071, 16075, 2, 2},
    // Items with supports only.
    {12671, 12681, 3, 3},
    {13691, 13711, 3, 3},
    // Cable racks.
    {31531, 31611, 5, 5},
    // Conduits.
    {31001, 31341, 6, 6},
    {31961, 31981, 6, 6},
    // Pull boxes.
    {31631, 31785, 0, 8},
    // Cables and wires.
    {32101, 32371, 0, 7},
    {32401, 32964, 0, 7},
    {33501, 34299, 0, 7},
    {34431, 34432, 0, 7},
    {34490, 34645, 0, 7},
};

const KindRange* KindRangeOf(int code) {
    for (const KindRange& r : kKindRanges)
        if (code >= r.first && code <= r.last) return &r;
    return nullptr;
}

bool IsOneOf(int code, std::initializer_list<int> codes) {
    for (int c : codes)
        if (code == c) return true;
    return false;
}

qint64 Add(qint64 a, qint64 b) {
    return AddAmounts(a, b);
}

// A labour or cost line in whole thousands: a positive value never gives less than 1,000.
qint64 Thousands(long double x) {
    if (x > 0 && x < 1000) return 1000;
    return TDM1::RoundUnitCost(1000, CeilAmount(x));
}

// A fittings or supports line rounded up to 10 yen, at least 100 yen when it has a base at all.
qint64 Tens(long double x) {
    if (x > 0 && x < 100) return 100;
    return CeilAmount(x * 0.1L) * 10;
}

// The number in count bytes of the remarks from a 1-based byte position, as the writer put it
// there (thousands separators, blanks and the marks " b" and " A" read as nothing).
double NumberAt(const QString& remarks, int start, int count) {
    return TDM1::TextToValue(bytetext::Mid(remarks, start, count));
}

// One line of the breakdown as the recalculation reads it.
struct MeiLine {
    int code = 0;
    QString name, unit, remarks;
    bool lumpSum = false, markA = false, markB = false;
    double manDays = 0;
    qint64 amount = 0;
};

// The running values of one walk down a breakdown; the rewritten cells are kept until the walk
// has gone through, so that a failure leaves the grid as the user left it.
class RecalcWalk {
public:
    explicit RecalcWalk(StringGrid& grid) : m_grid(grid) {}
    void Line(int row);
    void Apply();

private:
    MeiLine Read(int row) const;
    void Write(int row, int col, const QString& text);
    void WriteAmount(int row, qint64 v);
    // The day rate after "@"; a line without one keeps the last.
    void TakePerDay(const QString& remarks);
    bool SameAsAbove(int row, const MeiLine& line);
    void RateLine(int row, const MeiLine& line);
    void Ordinary(const MeiLine& line);

    struct CellWrite {
        int col, row;
        QString text;
    };

    StringGrid& m_grid;
    std::vector<CellWrite> m_writes;
    // Yen amounts and their sums, in 64 bits; the day rate stays a 32-bit Integer.
    qint64 m_total = 0;
    double m_manDays = 0;
    qint64 m_sumA = 0, m_sumB = 0;
    qint64 m_fitBase = 0, m_supBase = 0, m_cableBase = 0, m_boxBase = 0;
    int m_perDay = 0;
    qint64 m_lastLabour = 0;
    double m_rateA = 0, m_rateB = 0;
};

MeiLine RecalcWalk::Read(int row) const {
    MeiLine line;
    line.code = StrToIntDef(TrimText(m_grid.Cells(TFrameMu::ColCode, row)), 0);
    line.name = TrimText(m_grid.Cells(TFrameMu::ColMei, row));
    line.unit = TrimText(m_grid.Cells(TFrameMu::ColTai, row));
    line.remarks = TrimText(m_grid.Cells(TFrameMu::ColBiko, row));
    line.lumpSum = line.unit.contains(QStringLiteral("式"));
    line.markA = line.remarks.contains(QLatin1Char('A'));
    line.markB = line.remarks.contains(QLatin1Char('b'));
    // A line without a unit (headings, blanks) carries no amount and no man-days.
    if (!line.unit.isEmpty()) {
        line.manDays = TDM1::TextToValue(m_grid.Cells(TFrameMu::ColNin, row));
        line.amount = Round(TDM1::TextToValue(m_grid.Cells(TFrameMu::ColKin, row)));
    }
    return line;
}

void RecalcWalk::Write(int row, int col, const QString& text) {
    m_writes.push_back({col, row, text});
}

void RecalcWalk::WriteAmount(int row, qint64 v) {
    const QString text = FormatFloat(QStringLiteral("#,##"), v);
    Write(row, TFrameMu::ColKin, text);
    Write(row, TFrameMu::ColTan, text);
}

void RecalcWalk::TakePerDay(const QString& remarks) {
    const int at = bytetext::Pos(QStringLiteral("@"), remarks);
    if (at > 0) m_perDay = RoundInt(NumberAt(remarks, at + 2, 10));
}

void RecalcWalk::Line(int row) {
    const MeiLine line = Read(row);
    const int code = line.code;
    // Headings, sub-headings and blanks end the pipe run the fittings and supports are taken of.
    if (line.unit.isEmpty()) m_fitBase = m_supBase = 0;
    // The rate of a percentage or cost line, after the class "(cd)" the writer put before it.
    const auto parenRate = [&] {
        return NumberAt(line.remarks, bytetext::Pos(QStringLiteral(")"), line.remarks) + 2, 6);
    };

    if (IsOneOf(code, {10790, 30800})) {
        // Labour total: the man-days since the last total at the day rate.
        TakePerDay(line.remarks);
        const qint64 v = Thousands(m_perDay * static_cast<long double>(m_manDays));
        WriteAmount(row, v);
        Write(row, TFrameMu::ColNin, FormatFloat(QStringLiteral("0.00"), m_manDays));
        Write(row, TFrameMu::ColBu, FormatFloat(QStringLiteral("0.000"), m_manDays));
        m_total = Add(m_total, v);
        m_manDays = 0;
    } else if (SameAsAbove(row, line)) {
        // Fittings, accessories and supports: done.
    } else if (IsOneOf(code, {10760, 10761, 30775, 30776}) && line.lumpSum) {
        RateLine(row, line);
    } else if (IsOneOf(code, {10760, 10761, 30775, 30776}) && line.unit.isEmpty()) {
        // The blank row the writer puts after the consumables line counts nowhere.
    } else if ((code >= 10770 && code <= 10773) || code == 30780 || code == 30781) {
        // Labour on the man-days of the lines above; the man-days go on adding up to the total.
        TakePerDay(line.remarks);
        const qint64 v = Thousands(m_perDay * static_cast<long double>(m_manDays));
        WriteAmount(row, v);
        const QString manDays = FormatFloat(QStringLiteral("0.00"), m_manDays);
        Write(row, TFrameMu::ColNin, manDays);
        Write(row, TFrameMu::ColBu, manDays);
        m_lastLabour = v;
        m_total = Add(m_total, v);
    } else if (IsOneOf(code, {10780, 10781, 30790})) {
        // Labour on the line's own whole man-days.
        TakePerDay(line.remarks);
        const qint64 v = Thousands(qint64(RoundInt(line.manDays)) * m_perDay);
        WriteAmount(row, v);
        m_total = Add(m_total, v);
    } else if (IsOneOf(code, {10830, 10831, 30810})) {
        const qint64 v = Thousands(m_lastLabour * static_cast<long double>(parenRate()));
        WriteAmount(row, v);
        m_total = Add(m_total, v);
    } else if (IsOneOf(code, {10835, 30815})) {
        const qint64 v = Thousands(static_cast<long double>(Add(m_sumA, m_sumB)) * parenRate());
        WriteAmount(row, v);
        m_total = Add(m_total, v);
    } else if (IsOneOf(code, {10845, 10850, 30885, 30890})) {
        // Site expenses and overheads are taken of the total of the work; they do not raise it.
        WriteAmount(row, Thousands(m_total * static_cast<long double>(parenRate())));
    } else {
        Ordinary(line);
    }
}

// A lump-sum "同上" line: the fittings, accessories or supports of the pipes, conduits and cables
// above it. False when the line is none.
bool RecalcWalk::SameAsAbove(int row, const MeiLine& line) {
    const int kind = TDM1::SameAsAboveKind(line.name, line.lumpSum);
    if (kind == 0) return false;
    const int paren = bytetext::Pos(QStringLiteral(")"), line.remarks);
    // Without its "(cd) rate" the line is left as it stands and counts nowhere.
    if (paren == 0) return true;
    const double rate = NumberAt(line.remarks, paren + 2, 6);
    qint64 v = 0;
    if (kind == 1) {
        v = Tens(m_fitBase * static_cast<long double>(rate));
        // The base of these fittings still counts toward the supports of conduits and cables.
        m_boxBase = Add(m_boxBase, m_fitBase);
        m_fitBase = 0;
        // Pipes with fittings only have no supports; on the electrical side only the racks keep
        // theirs after their accessories.
        const int kindA = TDM1::MaterialKindOfCode(line.code);
        if ((line.code < 17799 && kindA == 2) || (line.code > 31000 && kindA != 5)) m_supBase = 0;
    } else {
        const double cls = NumberAt(line.remarks, 2, paren - 1);
        if (cls >= 831 && cls <= 838)
            v = Tens(m_supBase * static_cast<long double>(rate));
        else if (cls >= 921 && cls <= 931)
            v = Tens(static_cast<long double>(Add(Add(m_supBase, m_boxBase), m_cableBase)) * rate);
        else
            v = line.amount;
        m_fitBase = m_supBase = m_boxBase = m_cableBase = 0;
    }
    WriteAmount(row, v);
    m_total = Add(m_total, v);
    if (line.markB) m_sumB = Add(m_sumB, v);
    return true;
}

// The consumables line: the rates of the other and the material lines, and an amount that brings
// their sum up to a whole thousand.
void RecalcWalk::RateLine(int row, const MeiLine& line) {
    int b = bytetext::Pos(QStringLiteral("B:"), line.remarks);
    if (b == 0) b = bytetext::Pos(QStringLiteral("b:"), line.remarks);
    if (b > 0) {
        m_rateA = NumberAt(line.remarks, 3, 5);
        m_rateB = NumberAt(line.remarks, b + 2, 8);
    }
    const long double x = static_cast<long double>(Round(m_sumB * static_cast<long double>(m_rateB))) +
                          Round(m_sumA * static_cast<long double>(m_rateA));
    const qint64 v = TDM1::RoundUnitCost(1000, x);
    const qint64 s = Add(m_sumA, m_sumB);
    const qint64 amount = Floor(v / 1000.0L) * 1000 + (1000 - Round(Frac(s / 1000.0L) * 1000));
    WriteAmount(row, amount);
    Write(row, TFrameMu::ColBu, FormatFloat(QStringLiteral("###0"), m_sumA));
    Write(row, TFrameMu::ColNin, FormatFloat(QStringLiteral("###0"), m_sumB));
    m_total = Add(m_total, amount);
}

void RecalcWalk::Ordinary(const MeiLine& line) {
    m_total = Add(m_total, line.amount);
    m_manDays += line.manDays;
    if (line.markA) m_sumA = Add(m_sumA, line.amount);
    if (!line.markB) return;
    m_sumB = Add(m_sumB, line.amount);
    switch (TDM1::MaterialKindOfCodeEx(line.code)) {
    case 1:
    case 5:
        m_fitBase = Add(m_fitBase, line.amount);
        m_supBase = Add(m_supBase, line.amount);
        break;
    case 2:
    case 6:
        m_fitBase = Add(m_fitBase, line.amount);
        break;
    case 3:
        m_supBase = Add(m_supBase, line.amount);
        break;
    case 7:
        m_cableBase = Add(m_cableBase, line.amount);
        break;
    case 8:
        m_boxBase = Add(m_boxBase, line.amount);
        break;
    default:
        break;
    }
}

void RecalcWalk::Apply() {
    for (const CellWrite& w : m_writes)
        m_grid.SetCells(w.col, w.row, w.text);
}

} // namespace

void TDM1::RecalcBreakdownGrid(StringGrid& grid) {
    if (grid.RowCount() < 3) return;
    RecalcWalk walk(grid);
    grid.BeginUpdate();
    try {
        // The heading and the second line above, the closing blanks and the total row below stay.
        for (int row = 3; row <= grid.RowCount() - 3; ++row) {
            grid.SetRow(row);
            walk.Line(row);
        }
        walk.Apply();
    } catch (...) {
        grid.SetRow(1);
        grid.EndUpdate();
        throw;
    }
    grid.SetRow(1);
    grid.EndUpdate();
}

int TDM1::MaterialKindOfCode(int code) {
    const KindRange* r = KindRangeOf(code);
    return r ? r->kindA : 0;
}

int TDM1::MaterialKindOfCodeEx(int code) {
    const KindRange* r = KindRangeOf(code);
    return r ? r->kindB : 0;
}

int TDM1::SameAsAboveKind(const QString& name, bool lumpSum) {
    if (!lumpSum) return 0;
    if (name.contains(QStringLiteral("同上継手"))) return 1;
    if (name.contains(QStringLiteral("同上支持材"))) return 2;
    if (name.contains(QStringLiteral("同上付属品"))) return 1;
    return 0;
}
