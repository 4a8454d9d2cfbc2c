// The summary texts of the lighting and outlet wiring (541): the common panels' breakers and the
// dwelling panels of an apartment house with its wiring method, or the panels, cables and conduits
// of the other uses; then the switches, outlets and boxes.
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/ByteText.h"
#include "trades/electrical/modules/BreakdownRows.h"
#include "trades/electrical/modules/LightingBody.h"
#include "trades/electrical/modules/Dent541.h"

#include <vector>

namespace {

// Turns the shown breakdown lines into the two summary texts, column 8 and column 9.
// WriteDentSummary hands Texts to WriteLightingSummary as a callback, and Texts picks the
// apartment or the other layout. Both layouts walk the lines once, sort each into a record, a
// length or a device count by words in its name, specification or unit, and build the strings only
// after the loop. The counts live in locals, so nothing carries over between summaries.
constexpr int kModule = 541;

bool Has(const QString& text, const char* word) {
    return text.contains(QString::fromUtf8(word));
}

QString Part(const char* head, int n, const char* tail) {
    return QString::fromUtf8(head) + QString::number(n) + QString::fromUtf8(tail);
}

struct Devices {
    int switches = 0;
    int outlets = 0;
    int boxes = 0;
};

// A box, switch or outlet line; false for any other.
bool CountDevice(const BreakdownRow& line, Devices& devices) {
    // The first match wins, so a name holding both the box word and a switch or outlet word counts
    // as a box only.
    int* count = Has(line.name, "ﾎﾞｯｸｽ")    ? &devices.boxes
                 : Has(line.name, "埋込ｽｲ") ? &devices.switches
                 : Has(line.name, "埋込ｺﾝ") ? &devices.outlets
                                            : nullptr;
    if (!count) return false;
    *count += line.qty;
    return true;
}

// Begins with the bare switch count because both callers end their own text with "/sw:". 12
// switches, 30 outlets and 42 boxes give "12/ｺﾝ:30/BOX:42ｹ".
QString DeviceText(const Devices& d) {
    return QString::number(d.switches) + QStringLiteral("/ｺﾝ:") + QString::number(d.outlets) +
           QStringLiteral("/BOX:") + QString::number(d.boxes) + QStringLiteral("ｹ");
}

// The dwellings' wiring method, from the dwelling types' choices of MOGrid51.
QString MethodText(const TFm1& fm1) {
    bool pf = false, ep = false;
    // The choices sit in the even columns 2 to 12 of row 2. One PF choice in any of them decides
    // the text, even where others hold EP.
    for (int c = 2; c <= 12; c += 2) {
        const QString choice = fm1.MOGrid51.Cells(c, 2);
        pf = pf || Has(choice, "PF");
        ep = ep || Has(choice, "EP");
    }
    if (pf) return QStringLiteral("樹脂管(PF)でのｵｰﾙ配管 /sw:");
    if (ep) return QStringLiteral("金属管(EP)でのｵｰﾙ配管 /sw:");
    return QStringLiteral("VVF天井ｺﾛｶﾞｼ､壁内保護管 /sw:");
}

// Joins the records with a quantity above zero in array order, each closed by a slash. The prefix
// is added at the first such record, so a group without any yields an empty string and no lone
// heading.
template <size_t N> QString RecordsText(const char* prefix, const DentSummaryRec (&records)[N]) {
    QString text;
    for (const DentSummaryRec& rec : records) {
        if (rec.qty <= 0) continue;
        if (text.isEmpty()) text = QString::fromUtf8(prefix);
        text += rec.caption + u'-' + QString::number(rec.qty) + u'/';
    }
    return text;
}

void ApartmentTexts(const TFm1& fm1, const std::vector<BreakdownRow>& lines, QString& col8, QString& col9) {
    DentSummaryRec breakers[4];
    DentSummaryRec panels[11];
    Devices devices;
    for (const BreakdownRow& line : lines) {
        // The breaker lines of the common panels are told by a blank name, so this test needs the
        // trimmed name as well as the specification.
        if (TrimText(line.name).isEmpty() && (Has(line.spec, "ELB") || Has(line.spec, "MCB")))
            SetCommonPanelBreaker(breakers, line.code, line.qty);
        else if (Has(line.name, "住戸分") && Has(line.spec, "ELB"))
            SetDwellingPanelCaption(panels, line.code, line.qty);
        else
            CountDevice(line, devices);
    }
    col8 = CutTail(RecordsText("共盤:", breakers) + RecordsText("住盤:", panels), 1);
    col9 = MethodText(fm1) + DeviceText(devices);
}

void OtherTexts(const std::vector<BreakdownRow>& lines, QString& col8, QString& col9) {
    int panels = 0, vvf = 0, cv = 0, cp = 0, gp = 0, fep = 0, raceway = 0;
    Devices devices;
    for (const BreakdownRow& line : lines) {
        // Panels are counted by name before the unit is looked at, and such a line reaches neither
        // the lengths nor the devices.
        if (Has(line.name, "灯盤")) {
            panels += line.qty;
            continue;
        }
        if (Has(line.unit, "ｍ")) {
            // Tested in this order, one length per line. The blank in "CV " matters: a
            // specification reading CVT does not match it. A line in metres that fits none still
            // goes on to CountDevice.
            int* length = Has(line.spec, "VVF")    ? &vvf
                          : Has(line.spec, "CV ")  ? &cv
                          : Has(line.spec, "CP ")  ? &cp
                          : Has(line.spec, "GP ")  ? &gp
                          : Has(line.spec, "FEP")  ? &fep
                          : Has(line.name, "ｽｳｪｲ") ? &raceway
                                                   : nullptr;
            if (length) {
                *length += line.qty;
                continue;
            }
        }
        CountDevice(line, devices);
    }
    col8.clear();
    if (panels > 0) col8 += Part("電灯盤(", panels, "面)/");
    if (vvf > 0) col8 += Part("VVF(", vvf, "m)/");
    if (cv > 0) col8 += Part("CV(", cv, "m)/");
    if (fep > 0) col8 += Part("FEP(", fep, "m)/");
    col8 = CutTail(col8, 1);
    // Column 9 takes the runs left out of column 8, then the devices. CP 40 and GP 25 begin it
    // with "CP(40m)/GP(25m)".
    QString runs;
    if (cp > 0) runs += Part("CP(", cp, "m)/");
    if (gp > 0) runs += Part("GP(", gp, "m)/");
    if (raceway > 0) runs += Part("ﾚｰｽW(", raceway, "m)/");
    col9 = CutTail(runs, 1) + QStringLiteral(" /sw:") + DeviceText(devices);
}

void Texts(TFm1& fm1, const std::vector<BreakdownRow>& lines, bool apartment, QString& col8, QString& col9) {
    if (apartment)
        ApartmentTexts(fm1, lines, col8, col9);
    else
        OtherTexts(lines, col8, col9);
}

} // namespace

// The last two digits of the code choose the slot, so the text keeps the table's order whatever
// the order of the lines. A record is replaced, not added to; other codes change nothing.
void SetCommonPanelBreaker(DentSummaryRec (&records)[4], int code, int qty) {
    static const struct {
        int key;
        const char* caption;
    } kBreakers[] = {{51, "ELB1P50A"}, {52, "ELB2P50A"}, {61, "MCB1P50A"}, {62, "MCB2P50A"}};
    for (size_t i = 0; i < std::size(kBreakers); ++i)
        if (code % 100 == kBreakers[i].key) records[i] = {QString::fromUtf8(kBreakers[i].caption), qty, code};
}

void SetDwellingPanelCaption(DentSummaryRec (&records)[11], int code, int qty) {
    // The captions of keys 54 to 56 are the circuits the estimate plans, not the catalogue's.
    static const char* const kCaptions[] = {"6L",      "8L",      "12L",     "18L",     "22L",    "26L",
                                            "10L･40A", "14L･40A", "18L･40A", "22L･40A", "26L･40A"};
    // Endings 51 to 61 map to slots 0 to 10: a code ending in 57 gives 6, "10L･40A". Anything
    // outside is dropped by the range check before it can index the arrays.
    const int key = code % 100 - 51;
    if (key < 0 || key >= int(std::size(kCaptions))) return;
    records[key] = {QString::fromUtf8(kCaptions[key]), qty, code};
}

void WriteDentSummary(TFm1& fm1, int row) {
    WriteLightingSummary(fm1, row, kModule, 501, Texts);
}
