// Readers of the numbers that equipment and specification texts carry, and the helpers of the
// trunk-line grid MOGrid55.
#include "datamodule/TDM1.h"

#include "app/TFm1.h"
#include "platform/ByteText.h"
#include "platform/Numbers.h"
#include "platform/StringGrid.h"
#include "trades/electrical/common/TrunkLineTables.h"

#include <algorithm>

namespace {

int WholeValue(const QString& text) {
    return RoundInt(TDM1::TextToValue(text));
}

// The rating written between "×" and "kw"; 0 without "kw".
double RatingBeforeKw(const QString& text) {
    // The markers are found by byte position, as the texts are cut in code page 932.
    const int kwPos = bytetext::Pos(QStringLiteral("kw"), text);
    if (kwPos <= 0) return 0;
    // A rating written without "×" ("5.5kw") is read from the start of the text.
    const QString times = QStringLiteral("×");
    const int timesPos = bytetext::Pos(times, text);
    const int from = timesPos > 0 ? timesPos + bytetext::Length(times) : 1;
    return kwPos > from ? TDM1::TextToValue(bytetext::Mid(text, from, kwPos - from)) : 0;
}

// The count after the first "-" of a load text, every digit of it ("-12" is twelve units, not
// one); 0 when no digit follows the "-".
int CountAfterDash(const QString& text, int dashPos) {
    int digits = 0;
    const int length = bytetext::Length(text);
    while (dashPos + digits + 1 <= length) {
        const QString next = bytetext::Mid(text, dashPos + digits + 1, 1);
        if (next.size() != 1 || next.at(0) < QLatin1Char('0') || next.at(0) > QLatin1Char('9')) break;
        ++digits;
    }
    return digits > 0 ? WholeValue(bytetext::Mid(text, dashPos + 1, digits)) : 0;
}

double RatingTimesCount(double rating, int count) {
    return static_cast<double>(static_cast<long double>(rating) * count);
}

// A count of the trunk-line grid one up or down, never below 0.
int Stepped(int value, int step) {
    return std::max(0, value + (step >= 0 ? 1 : -1));
}

// "a" + sep + "b" with a stepped for steps 0 and -1 and b for 2 and -2 (b read from at most the
// two characters after the separator); false for any other step.
bool StepPair(const QString& text, const QString& sep, int step, QString& result) {
    if (step != 0 && step != -1 && step != 2 && step != -2) return false;
    const int sepPos = bytetext::Pos(sep, text);
    int a = WholeValue(bytetext::Left(text, sepPos - 1));
    int b = WholeValue(bytetext::Mid(text, sepPos + bytetext::Length(sep), 2));
    if (step == 0 || step == -1) {
        a = Stepped(a, step);
    } else {
        b = Stepped(b, step);
    }
    result = QString::number(a) + sep + QString::number(b);
    return true;
}

} // namespace

double TDM1::ParseLoadText(const QString& text, int& size, int mode, int& units) const {
    const int phiPos = bytetext::Pos(QStringLiteral("φ"), text);
    size = phiPos > 0 ? WholeValue(bytetext::Left(text, phiPos - 1)) : 0;

    const double rating = RatingBeforeKw(text);
    int count = 1;
    if (const int dashPos = bytetext::Pos(QStringLiteral("-"), text); dashPos > 0)
        count = CountAfterDash(text, dashPos);

    units = 1;
    if (mode == 1) {
        // The pump units of the water-supply pump; none known without the pump-and-tank grid.
        const StringGrid* pumps = m_fm1.Registry().FindAs<StringGrid>(QStringLiteral("tmsC346"));
        units = pumps ? GetCellNum(*pumps, 5, 1) : 0;
    }
    return RatingTimesCount(rating, count);
}

double TDM1::ParseKwCount(const QString& text, int& count) const {
    const double rating = RatingBeforeKw(text);
    // A "-" that opens the text is a dash of the name, not a count.
    const int dashPos = bytetext::Pos(QStringLiteral("-"), text);
    count = dashPos > 1 ? CountAfterDash(text, dashPos) : 1;
    return RatingTimesCount(rating, count);
}

int TDM1::ParseFloorCountText(const QString& text, int& a, int& b, int& c, int& d) const {
    if (text.isEmpty()) return 0;
    const QString t = TrimText(text);
    a = b = c = d = 0;
    const auto pos = [&t](const char* marker) { return bytetext::Pos(QString::fromLatin1(marker), t); };
    const int pF = pos("F"), pM = pos("M"), pE = pos("E"), pR = pos("R"), pT = pos("T");
    // Each piece may run on past its marker: the number is read up to the first letter, and an "E"
    // after the digits of such a piece is the next marker, not an exponent.
    a = WholeValue(bytetext::Mid(t, pF + 1, pM - 1));
    b = WholeValue(bytetext::Mid(t, pM + 1, pE - 1));
    c = WholeValue(bytetext::Mid(t, pE + 1, pR - 1));
    d = WholeValue(bytetext::Mid(t, pR + 1, pT - 1));
    return WholeValue(bytetext::Left(t, pF - 1));
}

void TDM1::RegExSubMatches(const QString& text, const QString& pattern, QString& first) {
    // The shared objects live from the data module's creation to its end; a call outside that
    // time gets fresh ones rather than none.
    if (!SharedRegExp) SharedRegExp = std::make_unique<RegExp>();
    if (!SubMatchList) SubMatchList = std::make_unique<QStringList>();
    first.clear();
    SubMatchList->clear();
    SharedRegExp->SetIgnoreCase(true);
    SharedRegExp->SetGlobal(true);
    SharedRegExp->SetPattern(pattern);
    const QList<RegExpMatch> matches = SharedRegExp->Execute(text);
    if (matches.isEmpty()) return;
    for (const RegExpMatch& match : matches)
        *SubMatchList << match.SubMatches;
    first = matches.first().SubMatches.value(0);
}

QString TDM1::RemoveBlanks(const QString& text) {
    if (!SharedRegExp) SharedRegExp = std::make_unique<RegExp>();
    SharedRegExp->SetIgnoreCase(true);
    SharedRegExp->SetGlobal(true);
    SharedRegExp->SetPattern(QStringLiteral("(\\s*)"));
    return SharedRegExp->Replace(text, QString());
}

void TDM1::AddFixedTrunkRow(int row) {
    if (row > 0) m_fm1.FixedTrunkRows << QString::number(row);
}

bool TDM1::IsFixedTrunkRow(int row) const {
    return row >= 1 && m_fm1.FixedTrunkRows.contains(QString::number(row));
}

bool TDM1::IsVoltageDropOver(int row) const {
    const StringGrid& grid = m_fm1.MOGrid55;
    const int length = WholeValue(grid.Cells(7, row)) + WholeValue(grid.Cells(8, row));
    const double drop = TextToValue(bytetext::Left(grid.Cells(9, row), 4));
    // The grid holds no row kind here; the general length bands apply.
    const int allowed = GetAllowedVoltageDrop(length, 0);
    // The check runs while the grid is painted: an adjustment below 30 % counts as 80 % here, and
    // the project's own value stays as the user set it.
    const int rate = m_fm1.gEVrit < 30 ? 80 : m_fm1.gEVrit;
    return Round(static_cast<long double>(allowed) * 93 / rate) < Round(static_cast<long double>(drop) * 100);
}

void TDM1::StepCountText(const QString& text, QString& result, int step, int row) const {
    result = text;
    if (text.isEmpty()) return;
    const QString plus = QStringLiteral("+"), slash = QStringLiteral("/");
    switch (GetYotoKind()) {
    case 0:
        if (bytetext::Pos(plus, text) > 0) {
            StepPair(text, plus, step, result);
        } else {
            result = QString::number(Stepped(WholeValue(text), step));
        }
        break;
    case 1:
        result = QString::number(Stepped(WholeValue(text), step));
        break;
    case 2:
        if (bytetext::Pos(QStringLiteral("J"), m_fm1.MOGrid55.Cells(0, row)) > 0 &&
            bytetext::Pos(slash, text) > 0) {
            StepPair(text, slash, step, result);
        } else if (step >= -1 && step <= 1) {
            result = QString::number(Stepped(WholeValue(text), step));
        }
        break;
    default:
        break;
    }
}
