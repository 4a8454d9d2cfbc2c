#include "datamodule/BreakdownFormulas.h"

#include "datamodule/TDM1.h"
#include "platform/Workbook.h"

#include <algorithm>

namespace {

enum Col { A = 1, B, C, D, E, F, G, H, I, J, K, L };

bool In(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// The consumables lines, whose rates of the A and b sums stand in their remarks.
bool IsRateCode(int c) {
    return c == 10760 || c == 10761 || c == 30775 || c == 30776;
}
bool IsRateOrLabourCode(int c) {
    return IsRateCode(c) || c == 10790 || c == 30800 || c == 34441 || c == 34442;
}
bool IsLabourTotal(int c) {
    return c == 10790 || c == 30800;
}
bool IsLabourLine(int c) {
    return In(c, 10770, 10773) || c == 10795 || c == 30780 || c == 30781;
}
// Lines that do not add to the running sum of the block.
bool IsOutsideRunningSum(int c) {
    return c == 10790 || c == 10845 || c == 10850 || c == 30800 || c == 30885 || c == 30890 ||
           In(c, 34440, 34442);
}
// Earthwork: the writer prices the metres that stand in the man-days column at the unit in the
// remarks, as one lump (so do foundations, by the count).
bool IsEarthworkClass(int cd) {
    return cd == 861 || cd == 862 || cd == 961 || cd == 981 || cd == 982;
}
bool IsEarthworkLine(int code) {
    return code == 10780 || code == 10781 || code == 30790;
}
// Lines the writer prices as one lump of their quantity at the project price (counted and rated
// quantities, foundations, refrigerant charge and connecting wiring): the master's list price is
// no price of the line.
bool IsQuantityLump(int code, int cd) {
    return cd == 931 || In(cd, 983, 987) || (IsEarthworkClass(cd) && !IsEarthworkLine(code)) ||
           code == 13435 || code == 13440 || code == 13441;
}
bool IsPipeRange(int c) {
    return In(c, 11001, 11201) || In(c, 11501, 12642) || In(c, 12974, 13412) || In(c, 13601, 13711) ||
           In(c, 13811, 13921) || In(c, 16051, 16062) || In(c, 16081, 16092);
}
bool IsConduitRange(int c) {
    return In(c, 31001, 31341) || In(c, 31531, 31611) || In(c, 31961, 31981);
}

// The mark of a line's remarks: 'b' for the material sum (it wins), 'A' for the other sum.
char MarkOf(const QString& remarks) {
    if (remarks.contains(QLatin1Char('b'))) return 'b';
    if (remarks.contains(QLatin1Char('A'))) return 'A';
    return 0;
}

// The number in the piece of the remarks that starts `before` characters ahead of the first "."
// and is `length` long; false when the remarks hold no ".".
bool RateAround(const QString& remarks, int before, int length, double& value) {
    const qsizetype dot = remarks.indexOf(QLatin1Char('.'));
    if (dot < 0) return false;
    value = TDM1::TextToValue(remarks.mid(std::max<qsizetype>(0, dot - before), length));
    return true;
}

QString N(double v) {
    return WorkbookReadSheet::NumberText(v);
}
QString R(int e) {
    return QString::number(e);
}
double Fixed8(double v) {
    return QString::number(v, 'f', 8).toDouble();
}

struct Run {
    int start = 0, end = 0;
    bool started = false, flag = false;
};

} // namespace

BreakdownFormulas::BreakdownFormulas(const std::vector<QStringList>& rows, WorkbookSheet& sheet,
                                     Options options)
    : m_rows(rows), m_sheet(sheet), m_opt(std::move(options)) {}

QString BreakdownFormulas::Text(int row, int col) const {
    if (row < 0 || row >= int(m_rows.size())) return {};
    return m_rows[size_t(row)].value(col);
}

double BreakdownFormulas::Num(int row, int col) const {
    double v = 0;
    return WorkbookSheet::ReadNumber(Text(row, col).trimmed(), v) ? v : 0;
}

int BreakdownFormulas::Code(int row) const {
    double v = 0;
    return WorkbookSheet::ReadNumber(Text(row, A).trimmed(), v) ? int(v) : 0;
}

void BreakdownFormulas::Formula(int r, int col, const QString& formula) {
    m_sheet.SetFormula(r, col - 1, formula, Num(r, col));
}

void BreakdownFormulas::CrossFormula(int r, int col, const QString& formula) {
    m_sheet.SetFormula(r, col - 1, formula, Num(r, col), true);
}

void BreakdownFormulas::FormulaText(int r, int col, const QString& formula) {
    m_sheet.SetFormulaText(r, col - 1, formula, Text(r, col));
}

void BreakdownFormulas::Value(int r, int col, double value) {
    m_sheet.SetNumber(r, col - 1, value);
}

void BreakdownFormulas::Clear(int r, int col) {
    m_sheet.ClearCell(r, col - 1);
}

QString BreakdownFormulas::Lookup(int e, int n) const {
    const QString v = QStringLiteral("VLOOKUP(A") + R(e) + QStringLiteral(",'") + m_opt.masterSheet +
                      QStringLiteral("'!$A$") + R(m_opt.first) + QStringLiteral(":$H$") + R(m_opt.last) +
                      QStringLiteral(",") + R(n) + QStringLiteral(",FALSE)");
    return QStringLiteral("IF(ISERROR(") + v + QStringLiteral("),\"\",") + v + QStringLiteral(")");
}

// The summary rows of the total's work item take the total; the summary's total row adds them up.
void BreakdownFormulas::LinkSummary(int totalRow) {
    const int item = int(Num(totalRow, L)) / 10;
    int rowItem = 0, grandRow = 0;
    for (int r = 1; r <= std::min(30, int(m_rows.size()) - 1); ++r) {
        const int kno = int(Num(r, L));
        if (kno >= 3000) rowItem = kno / 10;
        if (Text(r, B).contains(QStringLiteral("合計")))
            grandRow = r;
        else if (rowItem == item && item > 0)
            Formula(r, G, QStringLiteral("=G") + R(totalRow + 1));
    }
    if (grandRow <= 0) return;
    Formula(grandRow, G, QStringLiteral("=SUM(G3:G") + R(grandRow + 1 - 2) + QStringLiteral(")"));
    for (int col = C; col <= F; ++col)
        Clear(grandRow, col);
}

void BreakdownFormulas::AddToList(QString& list, bool& open, int e, bool closing) {
    if (!open && !closing) {
        list += QStringLiteral("G") + R(e) + QStringLiteral(":");
        open = true;
    } else if (closing) {
        list += QStringLiteral("G") + R(e) + QStringLiteral(",");
        open = false;
    }
}

void BreakdownFormulas::Run() {
    const bool cross = !m_opt.inRowOnly;
    int w = 0, O = 0, Hend = 0, rateRow = 0;
    double P = 0, base = 0;
    QString aList, bList, prefix;
    bool aOpen = false, bOpen = false, inBlock = false, generator = false;
    int blockCode = 0, markState = 0;
    char lastMark = 0;
    ::Run pipe, conduit;

    const int n = int(m_rows.size());
    for (int r = 1; r < n; ++r) {
        const int e = r + 1;
        const QString name = Text(r, B), unit = Text(r, D), remarks = Text(r, J);
        const int code = Code(r), nextCode = r + 1 < n ? Code(r + 1) : 0;
        const char nextMark = r + 1 < n ? MarkOf(Text(r + 1, J)) : 0;
        const double amount = Num(r, G), manDays = Num(r, I);
        const int cd = m_opt.trade && code > 0 && m_opt.classOfCode ? m_opt.classOfCode(code) : 0;
        const bool earthwork = IsEarthworkLine(code), quantityLump = IsQuantityLump(code, cd);
        const bool summaryPart = m_opt.trade && e <= 31;

        // Marks of the A and b sums; the consumables line (whose remarks name both rates) ends
        // the block's lists.
        if (IsRateCode(code)) {
            lastMark = 0;
            inBlock = false;
        } else if (const char own = MarkOf(remarks)) {
            lastMark = own;
            markState |= own == 'A' ? 1 : 2;
        }
        const bool total =
            m_opt.trade ? name.contains(QStringLiteral(" 計")) : Text(r, A).contains(QStringLiteral("計"));
        // The rate of a priced line, by which its price follows the master's list price.
        if (!summaryPart && !total && m_opt.trade && amount > 0 && code > 0 && m_opt.rateOfCode)
            Value(r, K, m_opt.rateOfCode(code));
        // Labour lines stand outside both sums, whatever mark the lines above them carried.
        const bool inList = inBlock && !IsRateOrLabourCode(code) && !IsLabourLine(code);
        if (inList && lastMark == 'A') {
            double rate = 0;
            if (RateAround(remarks, 1, 10, rate)) Value(r, K, rate);
            AddToList(aList, aOpen, e, nextMark == 'b' || IsRateOrLabourCode(nextCode));
        } else if (inList && lastMark == 'b') {
            double rate = 0;
            if (RateAround(remarks, 1, 5, rate)) Value(r, K, rate);
            AddToList(bList, bOpen, e, nextMark == 'A' || IsRateOrLabourCode(nextCode));
        }

        if (summaryPart) continue;

        // A work item's heading opens its block.
        // (Some headings name a 設備 without 工事, such as "# 【WAN_LAN配線設備】": the bracket marks
        // them as well.)
        if (name.indexOf(QLatin1Char('#')) >= 1 &&
            (name.indexOf(QStringLiteral("工事")) >= 1 || name.indexOf(QStringLiteral("【")) >= 1)) {
            w = O = Hend = pipe.start = conduit.start = e + 2;
            pipe.started = conduit.started = false;
            P = base = 0;
            aList.clear();
            bList.clear();
            aOpen = bOpen = false;
            markState = 0;
            lastMark = 0;
            rateRow = 0;
            pipe.flag = conduit.flag = true;
            inBlock = true;
            blockCode = code;
            generator = code == 30215;
        }

        // A labour total starts the count of the other lines' man-days again, also when it has
        // none.
        if (IsLabourTotal(code)) O = e + 1;
        // Man-days.
        if (manDays > 0) {
            // The metres or the count of an earthwork line stay as the writer wrote them.
            if (!IsRateCode(code) && !earthwork)
                Formula(r, I,
                        QStringLiteral("=ROUND(E") + R(e) + QStringLiteral("*H") + R(e) +
                            QStringLiteral(", 3)"));
            if (IsLabourTotal(code)) {
                // The consumables line carries money in its man-days column: it stays out of the sum.
                QString f =
                    QStringLiteral("=SUM(I") + R(w) + QStringLiteral(":I") + R(e - 1) + QStringLiteral(")");
                if (rateRow >= w && rateRow <= e - 1) f += QStringLiteral("-I") + R(rateRow);
                Formula(r, I, f);
                // The next labour line counts from the line right after this one.
                O = e + 1;
            } else if (IsLabourLine(code) && rateRow >= w && rateRow > 0) {
                // After the consumables line a labour line takes the man-days of every material
                // line (" b") of the block and those of the other lines (" A") since the last labour
                // line, as the writer adds them up.
                const auto sumIf = [](int from, int to, const char* mark) {
                    return QStringLiteral("SUMIF(J") + R(from) + QStringLiteral(":J") + R(to) +
                           QStringLiteral(",\"") + QLatin1String(mark) + QStringLiteral("\",I") + R(from) +
                           QStringLiteral(":I") + R(to) + QStringLiteral(")");
                };
                Formula(r, I,
                        QStringLiteral("=ROUND(") + sumIf(w, Hend, "* b*") + QStringLiteral("+") +
                            sumIf(std::min(O, Hend), Hend, "* A*") + QStringLiteral(", 3)"));
            } else if (IsLabourLine(code)) {
                Formula(r, I,
                        QStringLiteral("=ROUND(SUM(I") + R(O) + QStringLiteral(":I") + R(Hend) +
                            QStringLiteral("), 3)"));
            }
        }
        if (amount <= 0) continue;

        if (total) {
            if (!m_opt.trade) {
                Formula(r, G, QStringLiteral("=SUM(G4:G") + R(e - 1) + QStringLiteral(")"));
            } else {
                Formula(r, G,
                        QStringLiteral("=SUM(G") + R(w) + QStringLiteral(":G") + R(e - 1) +
                            QStringLiteral(")"));
                for (int col = C; col <= F; ++col)
                    Clear(r, col);
                LinkSummary(r);
            }
            continue;
        }

        if (!IsOutsideRunningSum(code)) {
            if (IsRateCode(code)) base = P;
            P += amount;
        }
        if (m_opt.trade && unit != QStringLiteral("式") && unit != QStringLiteral("面") && !earthwork &&
            !quantityLump) {
            FormulaText(r, B, QStringLiteral("=") + Lookup(e, 2));
            FormulaText(r, C, QStringLiteral("=") + Lookup(e, 3));
            FormulaText(r, D, QStringLiteral("=") + Lookup(e, 4));
            Formula(r, H, QStringLiteral("=") + Lookup(e, 8));
            Formula(r, F,
                    QStringLiteral("=ROUNDDOWN(") + Lookup(e, 6) + QStringLiteral("*K") + R(e) +
                        QStringLiteral("+0.5, 0)"));
        }
        if (In(code, 34440, 34442)) {
            Formula(r, G,
                    QStringLiteral("=ROUND(E") + R(e) + QStringLiteral("*F") + R(e) +
                        QStringLiteral(", -3)"));
            O = e + 1;
        } else {
            Formula(r, G, QStringLiteral("=E") + R(e) + QStringLiteral("*F") + R(e));
        }

        // The consumables line: the A and b sums at their rates, up to the next whole thousand.
        if (IsRateCode(code)) {
            Hend = e - 1;
            rateRow = e;
            const qsizetype atB = remarks.indexOf(QStringLiteral("B:"));
            const double rateB = atB >= 0 ? TDM1::TextToValue(remarks.mid(atB + 2, 5)) : 0;
            const double rateA = atB >= 4 ? TDM1::TextToValue(remarks.mid(3, atB - 4)) : 0;
            if (base > 0) Value(r, K, Fixed8(Num(r, F) / base));
            if (aList.endsWith(QLatin1Char(',')) || aList.endsWith(QLatin1Char(':'))) aList.chop(1);
            if (bList.endsWith(QLatin1Char(',')) || bList.endsWith(QLatin1Char(':'))) bList.chop(1);
            const bool bothAlways = generator || blockCode == 10180;
            QStringList terms;
            if (!aList.isEmpty() || bothAlways)
                terms << QStringLiteral("SUM(") + (aList.isEmpty() ? QStringLiteral("0") : aList) +
                             QStringLiteral(")*") + N(rateA);
            if (!bList.isEmpty()) terms << QStringLiteral("SUM(") + bList + QStringLiteral(")*") + N(rateB);
            if (terms.isEmpty()) terms << QStringLiteral("0");
            const QString block =
                QStringLiteral("SUM(G") + R(w) + QStringLiteral(":G") + R(Hend) + QStringLiteral(")");
            if (cross)
                CrossFormula(r, F,
                             QStringLiteral("=ROUND(") + terms.join(QLatin1Char('+')) +
                                 QStringLiteral(",-3)") + QStringLiteral("+IF(MOD(") + block +
                                 QStringLiteral(",1000)<>0,") + QStringLiteral("1000-MOD(") + block +
                                 QStringLiteral(",1000), 0)"));
            Value(r, L, markState);
            if (!aList.isEmpty() && !bList.isEmpty())
                prefix = QStringLiteral("=ROUND((SUM(") + aList + QStringLiteral(")+SUM(") + bList +
                         QStringLiteral("))*K");
            else if (!aList.isEmpty() || !bList.isEmpty())
                prefix = QStringLiteral("=ROUND(SUM(") + aList + bList + QStringLiteral(")*K");
            else
                prefix.clear();
            aList.clear();
            bList.clear();
            aOpen = bOpen = false;
            markState = 0;
        }

        // Fittings and supports of pipes, conduits and racks: a rate of the run's amounts above.
        const bool pipeRange = IsPipeRange(code), conduitRange = IsConduitRange(code);
        if (pipeRange || conduitRange) {
            ::Run& run = pipeRange ? pipe : conduit;
            // Any run by the metre after the last fittings starts the next run, also a pipe whose
            // name does not say 管 ("SGP 25", "ｶﾞｽﾌﾚｷ SUS 15"), as the writer counts it.
            if (run.flag && unit.contains(QStringLiteral("ｍ"))) {
                run.start = e;
                run.started = true;
                run.flag = false;
            }
            if (name.contains(QStringLiteral("同上"))) {
                double rate = 0;
                if (!RateAround(remarks.trimmed(), 2, 6, rate)) rate = 0;
                Value(r, K, rate);
                if (run.started && cross)
                    CrossFormula(r, F,
                                 QStringLiteral("=ROUNDUP(SUM(G") + R(run.start) + QStringLiteral(":G") +
                                     R(run.end) + QStringLiteral(")*K") + R(e) + QStringLiteral(",-1)"));
                run.flag = true;
            }
            if (!name.contains(pipeRange ? QStringLiteral("継手") : QStringLiteral("付属"))) run.end = e;
        }
        if (code == 30740) {
            double rate = 0;
            if (!RateAround(remarks.trimmed(), 2, 6, rate)) rate = 0;
            Value(r, K, rate);
        }

        // Labour, earthwork and cable-termination lines: man-days or counts at the unit in the remarks.
        const QString ef =
            QStringLiteral("=ROUND(F") + R(e) + QStringLiteral("*E") + R(e) + QStringLiteral(",-3)");
        const QString fi =
            QStringLiteral("=ROUND(I") + R(e) + QStringLiteral("*K") + R(e) + QStringLiteral(",-3)");
        if (IsLabourLine(code) || IsLabourTotal(code) || earthwork) {
            Value(r, K, TDM1::TextToValue(remarks));
            Formula(r, F, fi);
            Formula(r, G, ef);
        } else if (In(code, 34440, 34442)) {
            Value(r, K, TDM1::TextToValue(remarks));
            m_sheet.SetData(r, I - 1, Text(r, H));
            Formula(r, F, fi);
            Formula(r, G, ef);
        }

        // Percentage of the A and b sums.
        if (code == 10835 || code == 30815) {
            if (base > 0) Value(r, K, Fixed8(Num(r, F) / base));
            if (cross && !prefix.isEmpty()) CrossFormula(r, F, prefix + R(e) + QStringLiteral(",-3)"));
        }
        // Site expenses and overheads: a rate of the block's amounts above.
        if ((code == 10845 || code == 30885 || code == 10850 || code == 30890) && w >= 2) {
            const int end = code == 10845 || code == 30885 ? e - 1 : e - 2;
            double rate = 0;
            if (!RateAround(remarks.trimmed(), 2, 6, rate)) rate = 0;
            Value(r, K, rate);
            if (cross)
                CrossFormula(r, F,
                             QStringLiteral("=ROUND(SUM(G") + R(w) + QStringLiteral(":G") + R(end) +
                                 QStringLiteral(")*K") + R(e) + QStringLiteral(", -3)"));
        }
    }
}
