#include "ShippedMasters.h"

#include "FireAlarmMasterWords.h"
#include "MasterOnlyRecords.h"
#include "MasterRules.h"
#include "catalogue/DListBuilder.h"
#include "platform/ByteText.h"
#include "platform/DataPacket.h"
#include "platform/Numbers.h"
#include "trades/electrical/common/FixtureTable.h"
#include "trades/hvac/VentFans.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>

namespace shippedmasters {
namespace {

// Rows that are not material lines: the rate, labour and cost rows that the project rate grids
// copy (10503..10899, 30510..30899, with the headings 10503, 10600, 30510 and 30551), the trade
// headers, the closing rows 10900 and 30900 and the comment-line codes. tan 1 with a rate in bu is
// a percentage or factor; tan 2 or more is a price. A null mei takes the catalogue's name.
struct Fixed {
    int code;
    int cd;
    const char16_t* mei;
    const char16_t* tai;
    double tan;
    double bu;
    const char16_t* siyo;
};

const Fixed kFixed[] = {
    {10010, 0, u"//////////////////////////////", u"", 0, 0, u""},
    {10100, 300, u"≡≡≡ 給排水衛生設備 ≡≡≡", u"", 0, 0, u""},
    {10300, 400, u"≡≡≡≡ 空調設備工事 ≡≡≡≡", u"", 0, 0, u""},
    // The connected sprinkling has no catalogue block; its heading line still takes its title here.
    {10139, 340, u"【連結散水設備工事】", u"", 0, 0, u""},
    {10503, 0, u"≪ 材料掛率 ≫", u"", 0, 0, u"定価に対する率"},
    {10511, 11, u"樹脂管 掛率", u"", 1, 0.75, u"定価に対する率"},
    {10513, 13, u"鋼管 掛率", u"", 1, 0.70, u"定価に対する率"},
    {10515, 15, u"ｽﾃﾝﾚｽ・銅管 掛率", u"", 1, 0.72, u"定価に対する率"},
    {10521, 21, u"弁・継手類 掛率", u"", 1, 0.65, u"定価に対する率"},
    {10525, 25, u"付属品・支持材 掛率", u"", 1, 0.90, u"定価に対する率"},
    {10541, 41, u"衛生器具 掛率", u"", 1, 0.60, u"定価に対する率"},
    {10551, 51, u"ﾎﾟﾝﾌﾟ・給湯・水槽 掛率", u"", 1, 0.65, u"定価に対する率"},
    {10561, 61, u"空調機器 掛率", u"", 1, 0.55, u"定価に対する率"},
    {10571, 71, u"換気・ﾀﾞｸﾄ 掛率", u"", 1, 0.70, u"定価に対する率"},
    {10581, 81, u"消火・桝・他 掛率", u"", 1, 0.70, u"定価に対する率"},
    {10591, 91, u"手続・作業費 掛率", u"", 1, 1.00, u"定価に対する率"},
    {10600, 0, u"≪ 労務単価・経費率 ≫", u"", 0, 0, u"日額[円]・率"},
    {10731, 0, u"配管数量 割増率", u"", 1, 1.10, u"拾い数量に対する率"},
    {10735, 811, u"継手・接合材 率", u"式", 1, 0.30, u"配管材料費に対する率"},
    {10736, 832, u"支持材 率", u"式", 1, 0.15, u"配管材料費に対する率"},
    {10737, 831, nullptr, u"式", 1, 0.03, u"配管材料費に対する率"},
    {10738, 911, u"付属品 率", u"式", 1, 0.10, u"配管材料費に対する率"},
    {10739, 931, u"区画貫通処理 単価", u"箇所", 12000, 0, u"1箇所当り"},
    {10760, 841, nullptr, u"式", 1, 0.03, u"材料費に対する率"},
    {10761, 842, nullptr, u"式", 1, 0.05, u"機器・他に対する率"},
    {10770, 851, nullptr, u"人", 21000, 0, u"配管工 日額"},
    {10771, 852, nullptr, u"人", 21000, 0, u"配管工 日額"},
    {10772, 853, nullptr, u"人", 23000, 0, u"ｶﾞｽ配管工 日額"},
    {10773, 854, nullptr, u"人", 24000, 0, u"配管工 高層割増 日額"},
    {10780, 861, nullptr, u"ｍ", 4500, 0, u"掘削・埋戻し 1ｍ当り"},
    {10790, 855, nullptr, u"人", 22000, 0, u"機器据付工 日額"},
    {10795, 856, nullptr, u"人", 20000, 0, u"器具取付工 日額"},
    {10800, 871, nullptr, u"式", 1, 0.02, u"労務費に対する率"},
    {10805, 872, nullptr, u"式", 1, 0.03, u"労務費に対する率"},
    {10815, 31, nullptr, u"式", 1, 0.80, u"保温材料の掛率"},
    {10822, 32, nullptr, u"式", 0, 0, u"遮音材料の集計"},
    {10830, 873, nullptr, u"式", 1, 0.03, u"労務費に対する率"},
    {10831, 874, nullptr, u"式", 1, 0.02, u"機器費に対する率"},
    {10835, 875, nullptr, u"式", 1, 0.01, u"材料・機器費に対する率"},
    {10840, 876, nullptr, u"式", 1, 0.10, u"消火設備労務費に対する率"},
    {10841, 877, nullptr, u"式", 1, 0.15, u"消火設備労務費に対する率"},
    {10842, 878, nullptr, u"式", 1, 0.20, u"消火設備労務費に対する率"},
    {10843, 879, nullptr, u"式", 1, 0.05, u"工事費に対する率"},
    {10845, 880, nullptr, u"式", 1, 0.08, u"工事費に対する率"},
    {10850, 881, nullptr, u"式", 1, 0.10, u"工事費に対する率"},
    {10900, 0, u"機械設備 計", u"", 0, 0, u""},
    {10988, 0, u"ｺﾒﾝﾄ行", u"", 0, 0, u""},
    {13435, 91, nullptr, u"kg", 3000, 0, u"冷媒追加充填"},
    {13440, 91, nullptr, u"ｍ", 800, 0, u"渡り配線 1ｍ当り"},
    {13441, 91, nullptr, u"ｍ", 900, 0, u"ﾘﾓｺﾝ配線 1ｍ当り"},
    {30200, 500, u"≡≡≡≡ 電気設備工事 ≡≡≡≡", u"", 0, 0, u""},
    {30510, 0, u"≪ 材料掛率 ≫", u"", 0, 0, u"定価に対する率"},
    {30511, 11, u"電線管・ﾗｯｸ 掛率", u"", 1, 0.70, u"定価に対する率"},
    {30513, 13, u"電線・ｹｰﾌﾞﾙ 掛率", u"", 1, 0.75, u"定価に対する率"},
    {30521, 21, u"配線器具・ﾎﾞｯｸｽ 掛率", u"", 1, 0.60, u"定価に対する率"},
    {30525, 25, u"付属品・支持材 掛率", u"", 1, 0.90, u"定価に対する率"},
    {30531, 31, u"照明器具 掛率", u"", 1, 0.55, u"定価に対する率"},
    {30541, 41, u"盤・変圧器 掛率", u"", 1, 0.65, u"定価に対する率"},
    {30545, 45, u"発電機 掛率", u"", 1, 0.70, u"定価に対する率"},
    {30547, 61, u"弱電・防災機器 掛率", u"", 1, 0.60, u"定価に対する率"},
    {30549, 91, u"手続・作業費 掛率", u"", 1, 1.00, u"定価に対する率"},
    {30551, 0, u"≪ 労務単価・経費率 ≫", u"", 0, 0, u"日額[円]・率"},
    {30701, 0, u"電線 数量割増率", u"", 1, 1.10, u"拾い数量に対する率"},
    {30702, 0, u"電線管 数量割増率", u"", 1, 1.05, u"拾い数量に対する率"},
    {30711, 983, nullptr, u"箇所", 45000, 0, u"接地極・接地線共"},
    {30712, 984, nullptr, u"箇所", 40000, 0, u"接地極・接地線共"},
    {30713, 985, nullptr, u"箇所", 8000, 0, u"接地線共"},
    {30714, 986, nullptr, u"箇所", 6000, 0, u"接地線共"},
    {30715, 987, nullptr, u"箇所", 15000, 0, u"測定用端子共"},
    {30721, 981, nullptr, u"基", 35000, 0, u"ｺﾝｸﾘｰﾄ基礎"},
    {30722, 982, nullptr, u"基", 20000, 0, u"ｺﾝｸﾘｰﾄ基礎"},
    {30739, 931, u"区画貫通処理 単価", u"箇所", 10000, 0, u"1箇所当り"},
    {30740, 921, nullptr, u"式", 1, 0.03, u"電線管・ｹｰﾌﾞﾙ費に対する率"},
    {30745, 922, nullptr, u"式", 1, 0.04, u"電線管費に対する率"},
    {30755, 911, nullptr, u"式", 1, 0.02, u"配管材料費に対する率"},
    {30765, 983, nullptr, u"箇所", 3000, 0, u"器具取付用"},
    {30770, 984, nullptr, u"箇所", 2500, 0, u"器具取付用"},
    {30775, 941, nullptr, u"式", 1, 0.03, u"材料費に対する率"},
    {30776, 0, u"消耗品雑材料(機器他)", u"式", 1, 0.05, u"機器・他に対する率"},
    {30780, 951, nullptr, u"人", 22000, 0, u"電工 日額"},
    {30781, 952, nullptr, u"人", 22000, 0, u"電工 日額"},
    {30790, 961, nullptr, u"ｍ", 4500, 0, u"掘削・埋戻し 1ｍ当り"},
    {30800, 953, nullptr, u"人", 23000, 0, u"機器据付工 日額"},
    {30805, 971, nullptr, u"式", 1, 0.01, u"工事費に対する率"},
    {30815, 972, nullptr, u"式", 1, 0.01, u"材料・機器費に対する率"},
    {30885, 973, nullptr, u"式", 1, 0.08, u"工事費に対する率"},
    {30890, 974, nullptr, u"式", 1, 0.10, u"工事費に対する率"},
    {30900, 0, u"電気設備 計", u"", 0, 0, u""},
    {30988, 0, u"ｺﾒﾝﾄ行", u"", 0, 0, u""},
    {34440, 952, nullptr, u"箇所", 0, 0.05, u"成端 1箇所当り人工"},
    {34441, 952, nullptr, u"箇所", 0, 0.04, u"成端 1箇所当り人工"},
    {34442, 952, nullptr, u"箇所", 0, 0.10, u"成端 1箇所当り人工"},
    // Work item 551: the MDF and the terminal boards are priced by the floor area they serve, their
    // factor the exponent of that area; the code after each gives their labour, man-days per m²
    // and a base in thousandths of a man-day.
    {38070, 41, nullptr, u"面", 20000, 0.35, u"鋼板製 屋内形"},
    {38071, 41, u"MDF 取付工数", u"人", 1000, 0.0005, u"床面積 1m2当り人工"},
    {38072, 41, nullptr, u"面", 20000, 0.35, u"鋼板製 屋内形"},
    {38073, 41, u"端子盤(共用) 取付工数", u"人", 1000, 0.0005, u"床面積 1m2当り人工"},
    {38074, 41, nullptr, u"面", 20000, 0.35, u"鋼板製 屋内形"},
    {38075, 41, u"端子盤(室内) 取付工数", u"人", 1000, 0.0005, u"床面積 1m2当り人工"},
};

QString Text(const char16_t* text) {
    return text ? QString::fromUtf16(text) : QString();
}

// The words of their kind that the fire-protection summaries look for (see BuildRecords).
void ApplyFireSummaryWords(int code, const QString& catalogueName, Record& r) {
    // Hydrant boxes: single ones, and the ones combined with a standpipe outlet (the 11th storey
    // and up marked high-rise as well).
    static constexpr int kSingleBoxes[] = {21501, 21503, 21506, 21509, 21514, 21517, 21522, 21525};
    static constexpr int kCombinedBoxes[] = {21502, 21504, 21507, 21510, 21515, 21518, 21523, 21526};
    static constexpr int kCombinedHighBoxes[] = {21508, 21511, 21516, 21519, 21524, 21527};
    const auto in = [code](const auto& codes) {
        return std::find(std::begin(codes), std::end(codes), code) != std::end(codes);
    };
    if (in(kSingleBoxes)) r.siyo = QStringLiteral("単独 ") + r.siyo;
    if (in(kCombinedBoxes)) r.siyo = QStringLiteral("放水口併設 ") + r.siyo;
    if (in(kCombinedHighBoxes)) r.siyo = QStringLiteral("放水口併設 高層用 ") + r.siyo;
    // The standpipe's outlet boxes, named as the standpipe's catalogue names them, with the word
    // its summary looks for; 21573 and 21576 are also the hydrant class 1's combined high-rise boxes.
    const QString box = QStringLiteral("放水口箱");
    if (code >= 21571 && code <= 21576) {
        static const char16_t* const kOutletBoxes[] = {
            u"放水口箱 SS",  u"放水口箱 SS 高層階用",  u"放水口箱 SS 高層(併設)",
            u"放水口箱 SUS", u"放水口箱 SUS 高層階用", u"放水口箱 SUS 高層(併設)"};
        r.mei = QStringLiteral("放水口格納箱") + Text(kOutletBoxes[code - 21571]).mid(box.size());
    }
    if (code == 21572 || code == 21575) r.siyo = QStringLiteral("高層階用 ") + r.siyo;
    if (code == 21573 || code == 21576) r.siyo = QStringLiteral("放水口併設 高層用 ") + r.siyo;
    const QString seismic = QStringLiteral("免震 消火");
    if (catalogueName.startsWith(seismic))
        r.mei = QStringLiteral("免震装置 消火") + r.mei.mid(seismic.size());
    const QString unit = QStringLiteral("SPﾕﾆｯﾄ");
    if (code >= 18540 && code <= 18598 && catalogueName.startsWith(unit))
        r.mei = QStringLiteral("消火ﾎﾟﾝﾌﾟ") + r.mei.mid(unit.size());
}

// A fan's specification begins with the duct it connects to ("150φ×150"), by which the duct work
// item sizes its runs; a ceiling-hung sirocco fan's then with its air volume ("吊 300CMH"), by
// which that work item chooses its grille and chamber box.
void ApplyFanDuctWords(int code, const QString& catalogueName, Record& r) {
    const int duct = FanDuctSize(code);
    if (duct <= 0) return;
    QString words = QStringLiteral("%1φ×%1 ").arg(duct);
    static const QRegularExpression kVolume(QStringLiteral("([0-9]+)CMH"));
    if (const QRegularExpressionMatch m = kVolume.match(catalogueName);
        code >= 25551 && code <= 25562 && m.hasMatch())
        words += QStringLiteral("吊 ") + m.captured(1) + QStringLiteral("CMH ");
    r.siyo = bytetext::Left(words + r.siyo, 30).trimmed();
}

// A wall or package air conditioner's name carries its rating as "cooling kw/heating kw", the form
// in which the page and the work items read the capacities from the name cell (code, blank, name;
// 30 bytes). The catalogue's "C:4.0 H:5.2kw" (its names cut to 30 bytes, "H:14.0k" at the longest)
// is rewritten, and the words of the kind are closed up ("ｼﾝｸﾞﾙ 天ｶｾ2方向" to "ｼﾝｸﾞﾙ天ｶｾ2", "天吊型"
// to "天吊") so that the rating stands within the first 24 bytes of the name; a remark after the
// rating follows as far as it fits ("寒冷地", "加湿" for the cut "加湿機").
void ApplyAcRatingWords(int code, const QString& catalogueName, Record& r) {
    if (code < 24281 || code > 24494) return;
    static const QRegularExpression kRating(
        QStringLiteral("^(.*?)\\s*C:\\s*([0-9.]+)(?:kw)?\\s+H:\\s*([0-9.]+)k?w?\\s*(.*)$"));
    const QRegularExpressionMatch m = kRating.match(catalogueName);
    if (!m.hasMatch()) return;
    QString kind = m.captured(1);
    kind.remove(u' ').remove(QStringLiteral("方向"));
    if (kind.endsWith(u'型')) kind.chop(1);
    QString remark = m.captured(4);
    if (remark.startsWith(QStringLiteral("加湿"))) remark = QStringLiteral("加湿");
    r.mei = kind + u' ' + m.captured(2) + QStringLiteral("kw/") + m.captured(3) + QStringLiteral("kw");
    if (!remark.isEmpty()) r.mei += u' ' + remark;
}

// The lighting wiring's summary (541) tells the dwelling panels by "住戸分" in the name with the
// breaker in the specification, the boxes by "ﾎﾞｯｸｽ" and the switches by "埋込ｽｲ" in their names.
void ApplyLightingWiringWords(int code, const QString& catalogueName, Record& r) {
    const QString panel = QStringLiteral("各戸盤 ");
    if (code >= 38051 && code <= 38061 && catalogueName.startsWith(panel)) {
        r.mei = QStringLiteral("住戸分電盤");
        r.siyo = catalogueName.mid(panel.size());
    }
    // Names that the words would take past 30 bytes keep the catalogue's.
    const auto spell = [&r](const char16_t* mark, const char16_t* word) {
        const QString spelt = QString(r.mei).replace(Text(mark), Text(word));
        if (bytetext::Length(spelt) <= 30) r.mei = spelt;
    };
    if (code >= 31631 && code <= 31799) spell(u"BOX", u"ﾎﾞｯｸｽ");
    if (code >= 35021 && code <= 35106) spell(u"SW", u"埋込ｽｲｯﾁ");
}

// A price as a list would show it: whole tens below 10,000 yen, whole hundreds above.
qint64 ListPrice(double yen) {
    const qint64 step = yen < 10000 ? 10 : 100;
    return Round(static_cast<long double>(yen) / step) * step;
}

double Factor(double manDays) {
    return std::round(manDays * 1000) / 1000;
}

struct CatalogueLine {
    int code = 0;
    int block = 0;
    QString name;
};

// Every line of every building use's catalogue, first occurrence of each code first.
std::map<int, CatalogueLine> CatalogueCodes() {
    std::map<int, CatalogueLine> codes;
    for (int kind = 0; kind <= 6; ++kind) {
        QStringList source;
        dlist::BuildDListLines(source, kind, {});
        for (const QString& text : source) {
            const dlist::DListLine line = dlist::ParseDListLine(text);
            if (line.code < 1000 || codes.count(line.code)) continue;
            codes[line.code] = {line.code, line.serial / 1000, line.name};
        }
    }
    for (const auto& list :
         {MasterOnlyAirConditioners(), MasterOnlyHvacEquipment(), MasterOnlyElectricalEquipment()})
        for (const MasterOnly& m : list)
            if (!codes.count(m.code)) codes[m.code] = {m.code, 0, QString::fromUtf16(m.mei)};
    return codes;
}

bool IsReserved(int code) {
    return (code >= 10000 && code < 11000) || (code >= 30000 && code < 31000);
}

// The telephone summary (551) reads the cable racks by "ﾙﾗｯｸ" in their names (the catalogue's
// short "CR"), the ICT and TKEV cables and the steel and flexible conduits ("電線管") by words of
// their specifications.
void ApplyTelSummaryWords(int code, Record& r) {
    const auto in = [code](int first, int last) { return code >= first && code <= last; };
    if ((in(31531, 31536) || in(31581, 31586)) && r.mei.startsWith(QStringLiteral("CR ")))
        r.mei = QStringLiteral("ｹｰﾌﾞﾙﾗｯｸ") + r.mei.mid(2);
    if (in(33811, 33818)) r.siyo = QStringLiteral("ICT ") + r.siyo;
    if (in(33791, 33796)) r.siyo = QStringLiteral("TKEV ") + r.siyo;
    if (in(31041, 31047) || in(31081, 31087) || in(31161, 31164)) r.siyo = QStringLiteral("電線管 ") + r.siyo;
}

Record Finished(Record r) {
    r.pmei = bytetext::Left(QStringLiteral("%1 %2").arg(r.code, 5, 10, QLatin1Char('0')).arg(r.mei), 30);
    r.mei = bytetext::Left(r.mei, 30);
    r.siyo = bytetext::Left(r.siyo, 30);
    r.tai = bytetext::Left(r.tai, 6);
    return r;
}

} // namespace

void ApplyDuctWords(int code, Record& r) {
    // The duct summary finds the spiral ducts and their volume dampers by "ｽﾊﾟｲﾗﾙ".
    if (code >= 16051 && code <= 16057) r.mei = QStringLiteral("ｽﾊﾟｲﾗﾙ ") + r.mei;
    if (code >= 16591 && code <= 16604) r.mei += QStringLiteral(" ｽﾊﾟｲﾗﾙ用");
}

namespace {

// The trunk-line summary (531) reads its lines back by words of their kind: the intake panel's
// breakers by "MCB" in a specification under an empty name, the cable racks by "ﾙﾗｯｸ" in the name,
// the CVT and FPT feeders by their specification, the emergency-outlet boards by "ｾﾝﾄ盤" and the
// floor penetrations of the racks by "区画貫".
void ApplyTrunkLineWords(int code, const QString& catalogueName, Record& r) {
    if ((code >= 37752 && code <= 37757) || (code >= 37762 && code <= 37767)) {
        r.siyo = catalogueName + u' ' + r.siyo;
        r.mei.clear();
    }
    if ((code >= 31531 && code <= 31536) || (code >= 31581 && code <= 31586))
        r.mei = QStringLiteral("ｹｰﾌﾞﾙﾗｯｸ") + catalogueName.mid(2);
    if ((code >= 32321 && code <= 32329) || (code >= 32341 && code <= 32349))
        r.siyo = QStringLiteral("CVT ") + r.siyo;
    if (code >= 32441 && code <= 32449) r.siyo = QStringLiteral("FPT ") + r.siyo;
    if (code == 37801) r.mei = QStringLiteral("非常ｺﾝｾﾝﾄ盤 MCB2P20A 2P15A×2");
    if (code >= 31900 && code <= 31905) r.mei = QStringLiteral("区画貫通処理") + catalogueName.mid(4);
}

} // namespace

std::vector<Record> BuildRecords() {
    std::map<int, Record> records;
    const std::map<int, CatalogueLine> catalogue = CatalogueCodes();
    for (const auto& [code, line] : catalogue) {
        Record r;
        r.code = code;
        r.mei = line.name;
        if (IsReserved(code)) {
            // Section titles carry their work item as class: the closing of a breakdown finds the
            // work item's row by it. Headings, sub-headings and blank lines have no price.
            const bool title =
                line.block > 500 || (line.block > 300 && line.block < 500 && line.block != 400);
            r.cd = title && (line.name.startsWith(u'【')) ? line.block : 0;
            if (code == 10989 || code == 30989) r.mei.clear();
        } else {
            const masterrules::Category& c = masterrules::CategoryOf(code, line.name);
            const double size = masterrules::SizeOf(c, line.name);
            r.cd = c.cd;
            r.tai = Text(c.unit);
            r.siyo = Text(c.spec);
            // A transformer's specification begins with its capacity, which the receiving
            // equipment's summary adds up.
            static const QRegularExpression kKva(QStringLiteral("([0-9]+)k\\s*$"));
            const QRegularExpressionMatch kva = kKva.match(line.name);
            if (code >= 37101 && code <= 37190 && kva.hasMatch())
                r.siyo = kva.captured(1) + QStringLiteral("kvA ") + r.siyo;
            // The water-supply summary finds the dwelling pipes by the material word in their
            // names; the catalogue's short names carry it only as a mark.
            static const std::pair<const char16_t*, const char16_t*> kPipeWords[] = {
                {u"XPE ", u"架橋"}, {u"PB ", u"ﾎﾟﾘﾌﾞ"}, {u"SGP-VB ", u"塩ﾋﾞ"}, {u"SUS ", u"ｽﾃﾝ"}};
            for (const auto& [mark, word] : kPipeWords)
                if (line.name.startsWith(Text(mark))) r.mei = Text(word) + r.mei;
            // The outdoor-drainage summary counts the buried PVC pipes by their material word.
            if ((line.name.startsWith(QStringLiteral("VP ")) ||
                 line.name.startsWith(QStringLiteral("VU "))) &&
                line.name.contains(QStringLiteral("(地中)")))
                r.mei = QStringLiteral("塩ﾋﾞ") + r.mei;
            // The ventilation summary (471) tells the range hoods by "レンジフ" and the kitchen fans
            // of the range-hood row, a ceiling-fan kind, by "天井" in their names.
            static const std::pair<const char16_t*, const char16_t*> kHoodWords[] = {
                {u"ﾚﾝｼﾞﾌｰﾄﾞ", u"レンジフード"}, {u"台所ﾌｧﾝ", u"台所ﾌｧﾝ(天井扇)"}};
            for (const auto& [mark, words] : kHoodWords)
                if (code >= 25070 && code <= 25079 && line.name.startsWith(Text(mark)))
                    r.mei = Text(words) + r.mei.mid(Text(mark).size());
            // The air-conditioning piping summary finds the refrigerant pipes by "冷媒用" in their
            // names and reads each size from the specification, before "φ 保温" (liquid and gas
            // pipes) or "(保温" (pairs), the insulation thickness after it.
            static const QRegularExpression kRefrigerant(
                QStringLiteral("^冷媒(HG|\\(ﾍﾟｱ\\))? *([0-9.]+) +(?:([0-9.]+) +)?保([0-9,]+)$"));
            if (const QRegularExpressionMatch m = kRefrigerant.match(line.name);
                code < 30000 && m.hasMatch()) {
                r.mei = QStringLiteral("冷媒用") + line.name.mid(2);
                const QString lagging = m.captured(4);
                r.siyo =
                    m.captured(3).isEmpty()
                        ? m.captured(2) + QStringLiteral("φ 保温") + lagging + QStringLiteral(" 被覆銅管")
                        : m.captured(2) + QStringLiteral("φ/") + m.captured(3) + QStringLiteral("φ(保温") +
                              lagging + QStringLiteral(")");
            }
            // The disposer summary tells the disposers by their water supply and the treatment
            // tank by its size, both in the specification.
            static const std::pair<int, const char16_t*> kSpecifications[] = {
                {20341, u"自動給水方式"}, {20342, u"手動給水方式"}, {20343, u"FRP製"}};
            for (const auto& [specCode, spec] : kSpecifications)
                if (code == specCode) r.siyo = Text(spec);
            // The hot-water summary finds the hot-water pipes by the material mark in their
            // specification, and the heaters and the gas seismic joints by words of their kind that
            // the catalogue's short names abbreviate.
            static const char16_t* const kSpecMarks[] = {u"XPE ", u"PB ", u"SUS "};
            for (const char16_t* mark : kSpecMarks)
                if (code < 30000 && line.name.startsWith(Text(mark))) r.siyo = Text(mark) + r.siyo;
            // A pump's specification begins with its bore and motor ("40φ×2.2kw"), a unit of
            // several pumps with their number ("32φ×1.1kw-3"): the pump selections write it into
            // the pump rows, and the power-load lists read the rating from it.
            static const QRegularExpression kBoreMotor(QStringLiteral("([0-9]+φ×[0-9.]+) *kw(-[0-9])?"));
            const bool pump = (code >= 17901 && code <= 17942) || (code >= 17970 && code <= 18036) ||
                              (code >= 18051 && code <= 18411) || (code >= 18431 && code <= 18598) ||
                              (code >= 21471 && code <= 21497);
            if (const QRegularExpressionMatch m = kBoreMotor.match(line.name); pump && m.hasMatch())
                r.siyo = bytetext::Left(m.captured(1) + QStringLiteral("kw") + m.captured(2) +
                                            QStringLiteral(" ") + r.siyo,
                                        30)
                             .trimmed();
            static const std::pair<const char16_t*, const char16_t*> kKindWords[] = {
                {u"ｶﾞｽﾏﾙﾁ給湯器", u"ﾏﾙﾁｶﾞｽ給湯器"},
                {u"ｶﾞｽ湯沸器", u"ｶﾞｽ給湯器"},
                {u"給湯機ｴｺｼﾞｮｰｽﾞ", u"ｶﾞｽ給湯機ｴｺｼﾞｮｰｽﾞ"},
                {u"電温水 追焚", u"電気温水器 追焚"},
                {u"電温水 置台", u"貯湯式電温水 置台"},
                {u"電温水 壁掛", u"貯湯式電温水 壁掛"},
                {u"電湯沸", u"貯湯式電湯沸"},
                {u"免震 ガス", u"免震装置 ガス"},
                // The snow-melting summary finds the heater units by "ユニ".
                {u"熱原ﾕﾆｯﾄ", u"熱源ユニット"},
                {u"ﾋｰﾀｰﾕﾆｯﾄ", u"ﾋｰﾀｰユニット"}};
            for (const auto& [mark, words] : kKindWords)
                if (line.name.startsWith(Text(mark))) r.mei = Text(words) + r.mei.mid(Text(mark).size());
            // The sprinkler and extinguisher summaries count the heads by the temperature in their
            // specification, the alarm valves, the roof pump's intermediate tank and the powder
            // extinguishers by words of their names (the fire mains' seismic joints below).
            static const std::pair<const char16_t*, const char16_t*> kFireWords[] = {
                {u"ｱﾗｰﾑ弁", u"流水検知弁"},
                {u"消火水槽 有効 9m3", u"消火中間水槽 有効9m3"},
                {u"消火器 ", u"粉末消火器 "}};
            for (const auto& [mark, words] : kFireWords)
                if (code < 30000 && line.name.startsWith(Text(mark)))
                    r.mei = Text(words) + r.mei.mid(Text(mark).size());
            static const QRegularExpression kHeadTemperature(QStringLiteral("^SPﾍｯﾄﾞ.*([0-9]{2}℃)"));
            if (const QRegularExpressionMatch m = kHeadTemperature.match(line.name);
                code < 30000 && m.hasMatch())
                r.siyo = m.captured(1) + u' ' + r.siyo;
            static const QRegularExpression kValveSize(QStringLiteral("^ｱﾗｰﾑ弁 ([0-9]+A)"));
            if (const QRegularExpressionMatch m = kValveSize.match(line.name); code < 30000 && m.hasMatch())
                r.siyo = m.captured(1) + QStringLiteral(" 湿式");
            // The hydrant, standpipe and foam summaries tell their lines by words of their kind:
            // single and combined hydrant boxes by the specification, the standpipe's outlet boxes
            // by "格納箱" in the name and the high-rise ones by "高層" in the specification, the
            // fire seismic joints by "免震装置", and the foam pump (a unit of the sprinkler series
            // in the catalogue's first name) by "ﾎﾟﾝﾌﾟ".
            ApplyFireSummaryWords(code, line.name, r);
            ApplyFanDuctWords(code, line.name, r);
            ApplyAcRatingWords(code, line.name, r);
            ApplyDuctWords(code, r);
            ApplyTelSummaryWords(code, r);
            ApplyFireAlarmWords(code, line.name, r);
            ApplyTrunkLineWords(code, line.name, r);
            ApplyLightingWiringWords(code, line.name, r);
            r.tan = ListPrice(c.basePrice + c.pricePerSize * size);
            r.bu = Factor(c.labour + c.labourPerSize * size);
            // The lighting defaults count fixtures with the lamp flux in the remarks.
            if (const FixtureData* fixture = FindFixtureData(code)) r.biko = QString::number(fixture->flux);
        }
        records[code] = r;
    }
    for (const auto& list :
         {MasterOnlyAirConditioners(), MasterOnlyHvacEquipment(), MasterOnlyElectricalEquipment()})
        for (const MasterOnly& m : list)
            if (m.siyo) records[m.code].siyo = Text(m.siyo);
    // The electrical summaries tell some lines by words of the master's own names, which the
    // catalogue's names lack: the electrical list names its records also where the catalogue has them.
    for (const MasterOnly& m : MasterOnlyElectricalEquipment())
        records[m.code].mei = Text(m.mei);
    for (const Fixed& f : kFixed) {
        Record r = records.count(f.code) ? records[f.code] : Record{};
        r.code = f.code;
        r.cd = f.cd;
        if (f.mei) r.mei = Text(f.mei);
        r.tai = Text(f.tai);
        r.tan = ListPrice(f.tan);
        r.bu = f.bu;
        r.siyo = Text(f.siyo);
        records[f.code] = r;
    }
    std::vector<Record> ordered;
    ordered.reserve(records.size());
    for (const auto& [code, r] : records)
        ordered.push_back(Finished(r));
    return ordered;
}

namespace {

std::vector<FieldDef> MasterFields() {
    auto def = [](const char* name, FieldType type, int size = 0) {
        FieldDef d;
        d.name = QString::fromLatin1(name);
        d.type = type;
        d.size = size;
        return d;
    };
    std::vector<FieldDef> fields{def("code", FieldType::Integer),    def("cd", FieldType::Integer),
                                 def("pmei", FieldType::String, 30), def("mei", FieldType::String, 30),
                                 def("siyo", FieldType::String, 30), def("tai", FieldType::String, 6),
                                 def("tan", FieldType::Currency),    def("bu", FieldType::Float),
                                 def("biko", FieldType::String, 30), def("gazo", FieldType::Blob)};
    fields.back().graphic = true;
    return fields;
}

FieldValue TextValue(const QString& text) {
    return text.isEmpty() ? FieldValue() : FieldValue(text);
}

QByteArray Packet(const std::vector<Record>& records, bool electrical) {
    std::vector<std::vector<FieldValue>> rows;
    for (const Record& r : records) {
        if ((r.code >= 30000) != electrical) continue;
        rows.push_back({FieldValue(qint32(r.code)), FieldValue(qint32(r.cd)), TextValue(r.pmei),
                        TextValue(r.mei), TextValue(r.siyo), TextValue(r.tai),
                        r.tan ? FieldValue(Currency::FromInteger(r.tan)) : FieldValue(),
                        r.bu ? FieldValue(r.bu) : FieldValue(), TextValue(r.biko), FieldValue()});
    }
    return DataPacket::Write(MasterFields(), rows);
}

} // namespace

QByteArray MechanicalPacket(const std::vector<Record>& records) {
    return Packet(records, false);
}

QByteArray ElectricalPacket(const std::vector<Record>& records) {
    return Packet(records, true);
}

} // namespace shippedmasters
