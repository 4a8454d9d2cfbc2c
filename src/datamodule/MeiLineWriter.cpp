/*
 * Writes one line of a cost breakdown into the grid per Run. Run looks the code up in the master,
 * picks a writing method by code and class, and then advances the line number unless the method
 * took the line back. The methods fill a Line, hand it to AppendRow and add its amount, if it has
 * one, to the running sums in m_rec. Those sums tie the lines together: priced items feed the
 * percentage bases, the cost sums and the man-days, from which percentages, consumables, labour,
 * site expenses and overheads are worked out, so these must come after the items they draw on.
 */
#include "datamodule/MeiLineWriter.h"

#include "app/TFm1.h"
#include "app/TFrameMu.h"
#include "datamodule/TDM1.h"
#include "platform/ClientDataSet.h"
#include "platform/Format.h"
#include "platform/Numbers.h"
#include "platform/StringGrid.h"

#include <QDateTime>

namespace {

bool In(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// Classes of the percentage and rate lines, which the writer never takes for a cost class.
bool IsSpecialClass(int cd) {
    return In(cd, 811, 821) || In(cd, 831, 838) || In(cd, 911, 916) || cd == 921 || cd == 922 || cd == 931;
}

enum MaterialRange { RangeDefault, RangeA, RangeB };

bool InMaterialRange(int code, int range) {
    switch (range) {
    case RangeA:
        return In(code, 11001, 17899);
    case RangeB:
        return code == 30740 || code == 30745 || code == 30755 || In(code, 31001, 35650);
    default:
        return In(code, 11001, 17899) || In(code, 31001, 35999);
    }
}

QString NowText() {
    return QStringLiteral("【") +
           FormatDateTime(QStringLiteral("yy.mm.dd hh:nn"), QDateTime::currentDateTime()) +
           QStringLiteral("】");
}

QString PositiveInt(long double v) {
    return v > 0 ? QString::number(Round(v)) : QString();
}
QString Pattern(const char* pattern, long double v) {
    return v > 0 ? FormatFloat(QString::fromLatin1(pattern), v) : QString();
}

qint64 Amount(long double v) {
    return Round(v);
}

} // namespace

MeiLineWriter::MeiLineWriter(TDM1& dm1, StringGrid& grid, int qty, int module, int code, int kno, int serial,
                             TDataWriteRec& rec, const QString& text)
    : m_dm1(dm1), m_fm1(dm1.Fm1()), m_grid(grid), m_qty(qty), m_module(module), m_code(code), m_kno(kno),
      m_serial(serial), m_rec(rec), m_text(text) {}

MeiLineWriter::Zai MeiLineWriter::LookupZai(TDM1& dm1, int code) {
    Zai zai;
    ClientDataSet& master = code >= 30000 ? dm1.CDSetNewE : dm1.CDSetNewM;
    std::vector<FieldValue> v;
    // A master that is not open answers like one without the code.
    if (master.Active()) {
        // Clears the filter and moves to the first record, even for code 0, so a caller that has
        // its own filter or place in the master must restore it.
        master.SetFiltered(false);
        master.First();
    }
    if (code <= 0) return zai;
    if (master.Active())
        v = master.Lookup(QStringLiteral("code"), code, QStringLiteral("code;cd;mei;siyo;tai;tan;bu;biko"));
    // Eight fields were asked for, so any other size is a failed lookup. The user is told, and
    // writing goes on with the record as it was first set up.
    if (v.size() != 8) {
        dm1.Fm1().ShowMessage((code >= 30000 ? QStringLiteral("電気設備 材料データファイル Code= ")
                                             : QStringLiteral("機械設備 材料データファイル Code= ")) +
                                  QString::number(code) + QStringLiteral(" でアクセスエラー"),
                              MsgIcon::Confirmation, {MsgButton::OK});
        return zai;
    }
    zai.code = v[0].AsInteger();
    zai.hasCd = !v[1].IsNull();
    zai.cd = zai.hasCd ? v[1].AsInteger() : 0;
    zai.mei = v[2].AsString();
    zai.siyo = v[3].AsString();
    zai.tai = v[4].AsString();
    zai.tan = v[5].AsCurrency().ToLongDouble();
    zai.bu = v[6].AsFloat();
    zai.biko = v[7].AsString();
    return zai;
}

double MeiLineWriter::Price(int code, int cd) const {
    return m_dm1.GetProjectPrice(code, cd);
}

void MeiLineWriter::Run() {
    m_zai = LookupZai(m_dm1, m_code);
    const int cd = m_zai.hasCd ? m_zai.cd : 0;
    const bool special = m_zai.hasCd && IsSpecialClass(cd);
    const int c = m_code;
    // Count equals module × 1000 on the first line of a run, 343000 for module 343, so that line
    // becomes the heading whatever its code.
    if (m_rec.Count == m_module * 1000)
        WriteHeading();
    else if (c == 0 || c == 10989 || c == 30989)
        WriteBlank();
    else if (c == 10988 || c == 30988)
        WriteComment();
    else if (c == 10100 || c == 10300 || c == 30200)
        WriteTradeHeading();
    else if (!special &&
             ((m_module < 500 && c < 10800) || (m_module >= 500 && c < 30805) || In(c, 34440, 34442)))
        WriteByClass();
    else {
        // Comes before the writing methods, as WritePricedItem needs the new group count.
        // Subheadings and rate costs arriving here end a group; lines settled in the branches
        // above leave it as it is.
        UpdateGroupState();
        if (In(c, 10926, 10979) || In(c, 30920, 30979))
            WriteSubHeading();
        else if (In(c, 10800, 10812) || In(c, 10825, 10842) || c == 13435 || c == 13440 || c == 13441 ||
                 In(c, 30805, 30820))
            WriteRateCost();
        else if (c == 10815 || In(c, 14712, 14724) || In(c, 14781, 14797) || In(c, 14821, 14892))
            WriteInsulation(10815);
        else if (c == 10822 || In(c, 14691, 14693))
            WriteInsulation(10822);
        else if (c == 10843 || c == 10845 || c == 30885)
            WriteSiteExpenses();
        else if (c == 10850 || c == 30890)
            WriteOverheads();
        else if (In(c, 34440, 34442))
            WriteLabour();
        else if (In(cd, 811, 821) && special)
            WritePercentage(m_rec.PercentBase1, true, RangeDefault);
        else if (In(cd, 911, 916) && special)
            WritePercentage(m_rec.PercentBase1, false, RangeDefault);
        else if (In(cd, 831, 838) && special)
            WritePercentage(m_rec.PercentBase2, false, RangeA);
        else if ((cd == 921 || cd == 922) && special)
            WritePercentage(m_rec.PercentBase2, false, RangeB);
        else if (cd == 931 && special)
            WriteQuantityRate();
        else
            WritePricedItem();
    }
    // A line taken back leaves its number to the next one. A method that returns without writing
    // and without setting m_takeBack, as WriteQuantityRate can, does use up a number.
    m_rec.Count += m_takeBack ? 0 : 1;
}

void MeiLineWriter::WriteByClass() {
    const int cd = m_zai.cd;
    // A record without a class, or with one not listed below, writes nothing, yet its number is
    // used up.
    if (!m_zai.hasCd) return;
    if (cd == 841 || cd == 842 || cd == 941 || cd == 942)
        WriteConsumables();
    else if (In(cd, 851, 856) || In(cd, 951, 953))
        WriteLabour();
    else if (cd == 861 || cd == 862 || cd == 961)
        WriteEarthwork(true, QStringLiteral("/m"));
    else if (cd == 981 || cd == 982)
        WriteEarthwork(false, QStringLiteral("/基"));
    else if (In(cd, 983, 987))
        WriteQuantityLine();
}

// --- Remark pieces ---

QString MeiLineWriter::CdText(bool blanksWhenNone) const {
    if (m_zai.hasCd) return QStringLiteral(" (") + QString::number(m_zai.cd).trimmed() + QStringLiteral(") ");
    return blanksWhenNone ? QStringLiteral("　　") : QString();
}

QString MeiLineWriter::RateText(double rate, int decimals) {
    if (rate == 1.0) return QStringLiteral(" 1.0");
    return QStringLiteral(" ") + FormatF(rate, decimals);
}

QString MeiLineWriter::Mark(bool material) const {
    // The letters tie a line to the two rates shown in the consumables line: A for what went into
    // OtherSum, b for MaterialSum. While MarkFlag is set, as WriteConsumables leaves it, lines
    // carry no mark.
    if (m_rec.MarkFlag != 0) return QString();
    return material ? QStringLiteral(" b") : QStringLiteral(" A");
}

// --- Rows ---

MeiLineWriter::Line MeiLineWriter::BaseLine() const {
    Line line;
    line.code = m_code;
    line.mei = m_zai.mei;
    line.siyo = m_zai.siyo;
    line.tai = m_zai.tai;
    line.kno = m_kno;
    return line;
}

void MeiLineWriter::AppendRow(const Line& line, bool showZeroCode) {
    // The new line goes before the total row, which stays last.
    m_grid.SetRowCount(m_grid.RowCount() + 1);
    // With 11 rows before the call there are 12 now, and the line goes to index 10, where the last
    // row stood until then. Its cells are overwritten from ColCode to ColKno, empty texts
    // included.
    const int row = m_grid.RowCount() - 2;
    const QString cells[] = {
        showZeroCode || line.code > 0 ? PositiveInt(line.code) : QString(),
        line.mei,
        line.siyo,
        line.tai,
        PositiveInt(line.su),
        Pattern("#,##", line.tan),
        Pattern("#,##", line.kin),
        Pattern("0.0000", line.bu),
        Pattern("0.000", line.nin),
        line.biko,
        PositiveInt(m_rec.Count),
        PositiveInt(line.kno),
    };
    // The array is indexed by column, so its twelve entries must keep the order of the constants
    // from ColCode to ColKno. A column added between them needs an entry too, or the loop reads
    // past the end.
    for (int col = TFrameMu::ColCode; col <= TFrameMu::ColKno; ++col)
        m_grid.SetCells(col, row, cells[col - TFrameMu::ColCode]);
}

// --- Headings, blanks and comments ---

void MeiLineWriter::WriteHeading() {
    Line line;
    line.code = m_code;
    line.mei = QStringLiteral(" # ") + m_zai.mei;
    line.biko = NowText();
    line.kno = m_kno;
    AppendRow(line);
}

void MeiLineWriter::WriteBlank() {
    Line line;
    line.code = m_code;
    line.kno = m_kno;
    // The second line of a run carries the legend of the remark column.
    if (m_rec.Count > 100000 && m_rec.Count % 1000 == 1) line.biko = QStringLiteral(" (cd)､掛率､他");
    AppendRow(line);
}

void MeiLineWriter::WriteComment() {
    Line line;
    line.code = m_code;
    line.mei = m_rec.Comment;
    line.kno = m_kno + 4;
    AppendRow(line);
}

void MeiLineWriter::WriteTradeHeading() {
    Line line;
    line.code = m_code;
    line.mei = m_zai.mei;
    line.biko = NowText();
    line.kno = m_kno;
    AppendRow(line);
}

void MeiLineWriter::WriteSubHeading() {
    if (m_qty <= 0) {
        m_takeBack = true;
        return;
    }
    Line line;
    line.code = m_code;
    line.mei = m_zai.mei;
    line.kno = m_kno;
    AppendRow(line);
    // A subheading starts new bases, so the percentage lines after it cover just the items below
    // it.
    m_rec.PercentBase1 = 0;
    m_rec.PercentBase2 = 0;
}

// --- Percentage and rate lines ---

void MeiLineWriter::WritePercentage(qint64 base, bool reset2ByCode, int materialRange) {
    const double rate = Price(m_code, m_zai.cd);
    // Raises the amount to the next ten: 12345 at 0.3 is 3703.5, a tenth of it, 370.35, goes up to
    // 371, and the amount is 3710.
    const qint64 amount = CeilAmount(static_cast<long double>(base) * rate * 0.1L) * 10;
    const int cd = m_zai.cd;
    // An amount of 0 is treated in three ways: classes 831 to 838 are skipped while the total is 0
    // too, 921 and 922 are skipped whatever the total, the others are written. A skipped line
    // leaves the bases for a later one.
    bool written = true;
    if (In(cd, 831, 838))
        written = amount + m_rec.Total >= 1;
    else if (cd == 921 || cd == 922)
        written = amount >= 1;
    if (!written) return;
    Line line = BaseLine();
    line.su = 1;
    line.tan = line.kin = amount;
    line.biko = CdText(true) + RateText(rate, 2) + Mark(true);
    AppendRow(line);
    (InMaterialRange(m_code, materialRange) ? m_rec.MaterialSum : m_rec.OtherSum) += amount;
    m_rec.Total += amount;
    const int c = m_code;
    // Used bases are cleared, so that the next percentage does not take the same items again.
    // Classes 831 to 838 clear both, so a percentage on PercentBase1 has to come before them.
    if (In(cd, 811, 821) || In(cd, 911, 916)) m_rec.PercentBase1 = 0;
    if (In(cd, 831, 838)) m_rec.PercentBase1 = 0;
    if (In(cd, 831, 838) || cd == 921 || cd == 922) m_rec.PercentBase2 = 0;
    // Pipes with fittings only take no supports.
    if (reset2ByCode && TDM1::MaterialKindOfCode(c) == 2) m_rec.PercentBase2 = 0;
}

// The rate is multiplied by the quantity here, not by a base, so the percentage bases stay
// untouched.
void MeiLineWriter::WriteQuantityRate() {
    const double rate = Price(m_code, m_zai.cd);
    const qint64 amount = Amount(static_cast<long double>(m_qty) * rate);
    if (amount + m_rec.Total < 1) return;
    Line line = BaseLine();
    line.su = 1;
    line.tan = line.kin = amount;
    line.biko = CdText(true) + RateText(rate, 2) + Mark(true);
    AppendRow(line);
    (InMaterialRange(m_code, RangeB) ? m_rec.MaterialSum : m_rec.OtherSum) += amount;
    m_rec.Total += amount;
}

// --- Cost lines of the classes ---

void MeiLineWriter::WriteConsumables() {
    const bool electrical = m_code >= 30000;
    const double rateA = Price(electrical ? 30776 : 10761, 0);
    const double rateB = Price(electrical ? 30775 : 10760, 0);
    const qint64 raw = Round(static_cast<long double>(m_rec.OtherSum) * rateA) +
                       Round(static_cast<long double>(m_rec.MaterialSum) * rateB);
    const qint64 r = TDM1::RoundUnitCost(1000, raw);
    const qint64 sum = m_rec.OtherSum + m_rec.MaterialSum;
    // The line brings the priced lines and itself up to a whole thousand.
    const qint64 pad = 1000 - Round(Frac(static_cast<long double>(sum) / 1000.0L) * 1000);
    const qint64 price = m_rec.Total <= 0 ? 0 : Trunc(r / 1000.0L) * 1000 + pad;
    // Kept for codes 10835 and 30815, which WriteRateCost rates on the sum as it stood here.
    m_rec.ConsumablesBase = sum;
    Line line = BaseLine();
    line.su = 1;
    line.tan = line.kin = price;
    line.bu = m_rec.OtherSum;
    line.nin = m_rec.MaterialSum;
    line.biko = QStringLiteral(" A:") + FormatF(rateA, 3) + QStringLiteral(",B:") + FormatF(rateB, 3);
    AppendRow(line);
    m_rec.Count += 1;
    Line blank;
    blank.code = m_code;
    blank.kno = m_kno;
    AppendRow(blank);
    m_rec.Total += price;
    // The flag changes later lines: Mark returns nothing, and WriteLabour takes in the material
    // man-days.
    m_rec.MarkFlag = -1;
}

void MeiLineWriter::WriteLabour() {
    double unit = Price(m_code, 0);
    // A price under 10 is taken as not set and gives way to the general one of code 10770.
    if (unit < 10) unit = Price(10770, 0);
    // Before the consumables line labour covers the other man-days alone, after it the material
    // ones as well. The other man-days are cleared once read, so that a second labour line does
    // not charge them again.
    const double manDays =
        m_rec.MarkFlag == 0 ? m_rec.OtherManDays : m_rec.MaterialManDays + m_rec.OtherManDays;
    m_rec.OtherManDays = 0;
    double factor = manDays;
    qint64 amount = 0;
    if (manDays > 0 || m_qty > 0) {
        Line line = BaseLine();
        line.kno = m_kno + (m_rec.MarkFlag == -1 ? 3 : 1);
        if (In(m_code, 34440, 34442)) {
            // Cable terminations: the count of terminations at the master's labour factor.
            factor = m_qty * m_zai.bu;
            // The factor, not the man-days, sets the price here: 20 terminations at bu 0.15 give
            // 3, multiplied by the price of code 30781.
            unit = Price(30781, 0);
            amount = TDM1::RoundUnitCost(1000, Round(static_cast<long double>(unit) * factor));
        } else {
            amount = TDM1::RoundUnitCost(1000, Round(static_cast<long double>(unit) * manDays));
        }
        line.su = 1;
        line.tan = line.kin = amount;
        line.bu = factor;
        line.nin = manDays;
        line.biko = QStringLiteral(" @ ") + FormatN(unit, 0, 5);
        if (In(m_module, 341, 349) && m_code == 10790) m_rec.FireInstallLabour = amount;
        AppendRow(line);
    } else {
        m_takeBack = true;
    }
    m_rec.Total += amount;
    // Set even when no row was written: LastLabour is then 0, and the rate costs that follow do
    // not pick up an older labour amount.
    m_rec.LastLabour = amount;
}

void MeiLineWriter::WriteEarthwork(bool fallback, const QString& unitSuffix) {
    if (m_qty < 1) {
        m_takeBack = true;
        return;
    }
    double unit = Price(m_code, 0);
    // The per-metre classes fall back to the price of code 10780; the others keep their own, even
    // at 0.
    if (fallback && unit < 10) unit = Price(10780, 0);
    const qint64 amount = TDM1::RoundUnitCost(1000, CeilAmount(static_cast<long double>(m_qty) * unit));
    Line line = BaseLine();
    line.su = 1;
    line.tan = line.kin = amount;
    line.nin = m_qty;
    line.biko = QStringLiteral(" @ ") + FormatN(unit, 0, 5) + unitSuffix;
    AppendRow(line);
    m_rec.Total += amount;
}

void MeiLineWriter::WriteQuantityLine() {
    if (m_qty < 1) {
        m_takeBack = true;
        return;
    }
    const qint64 amount =
        TDM1::RoundUnitCost(1000, CeilAmount(static_cast<long double>(m_qty) * Price(m_code, 0)));
    Line line = BaseLine();
    line.su = 1;
    line.tan = line.kin = amount;
    // The unit price is already in the amount, so the remark shows a fixed 1.0 in its place.
    line.biko = CdText(false) + RateText(1.0, 2);
    AppendRow(line);
    m_rec.Total += amount;
}

// --- Cost lines of the section's end ---

void MeiLineWriter::WriteRateCost() {
    if (m_code == 30805 && m_dm1.GetYotoKind() == 0) return;
    double rate = Price(m_code, 0);
    const int c = m_code;
    // A code that matches none of the cases below leaves b at 0. For 10800, a last labour amount
    // of 225000 at a rate of 0.25 gives b = 56250.
    long double b = 0;
    if (c == 10800 || c == 10805 || c == 10810 || c == 10815 || c == 10822 || c == 10825 || c == 10830)
        b = CeilAmount(rate * static_cast<long double>(m_rec.LastLabour));
    else if (c == 10831)
        b = CeilAmount(rate * static_cast<long double>(m_rec.OtherSum));
    else if (c == 10835 || c == 30815)
        b = CeilAmount(rate * static_cast<long double>(m_rec.ConsumablesBase));
    else if (In(c, 10840, 10842))
        b = CeilAmount(rate * static_cast<long double>(m_rec.FireInstallLabour));
    else if (c == 13435 || c == 13440 || c == 13441) {
        b = CeilAmount(static_cast<long double>(m_qty) * m_zai.tan);
        rate = 1.0;
    } else if (c == 30805 || c == 30810 || c == 30820)
        b = CeilAmount(rate * (static_cast<long double>(m_rec.OtherSum) + m_rec.MaterialSum));
    const qint64 amount = m_rec.Total <= 0 ? 0 : TDM1::RoundUnitCost(1000, b);
    if (amount <= 1) return;
    Line line = BaseLine();
    line.su = 1;
    line.tan = line.kin = amount;
    line.biko = CdText(true) + RateText(rate, 3);
    AppendRow(line);
    m_rec.Total += amount;
}

void MeiLineWriter::WriteInsulation(int headerCode) {
    const double unit = Price(10770, 0);
    double rate = Price(m_code, 31);
    if (rate == 0) rate = 1.0;
    // Material at its rate plus labour at the general price, times the quantity: tan 1000 at rate
    // 1.0, bu 0.05, unit 20000 and quantity 10 give (1000 + 1000) × 10 = 20000.
    const long double v =
        (m_zai.tan * static_cast<long double>(rate) + static_cast<long double>(m_zai.bu) * unit) * m_qty;
    qint64 amount = TDM1::RoundUnitCost(1000, Round(v));
    // Lines of other codes add to InsulationSum and take their number back; the header code then
    // shows the sum in one row. Lines of 40000 and 25000 followed by a header of 0 give a row of
    // 65000, while Total has grown by each amount as it came.
    m_rec.InsulationSum += amount;
    if (m_rec.Total < 1) {
        amount = 0;
        m_rec.InsulationSum = 0;
    }
    if (m_code == headerCode && m_rec.InsulationSum > 0) {
        Line line = BaseLine();
        line.su = 1;
        line.tan = line.kin = m_rec.InsulationSum;
        line.biko = CdText(true) + RateText(rate, 2);
        AppendRow(line);
        m_rec.InsulationSum = 0;
    } else {
        m_takeBack = true;
    }
    m_rec.Total += amount;
}

void MeiLineWriter::WriteSiteExpenses() {
    // From here OtherManDays holds the total before site expenses, for WriteOverheads to rate.
    // With a total of 10000000 and expenses of 1000000, overheads are taken of 10000000, not
    // 11000000. A labour line in between would clear it.
    m_rec.OtherManDays = m_rec.Total;
    const double rate = Price(m_code, 0);
    const qint64 amount =
        m_rec.Total <= 0
            ? 0
            : TDM1::RoundUnitCost(1000, CeilAmount(static_cast<long double>(m_rec.Total) * rate));
    Line line = BaseLine();
    line.su = 1;
    line.tan = line.kin = amount;
    line.biko = CdText(true) + RateText(rate, 3);
    AppendRow(line);
    m_rec.Total += amount;
}

void MeiLineWriter::WriteOverheads() {
    const double rate = Price(m_code, 0);
    const qint64 amount =
        m_rec.Total <= 0
            ? 0
            : TDM1::RoundUnitCost(1000, CeilAmount(static_cast<long double>(m_rec.OtherManDays) * rate));
    Line line = BaseLine();
    line.su = 1;
    line.tan = line.kin = amount;
    line.biko = CdText(true) + RateText(rate, 3);
    AppendRow(line);
    m_rec.Total += amount;
    for (int i = 0; i < 2; ++i) {
        m_rec.Count += 1;
        Line blank;
        blank.code = m_code;
        blank.kno = m_kno + 4;
        AppendRow(blank);
    }
    // With the overheads at number N the blank rows take N + 1 and N + 2; this step and Run's own
    // bring the next line to N + 4.
    m_rec.Count += 1;
    // The closing: the trade's total record and the work item's own record are looked up (a
    // master without them is reported), and the work item's row in its summary grid gets its key.
    LookupZai(m_dm1, m_code < 30000 ? 10900 : 30900);
    ClientDataSet& master = m_code < 30000 ? m_dm1.CDSetNewM : m_dm1.CDSetNewE;
    if (master.Active()) master.Lookup(QStringLiteral("cd"), m_module, QStringLiteral("code;cd;mei"));
    const int key = m_kno + 5;
    const int row = m_dm1.GetSummaryItemRow(key);
    if (row < 3 || row > 50) return;
    // The key's thousands choose the grid: m_kno 3410 gives key 3415 and so MOGrid30. A key
    // outside 3000 to 5999 has no grid and is not entered.
    StringGrid* summary = key / 1000 == 3   ? &m_fm1.MOGrid30
                          : key / 1000 == 4 ? &m_fm1.MOGrid40
                          : key / 1000 == 5 ? &m_fm1.MOGrid50
                                            : nullptr;
    if (summary) summary->SetCells(0, row, QString::number(key));
}
