// The priced item line of the breakdown writer, with the equipment that is priced by rules of its
// own (treatment tanks, amplifier racks, panels, exchanges) and the groups of panel parts that are
// added into their panel's line.
#include "datamodule/MeiLineWriter.h"

#include "app/TFm1.h"
#include "app/TFrameMu.h"
#include "datamodule/TDM1.h"
#include "platform/Format.h"
#include "platform/Numbers.h"
#include "platform/StringGrid.h"

#include <cmath>

namespace {

bool In(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

bool IsGroupCode(int code) {
    return In(code, 37751, 37757) || In(code, 37761, 37767) || In(code, 37850, 37874) ||
           In(code, 37890, 37949);
}

// A lump sum: the whole line's price as one item, rounded to thousands.
void MakeLump(MeiLineWriter::Line& line) {
    // su and tan have to be multiplied before they are overwritten: su 4 at tan 2500 becomes su 1
    // at tan 10000. The labour figures stay as they were, so a caller that wants them per lump
    // converts them itself.
    line.kin = TDM1::RoundUnitCost(1000, line.su * line.tan);
    line.tan = line.kin;
    line.su = 1;
}

QString WithoutPerMinute(QString text) {
    return text.remove(QStringLiteral("/min"));
}

} // namespace

// From 24 floors on the formula takes over without a step: 24 gives 60, 25 gives 62.5, raised to
// 63. Zero floors also reaches it and gives 0, which the rack pricing must catch before taking a
// logarithm.
int MeiLineWriter::AmplifierCircuits(int floors) {
    if (In(floors, 1, 5)) return 15;
    if (In(floors, 6, 14)) return 40;
    if (In(floors, 15, 23)) return 60;
    return CeilInt(floors * 2.5L);
}

// Negative variables count as 0, and the sum is rounded up once, at the end: 2 dwellings of type 1
// and 3 large ones of type 5 give 5 × 3.5 = 17.5, so 18.
int MeiLineWriter::DisposerPersons(const TFm1& fm1) {
    const auto var = [&fm1](int code) { return std::max(0, fm1.GetDListVar(code)); };
    // Dwellings of types 5 and 6 house 2 persons when small (40 m² or less on average), else 3.5.
    long double average5 = 0, average6 = 0;
    // The average is raised to a whole number before it meets the limit of 40: 121 over 3
    // dwellings is 40.33, becomes 41 and counts as large. Testing the count first avoids a
    // division by zero.
    if (var(105) > 0) average5 = Ceil(static_cast<long double>(var(305)) / var(105));
    average6 = var(106) > 0 ? static_cast<long double>(Ceil(static_cast<long double>(var(306)) / var(106)))
                            : average5;
    long double persons = 0;
    for (int type = 1; type <= 4; ++type)
        persons += var(100 + type) * 3.5L;
    persons += var(105) * (average5 <= 40 ? 2.0L : 3.5L);
    persons += var(106) * (average6 <= 40 ? 2.0L : 3.5L);
    return CeilInt(persons);
}

// The counts are read from the name of the list line just before this one (m_serial - 1), so that
// line must stay directly ahead of the panel's own.
void MeiLineWriter::SlotCounts(int& a, int& b, int& c, int& d, int& e) const {
    QString name;
    m_fm1.GetDListName(m_module, m_code, m_serial - 1, name);
    double vb = 0, ve = 0, vd = 0, vc = 0;
    // ParseSlotCounts returns a and fills the others in the order b, e, d, c. Exchanging two
    // arguments would still compile but swap the counts in texts and prices.
    a = RoundInt(TDM1::ParseSlotCounts(name, vb, 0, ve, vd, vc));
    b = RoundInt(vb);
    c = RoundInt(vc);
    d = RoundInt(vd);
    e = RoundInt(ve);
}

void MeiLineWriter::UpdateGroupState() {
    if (!IsGroupCode(m_code)) {
        m_rec.GroupActive = false;
        m_rec.GroupCount = 0;
        m_rec.GroupFirstLine = 0;
        m_rec.GroupPrice = 0;
        m_rec.GroupFactor = 0;
        return;
    }
    m_rec.GroupActive = true;
    if (m_code == 37890) m_rec.GroupCount = 0;
    m_rec.GroupCount += 1;
    if (m_rec.GroupCount == 1) m_rec.GroupFirstLine = m_rec.Count;
}

void MeiLineWriter::WritePricedItem() {
    Line line = BaseLine();
    const int cd = m_zai.hasCd ? m_zai.cd : 0;
    line.su = m_qty;
    if (m_code < 30000 && (cd == 11 || cd == 13 || cd == 15)) {
        // Pipes: the run with its allowance; the joint and support lines that follow get their
        // quantity so that the module passes them next.
        line.su = Round(m_qty * static_cast<long double>(Price(10731, 0)));
        m_fm1.SetDListQtyByName(m_module, QStringLiteral("同上継手・接合材"), 1, m_serial);
        m_fm1.SetDListQtyByName(m_module, QStringLiteral("同上支持材"), 1, m_serial);
    } else if (In(m_code, 31001, 31599) && cd == 11) {
        line.su = Round(m_qty * static_cast<long double>(Price(30702, 0)));
        m_fm1.SetDListQtyByName(m_module, QStringLiteral("同上付属品"), 1, m_serial);
    } else if (m_code >= 30000 && cd == 13) {
        line.su = Round(m_qty * static_cast<long double>(Price(30701, 0)));
    }
    // A rate of 0 is taken as 1.0, so that the item keeps its master price instead of dropping to
    // nothing.
    double rate = Price(m_code, cd);
    if (rate == 0) rate = 1.0;
    line.tan = TDM1::RoundUnitCost(1, m_zai.tan * static_cast<long double>(rate));
    line.kin = line.su * line.tan;
    double factor = m_zai.bu;
    line.nin = static_cast<double>(line.su * static_cast<long double>(m_zai.bu));
    m_rate = rate;
    ApplyEquipmentRules(line, factor);
    // A line without an amount is dropped while the total is still 0; once something has been
    // priced it is written. The return leaves m_takeBack alone, so Run still uses up a line
    // number.
    if (line.kin + m_rec.Total < 1) return;
    line.bu = factor;
    line.biko = m_qty > 0 ? CdText(false) + RateText(rate, 2) : QString();
    if (m_rec.GroupActive && m_rec.GroupCount == 1) {
        m_rec.GroupPrice = Round(line.tan);
        m_rec.GroupFactor = factor;
    } else if (m_rec.GroupActive && m_rec.GroupCount > 1 && WriteGroupMember(line, factor)) {
        return;
    }
    const qint64 amount = Round(line.kin);
    const bool material = In(m_code, 11001, 17899) || (In(m_code, 31001, 35999) && !In(cd, 51, 89));
    if (material) {
        const bool metre = line.tai == QStringLiteral("ｍ");
        // The two bases feed the percentage lines that follow. Below 30000 metre lines enter both;
        // from 30000 on PercentBase1 goes by class 11 and PercentBase2 by the metre unit.
        if ((m_code < 30000 && metre) || (m_code >= 30000 && cd == 11)) m_rec.PercentBase1 += amount;
        m_rec.MaterialSum += amount;
        m_rec.MaterialManDays += line.nin;
        if (metre) m_rec.PercentBase2 += amount;
        line.biko += Mark(true);
        if (!m_text.isEmpty()) line.biko += QStringLiteral(" ﾎ") + m_text;
    } else {
        m_rec.OtherSum += amount;
        m_rec.OtherManDays += line.nin;
        line.biko += Mark(false);
    }
    // These codes clear the second base after their own amount went in, so a later percentage on
    // it covers neither them nor the lines before.
    if (In(m_code, 12314, 12350) || In(m_code, 13903, 13920)) m_rec.PercentBase2 = 0;
    AppendRow(line);
    m_rec.Total += amount;
}

// Adds a part to the panel's row already in the grid; true tells the caller not to add the amounts
// again. For 2 panels at 10000 and a part of 3 at 500, GroupPrice becomes 11500, the panel's row
// shows 23000 and the total grows by 3000.
bool MeiLineWriter::WriteGroupMember(const Line& line, double factor) {
    const int row = TDM1::FindRowByText(m_grid, QString::number(m_rec.GroupFirstLine), TFrameMu::ColNo);
    // Without its panel's line (not written while the work item had no amount yet) the member
    // stands as a line of its own, so that its amount still reaches the total.
    if (m_rec.GroupFirstLine <= 0 || row <= 0) return false;
    const long double n = m_grid.Ints(TFrameMu::ColSu, row);
    const qint64 amount = Round(line.kin);
    m_rec.GroupPrice += amount;
    m_rec.GroupFactor += static_cast<double>(line.su * static_cast<long double>(factor));
    m_grid.SetCells(TFrameMu::ColTan, row, FormatFloat(QStringLiteral("#,##"), m_rec.GroupPrice));
    m_grid.SetCells(TFrameMu::ColKin, row, FormatFloat(QStringLiteral("#,##"), n * m_rec.GroupPrice));
    m_grid.SetCells(TFrameMu::ColBu, row, FormatFloat(QStringLiteral("0.0000"), m_rec.GroupFactor));
    m_grid.SetCells(TFrameMu::ColNin, row, FormatFloat(QStringLiteral("0.000"), n * m_rec.GroupFactor));
    Line member = line;
    m_dm1.LookupZaiMei(m_code, true, member.mei);
    member.bu = factor;
    member.kin = 0;
    member.nin = 0;
    AppendRow(member);
    const long double added = static_cast<long double>(amount) * n;
    m_rec.Total += Round(added);
    m_rec.OtherSum += Round(added);
    // ApplyEquipmentRules has set nin to 0 for parts, so the man-days are worked out here from the
    // factor and the number of panels.
    m_rec.OtherManDays += static_cast<double>(line.su * static_cast<long double>(factor) * n);
    return true;
}

void MeiLineWriter::ApplyEquipmentRules(Line& line, double& factor) {
    const int c = m_code;
    const long double rate = m_rate;
    if (In(c, 37071, 37074)) MakeLump(line);

    if (c == 20343 || c == 20344) {
        const int n = DisposerPersons(m_fm1);
        // Without persons there is no tank to price (the size formula has no value at 0).
        long double price = 0;
        if (n > 0) {
            // The formulas give thousands, hence the factor 1000 below. For n = 100, code 20343
            // gives ln 100 × 8212 - 31193 = 6624.66, raised to 6625; code 20344 turns 100 into
            // 3.5, 4 and then 16, and ln 16 × 5358 - 10944 is raised to 3912.
            price = c == 20343
                        ? Ceil(std::log(static_cast<long double>(n)) * 8212 - 31193)
                        : Ceil(std::log(static_cast<long double>(Ceil(Ceil(n * 35 * 0.001L) * 4.0L))) * 5358 -
                               10944);
        }
        line.kin = TDM1::RoundUnitCost(1000, Round(price * 1000 * rate));
        line.tan = line.kin;
        line.su = 1;
        m_persons = n;
    }

    if (c == 38405 || c == 38414) {
        const int p = AmplifierCircuits(m_fm1.gEt_Ukai + m_fm1.gEt_Gkai);
        long double list = 0;
        if (c == 38405) {
            // The rack is sized by quantity times circuits and priced as one piece. 65 on ten
            // floors is 65 × 40 = 2600, the first size on the straight line: 2600 × 80 + 3000000 =
            // 3208000 before the rate.
            const long double m = static_cast<long double>(m_qty) * p;
            // A rack without circuits or output has no size to price.
            factor = m > 0 ? static_cast<double>(3.98L * std::pow(m, 0.3275L)) : 0.0;
            if (m > 0) list = m < 2600 ? Ceil((std::log(m) * 731.6L - 2889.5L) * 1000) : m * 80 + 3000000;
            line.su = 1;
            line.siyo = QStringLiteral("ﾗｯｸ架 %1w %2L").arg(m_qty).arg(p);
        } else {
            factor = static_cast<double>(p * 0.0587L + 2.3746L);
            list = Ceil(std::pow(static_cast<long double>(p), 0.3178L) * 100399);
            line.su = m_qty;
            line.siyo = QStringLiteral("壁掛型 %1L").arg(p);
        }
        line.tan = TDM1::RoundUnitCost(1000, Round(list * rate));
        line.kin = line.tan * line.su;
        line.nin = static_cast<double>(line.su * factor);
    }

    if (m_module == 571) {
        // Assigned, not added: the last of these lines before 39978 sets the base of its share. A
        // base of 2000000 at 0.15 gives 300000.
        if (In(c, 39951, 39967)) m_rec.EquipmentSum = Round(line.tan);
        if (c == 39978) {
            double r = Price(30621, 0);
            if (r == 0 || r > 1) r = 1.0;
            line.tan = TDM1::RoundUnitCost(1000, m_rec.EquipmentSum * static_cast<long double>(r));
            line.kin = line.su * line.tan;
            line.nin = static_cast<double>(line.su * factor);
        }
    }

    if (c == 41320) {
        // The quantity acts as a size here, so su becomes 1. A negative number has no real
        // fractional power, hence the floor at 0. Quantity 32 with bu 0.5 gives 32^0.4 = 4 and a
        // factor of 2.
        const long double q = m_qty > 0 ? m_qty : 0;
        line.su = 1;
        factor = static_cast<double>(std::pow(q, 0.4L) * m_zai.bu);
        line.tan = TDM1::RoundUnitCost(1000, std::pow(q, 1.0334L) * m_zai.tan * rate);
        line.kin = line.tan;
        line.nin = factor;
    }

    if (c == 38070 || c == 38072 || c == 38074) {
        int a = 0, b = 0, cc = 0, d = 0, e = 0;
        if (c != 38070) SlotCounts(a, b, cc, d, e);
        const long double q = m_qty > 0 ? m_qty : 0;
        // The master's bu is the exponent and its tan the coefficient of the price. The record at
        // the next code holds slope and constant of the factor: quantity 16, companion bu 0.02 and
        // tan 1500 give 0.32 + 1.5 = 1.82.
        const long double p = std::pow(q, static_cast<long double>(m_zai.bu)) * m_zai.tan * 0.001L * 1000;
        const Zai companion = LookupZai(m_dm1, c + 1);
        factor = static_cast<double>(q * companion.bu + companion.tan * 0.001L);
        line.tan = TDM1::RoundUnitCost(1000, p * rate);
        line.su = c == 38070 ? 1 : b;
        line.kin = line.su * line.tan;
        line.nin = static_cast<double>(line.su * factor);
    }

    if (In(c, 15480, 15486) || c == 37741) MakeLump(line);

    if (m_rec.GroupActive && m_rec.GroupCount > 1) line.nin = 0;

    ApplySpecificationText(line, factor);
}

void MeiLineWriter::ApplySpecificationText(Line& line, double& factor) {
    const int c = m_code;
    const auto specText = [this](int tag, int row) {
        const StringGrid* grid = m_dm1.GridByTag(tag);
        return grid ? m_dm1.GetCellText(*grid, row, 1) : QString();
    };
    if (In(c, 17901, 17942) || In(c, 18051, 18410)) {
        // The first pump of a run is the water-supply pump; a second one, with the method of two
        // pump sets, takes the second pump's row.
        const StringGrid* grid346 = m_dm1.GridByTag(346);
        const int method = grid346 ? m_dm1.GetCellInt(*grid346, 10, 2) : -1;
        if (m_rec.SecondPumpFlag == 1 && (method == 3 || method == 4)) {
            line.siyo = WithoutPerMinute(specText(346, 14));
        } else {
            line.siyo = WithoutPerMinute(specText(346, 3));
            m_rec.SecondPumpFlag = 1;
        }
    } else if (c == 17970 || c == 17971) {
        line.siyo = m_zai.siyo + QStringLiteral("×") + specText(372, 4) + QStringLiteral("m");
    } else if (In(c, 17974, 17998)) {
        line.siyo = WithoutPerMinute(specText(371, 7));
    } else if (In(c, 18000, 18044) || In(c, 18511, 18599) || In(c, 21471, 21499)) {
        line.siyo = WithoutPerMinute(specText(372, m_module == 343 ? 7 : 14));
    } else if (In(c, 18431, 18507)) {
        line.siyo = WithoutPerMinute(specText(371, 14));
    } else if (c == 20343) {
        line.siyo = m_zai.siyo + QStringLiteral("×%1人槽").arg(m_persons);
    } else if (c == 38030 || c == 38072 || c == 38074 || c == 39984) {
        int a = 0, b = 0, cc = 0, d = 0, e = 0;
        SlotCounts(a, b, cc, d, e);
        // With a basement one is taken off the count, and a count of 1 is marked B instead: for
        // code 38072, a = 3 reads T-2 with a basement and T-3 without, a = 1 reads T-1B.
        const bool basement = m_fm1.gEt_Gkai > 0;
        if (c == 38030)
            line.siyo = QStringLiteral("L-%1 MB-%2/EB-%3/Ry-%4").arg(a).arg(b).arg(cc).arg(d);
        else if (c == 38072)
            line.siyo = !basement ? QStringLiteral("T-%1").arg(a)
                        : a == 1  ? QStringLiteral("T-%1B").arg(a)
                                  : QStringLiteral("T-%1").arg(a - 1);
        else if (c == 38074)
            line.siyo = !basement ? QStringLiteral("(室内) %1T-%2").arg(e).arg(d)
                        : a == 1  ? QStringLiteral("(室内) %1T-%2B").arg(e).arg(d)
                                  : QStringLiteral("(室内) %1T-%2").arg(e - 1).arg(d);
        else
            line.siyo = QStringLiteral("R-%1 /Ry-%2").arg(a).arg(d);
        if (c == 38030) ApplyLightingPanel(line, factor, b, cc, d, e);
        if (c == 39984) ApplyRelayPanel(line, factor, d);
    } else if (In(c, 41231, 41237)) {
        line.siyo = c == 41237 ? m_zai.siyo + QStringLiteral(" ") + specText(522, 6) + QStringLiteral("kwh")
                               : m_zai.siyo + QStringLiteral(" ") + specText(522, 1) + QStringLiteral("kw");
        line.tai = QStringLiteral("式");
        // The factor has to take in the quantity before MakeLump sets su to 1: factor 0.5 with su
        // 4 becomes 2.
        factor = static_cast<double>(factor * line.su);
        line.nin = factor;
        MakeLump(line);
    } else if (c == 25225 || c == 25226) {
        m_rec.EquipmentSum += Round(line.kin);
    } else if (c == 25230) {
        line.su = 1;
        line.kin = TDM1::RoundUnitCost(1000, CeilAmount(m_rec.EquipmentSum * 0.7L));
        line.tan = line.kin;
    } else if (c == 25242 || c == 25254 || c == 25264) {
        // Makes one piece of the line without rounding: su 4, tan 2500 and bu 0.3 become su 1, tan
        // 10000 and factor 1.2, while kin and nin stay as they are.
        factor = line.nin;
        line.tan = line.kin;
        line.su = 1;
    }
}

// Builds price and factor from the panel's parts, replacing those of its master record. Codes
// 38031 to 38034 go with the counts c, b, d and e, in that order.
void MeiLineWriter::ApplyLightingPanel(Line& line, double& factor, int b, int c, int d, int e) {
    const Zai t0 = LookupZai(m_dm1, 38030);
    Zai t[5];
    for (int i = 1; i <= 4; ++i)
        t[i] = LookupZai(m_dm1, 38030 + i);
    // Panels of fewer than 40 branch circuits take the 100 AF main breaker, larger ones 225 AF.
    const bool small = c + b < 40;
    const Zai breaker = LookupZai(m_dm1, small ? 37752 : 37753);
    // The 38030 price scales with the counts, e counting double: c 10, b 20, d 4 and e 3 give 40 ×
    // 0.01 + 0.5 = 0.9 of it. c + b = 30 takes the smaller breaker.
    const long double base = breaker.tan + t[1].tan * c + t[2].tan * b + t[3].tan * d + t[4].tan * e +
                             CeilAmount(t0.tan * ((c + b + d + 2 * e) * 0.01L + 0.5L));
    line.tan = TDM1::RoundUnitCost(1000, Round(base * m_rate));
    line.kin = line.tan * line.su;
    // The main breaker enters the factor as a fixed 0.708 or 1.04, not through its master record,
    // so this choice must follow the same test as its price.
    factor =
        static_cast<double>(c * static_cast<long double>(t[1].bu) + (small ? 0.708L : 1.04L) +
                            b * static_cast<long double>(t[2].bu) + d * static_cast<long double>(t[3].bu) +
                            e * static_cast<long double>(t[4].bu));
    line.nin = static_cast<double>(factor * line.su);
}

// One panel plus d relays, as a single piece whatever quantity came in: d = 8, relay bu 0.05 and
// panel bu 1.2 give a factor of 1.6.
void MeiLineWriter::ApplyRelayPanel(Line& line, double& factor, int d) {
    const Zai panel = LookupZai(m_dm1, 39984);
    const Zai relay = LookupZai(m_dm1, 39981);
    line.tan = TDM1::RoundUnitCost(1000, Round((panel.tan + relay.tan * d) * m_rate));
    line.kin = line.tan;
    factor = static_cast<double>(d * static_cast<long double>(relay.bu) + panel.bu);
    line.nin = factor;
    line.su = 1;
}
