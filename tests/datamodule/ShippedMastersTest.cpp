// The shipped sample masters against the catalogue and the line writer's needs.
#include "support/ProgramFixture.h"

#include "catalogue/DListBuilder.h"
#include "platform/ByteText.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <set>

namespace {

QString U(const char* s) {
    return QString::fromUtf8(s);
}

using ShippedMasters = StartedProgramFixture;

// Every line of every building use's catalogue finds its record: the writer looks each code up.
TEST_F(ShippedMasters, ResolveEveryCodeOfEveryKindsCatalogue) {
    std::map<int, std::set<QString>> names;
    // Each joint line of a pipe run, or accessory line of a conduit run, with the codes of its run.
    std::vector<std::pair<int, std::vector<int>>> runs;
    for (int kind = 0; kind <= 6; ++kind) {
        QStringList source;
        dlist::BuildDListLines(source, kind, {});
        std::vector<int> run;
        for (const QString& text : source) {
            const dlist::DListLine line = dlist::ParseDListLine(text);
            if (line.code >= 1000) names[line.code].insert(line.name);
            if (line.name == U("同上継手・接合材") || (line.name == U("同上付属品") && line.code < 31600))
                runs.emplace_back(line.code, run);
            if (line.code == 10989 || line.code == 30989 || line.name.startsWith(U("同上"))) {
                run.clear();
            } else {
                run.push_back(line.code);
            }
        }
    }
    ASSERT_GT(names.size(), 3000u);
    for (const auto& [code, lineNames] : names) {
        ClientDataSet& master = code >= 30000 ? dm1().CDSetNewE : dm1().CDSetNewM;
        const auto found = master.Lookup(QStringLiteral("code"), code, QStringLiteral("pmei;mei;siyo"));
        ASSERT_EQ(found.size(), 3u) << code;
        EXPECT_TRUE(found[0].AsString().startsWith(QString::number(code) + u' ')) << code;
        const bool reserved = (code >= 10000 && code < 11000) || (code >= 30000 && code < 31000);
        if (!reserved) {
            // The name of the catalogue, or, for the pipes the water-supply summary counts, the
            // name with the pipe's material word in front.
            QString name = found[1].AsString();
            for (const char* word : {"架橋", "ﾎﾟﾘﾌﾞ", "塩ﾋﾞ", "ｽﾃﾝ"})
                if (!lineNames.count(name) && name.startsWith(QString::fromUtf8(word)))
                    name = name.mid(QString::fromUtf8(word).size());
            // The heaters, the seismic joints, the alarm valves, the intermediate tank, the
            // extinguishers, the outlet boxes, the snow-melting heater units, the refrigerant pipes
            // and the cable racks, whose kind the summaries look for, carry it written out where the
            // catalogue abbreviates it.
            const std::pair<const char*, const char*> kindWords[] = {
                {"ﾏﾙﾁｶﾞｽ給湯器", "ｶﾞｽﾏﾙﾁ給湯器"},
                {"ｶﾞｽ給湯器", "ｶﾞｽ湯沸器"},
                {"ｶﾞｽ給湯機ｴｺｼﾞｮｰｽﾞ", "給湯機ｴｺｼﾞｮｰｽﾞ"},
                {"電気温水器 追焚", "電温水 追焚"},
                // The range hoods and kitchen fans of the ventilation summary.
                {"レンジフード", "ﾚﾝｼﾞﾌｰﾄﾞ"},
                {"台所ﾌｧﾝ(天井扇)", "台所ﾌｧﾝ"},
                {"貯湯式電温水 ", "電温水 "},
                {"貯湯式電湯沸", "電湯沸"},
                {"免震装置 ガス", "免震 ガス"},
                {"流水検知弁", "ｱﾗｰﾑ弁"},
                {"消火中間水槽 有効9m3", "消火水槽 有効 9m3"},
                {"免震装置 消火", "免震 消火"},
                {"粉末消火器 ", "消火器 "},
                {"放水口格納箱", "放水口箱"},
                {"熱源ユニット", "熱原ﾕﾆｯﾄ"},
                {"ﾋｰﾀｰユニット", "ﾋｰﾀｰﾕﾆｯﾄ"},
                {"冷媒用", "冷媒"},
                // The spot detectors of the fire-alarm summary name their kind with "式".
                {"光電式", "光電"},
                {"差動式", "差動"},
                {"定温式", "定温"},
                // The low-intensity obstruction lights carry their candela instead of the model.
                {"低光度灯 32cd", "低光度灯  OM-3C LED式"},
                {"低光度灯 100cd", "低光度灯  OM-7LB"},
                // The access control's alarm cable.
                {"警報用ｹｰﾌﾞﾙ AE", "AE"},
                // The AV amplifiers, which the catalogue writes "AMP".
                {"木製ﾜｺﾞﾝｱﾝﾌﾟ", "木製ﾜｺﾞﾝAMP"},
                // The cable racks of the telephone summary.
                {"ｹｰﾌﾞﾙﾗｯｸ", "CR"},
                // The broadcast summary's heat-resistant cables.
                {"耐熱ｹｰﾌﾞﾙ HP", "HP"},
                // The racks, emergency-outlet boards and rack penetrations of the trunk-line summary.
                {"非常ｺﾝｾﾝﾄ盤 MCB2P20A 2P15A×2", "非常ｺﾝ盤 MCB2P20A 2P15A×2 E付"},
                {"区画貫通処理", "区画処理"}};
            // The spiral ducts and their dampers carry "ｽﾊﾟｲﾗﾙ", which the duct summary looks for.
            if (!lineNames.count(name) && name.startsWith(U("ｽﾊﾟｲﾗﾙ "))) name = name.mid(U("ｽﾊﾟｲﾗﾙ ").size());
            if (!lineNames.count(name) && name.endsWith(U(" ｽﾊﾟｲﾗﾙ用"))) name.chop(U(" ｽﾊﾟｲﾗﾙ用").size());
            for (const auto& [written, short_] : kindWords)
                if (!lineNames.count(name) && name.startsWith(U(written)))
                    name = U(short_) + name.mid(U(written).size());
            // The wall and package air conditioners carry the catalogue's "C:4.0 H:5.2kw" as
            // "4.0kw/5.2kw", the words of their kind closed up ("天ｶｾ2方向" to "天ｶｾ2", "天吊型" to
            // "天吊") and the remark after it at most shortened ("加湿機" to "加湿").
            static const QRegularExpression kCatalogueRating(
                QStringLiteral("^(.*?)\\s*C:\\s*([0-9.]+)(?:kw)?\\s+H:\\s*([0-9.]+)k?w?\\s*(.*)$"));
            static const QRegularExpression kMasterRating(
                QStringLiteral("^(\\S+) ([0-9.]+)kw/([0-9.]+)kw(?: (.+))?$"));
            if (const QRegularExpressionMatch m = kMasterRating.match(name);
                !lineNames.count(name) && m.hasMatch())
                for (const QString& line : lineNames) {
                    const QRegularExpressionMatch c = kCatalogueRating.match(line);
                    QString kind = c.captured(1);
                    kind.remove(u' ').remove(U("方向")).remove(U("型"));
                    if (c.hasMatch() && kind == m.captured(1) && c.captured(2) == m.captured(2) &&
                        c.captured(3) == m.captured(3) && c.captured(4).startsWith(m.captured(4)) &&
                        c.captured(4).isEmpty() == m.captured(4).isEmpty())
                        name = line;
                }
            // The intake panel's breakers stand under the panel without a name of their own, the
            // catalogue's name in front of their specification.
            const bool breaker = (code >= 37752 && code <= 37757) || (code >= 37762 && code <= 37767);
            if (breaker && name.isEmpty()) {
                const QString spec =
                    master.Lookup(QStringLiteral("code"), code, QStringLiteral("siyo"))[0].AsString();
                for (const QString& line : lineNames)
                    if (spec.startsWith(line + u' ')) name = line;
            }
            // The lighting wiring's summary finds the dwelling panels by "住戸分" (the catalogue's
            // words after "各戸盤" in the specification), the boxes by "ﾎﾞｯｸｽ" and the switches by
            // "埋込ｽｲｯﾁ" where the catalogue writes "BOX" and "SW".
            if (!lineNames.count(name) && name == U("住戸分電盤")) name = U("各戸盤 ") + found[2].AsString();
            if (QString back = name; !lineNames.count(name)) {
                back.replace(U("ﾎﾞｯｸｽ"), U("BOX")).replace(U("埋込ｽｲｯﾁ"), U("SW"));
                if (lineNames.count(back)) name = back;
            }
            EXPECT_TRUE(lineNames.count(name)) << code;
        }
    }
    // A joint or accessory line gets its quantity from a pipe or conduit of its run, which the
    // writer knows by its class; such lines are priced by the metre.
    ASSERT_GT(runs.size(), 40u);
    for (const auto& [joint, run] : runs) {
        bool pipe = false;
        for (int code : run) {
            ClientDataSet& master = code >= 30000 ? dm1().CDSetNewE : dm1().CDSetNewM;
            const auto found = master.Lookup(QStringLiteral("code"), code, QStringLiteral("cd;tai;tan"));
            const int cd = found.empty() ? 0 : found[0].AsInteger();
            if (!(code >= 30000 ? cd == 11 : (cd == 11 || cd == 13 || cd == 15))) continue;
            pipe = true;
            EXPECT_EQ(found[1].AsString(), U("ｍ")) << code;
            EXPECT_GT(found[2].AsFloat(), 0) << code;
        }
        EXPECT_TRUE(pipe) << "no pipe before " << joint << " after " << (run.empty() ? 0 : run.front());
    }
}

// The rates, factors and daily labour prices that the writer asks for by code are in the rate
// grids, and every class-priced cost row gets its own rate (no earlier row of its class hides it).
TEST_F(ShippedMasters, GiveTheWriterItsRatesAndLabourPrices) {
    for (int code : {10731, 10760, 10761, 30701, 30702, 30775, 30776})
        EXPECT_GT(dm1().GetProjectPrice(code, 0), 0) << code;
    for (int code : {10770, 10771, 10772, 10773, 10780, 10790, 10795, 30780, 30781, 30790, 30800})
        EXPECT_GE(dm1().GetProjectPrice(code, 0), 10) << code;
    int classRows = 0;
    for (StringGrid* grid : {&fm1().MOGrid81, &fm1().MOGrid82}) {
        for (int row = 1; row < grid->RowCount(); ++row) {
            const int code = grid->Cells(0, row).toInt(), cd = grid->Cells(1, row).toInt();
            if (cd < 800 || cd > 940) continue;
            ++classRows;
            EXPECT_DOUBLE_EQ(dm1().GetProjectPrice(code, cd), dm1().GetProjectPrice(code, 0)) << code;
        }
    }
    EXPECT_GE(classRows, 8);
}

// The closing of a breakdown finds the work item's title record by its class.
TEST_F(ShippedMasters, CarryEachWorkItemOnItsTitleRecord) {
    for (int item : {321, 322, 325, 327, 331, 332, 335, 341, 342, 343, 344,
                     346, 349, 354, 462, 463, 471, 472, 477, 481, 483, 485})
        EXPECT_EQ(dm1().CDSetNewM.Lookup(QStringLiteral("cd"), item, QStringLiteral("mei")).size(), 1u)
            << item;
    for (int item : {521, 522, 523, 531, 532, 541, 547, 551, 555, 558, 561, 562, 563,
                     565, 568, 571, 575, 581, 583, 585, 591, 593, 594, 595, 596}) {
        const auto found = dm1().CDSetNewE.Lookup(QStringLiteral("cd"), item, QStringLiteral("mei"));
        ASSERT_EQ(found.size(), 1u) << item;
        EXPECT_TRUE(found[0].AsString().startsWith(U("【"))) << item;
    }
}

// A material record as the masters hold it.
struct MasterRecord {
    int code = 0;
    int cd = 0;
    QString mei, tai;
    double tan = 0, bu = 0;
};

std::vector<MasterRecord> MaterialRecords(ClientDataSet& master) {
    std::vector<MasterRecord> records;
    for (master.First(); !master.Eof(); master.Next()) {
        MasterRecord r;
        r.code = master.FieldByName(QStringLiteral("code")).AsInteger();
        r.cd = master.FieldByName(QStringLiteral("cd")).AsInteger();
        r.mei = master.FieldByName(QStringLiteral("mei")).AsString();
        r.tai = master.FieldByName(QStringLiteral("tai")).AsString();
        r.tan = master.FieldByName(QStringLiteral("tan")).AsFloat();
        r.bu = master.FieldByName(QStringLiteral("bu")).AsFloat();
        // Headings, rates and labour rows, and lines priced as a percentage of others, are no
        // material of their own.
        const bool reserved = (r.code >= 10000 && r.code < 11000) || (r.code >= 30000 && r.code < 31000);
        if (!reserved && r.cd < 800 && !r.tai.isEmpty() && r.tai != QStringLiteral("式"))
            records.push_back(r);
    }
    return records;
}

// The kind a record's name gives it: the words before its first size, bore, bracket or blank
// ("天井扇" of "天井扇330囗280CMH", "IV" of "IV 5.5").
QString KindOf(const QString& name) {
    static const QRegularExpression kStem(QStringLiteral("^[^0-9 　(（\\[φ×_]+"));
    return kStem.match(name).captured(0);
}

// The size a name states, at least 1: its first number.
double StatedSize(const QString& name) {
    static const QRegularExpression kNumber(QStringLiteral("(?<![0-9.])([0-9]+(?:\\.[0-9]+)?)"));
    const QRegularExpressionMatch m = kNumber.match(name);
    return m.hasMatch() ? std::max(1.0, m.captured(1).toDouble()) : 1.0;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Records of one kind (one class, one kind of name) are sold in one unit, and their prices and
// labour factors are of one order: within four times the kind's median, widened by how much
// larger or smaller than the kind's median size the record's stated size is. The MDF and terminal
// boards (priced by the floor area they serve, their labour in rows of their own) and the rack
// amplifier built to order (by the watt) are priced otherwise on purpose, and the photovoltaic
// modules are sold by the kW, the m² or the panel.
TEST_F(ShippedMasters, PriceEachKindInOneUnitAndOneOrder) {
    const std::set<int> pricedOtherwise = {38070, 38071, 38072, 38073, 38074,
                                           38075, 38405, 41211, 41212, 41213};
    constexpr double kSpread = 4;
    int kinds = 0;
    for (ClientDataSet* master : {&dm1().CDSetNewM, &dm1().CDSetNewE}) {
        std::map<std::pair<int, QString>, std::vector<MasterRecord>> groups;
        for (const MasterRecord& r : MaterialRecords(*master)) {
            const QString kind = KindOf(r.mei);
            if (kind.size() >= 2 && !pricedOtherwise.count(r.code)) groups[{r.cd, kind}].push_back(r);
        }
        for (const auto& [key, group] : groups) {
            for (const MasterRecord& r : group)
                EXPECT_EQ(r.tai, group.front().tai) << r.code << " against " << group.front().code;
            if (group.size() < 3) continue;
            ++kinds;
            std::vector<double> sizes, prices, factors;
            for (const MasterRecord& r : group) {
                sizes.push_back(StatedSize(r.mei));
                prices.push_back(r.tan);
                factors.push_back(r.bu);
            }
            const double size = Median(sizes), price = Median(prices), factor = Median(factors);
            for (const MasterRecord& r : group) {
                const double larger = std::max(1.0, StatedSize(r.mei) / size);
                const double smaller = std::max(1.0, size / StatedSize(r.mei));
                EXPECT_LE(r.tan, price * kSpread * larger) << r.code;
                EXPECT_GE(r.tan, price / (kSpread * smaller)) << r.code;
                EXPECT_LE(r.bu, factor * kSpread * larger) << r.code;
                EXPECT_GE(r.bu, factor / (kSpread * smaller)) << r.code;
            }
        }
    }
    EXPECT_GT(kinds, 300);
}

// The records that the quantity rules book by another measure than the piece carry that measure as
// their unit: the snow melting's paving heater by the m² of the area, its downspout and parapet
// heaters and lead cables by the metre, their panels by the kW they feed; the foam concentrate by
// the litre; the lightning protection's test lead by the metre; the photovoltaic modules by the kW
// of the array and their frames by the panel.
TEST_F(ShippedMasters, CarryTheMeasureTheRulesBookBy) {
    const std::pair<int, const char*> measured[] = {
        {25260, "m2"}, {25241, "ｍ"}, {25251, "ｍ"}, {25252, "ｍ"}, {25261, "ｍ"},
        {25242, "kW"}, {25254, "kW"}, {25264, "kW"}, {21882, "L"},  {38273, "ｍ"},
        {41211, "kW"}, {41221, "枚"}, {41222, "枚"}};
    for (const auto& [code, unit] : measured) {
        ClientDataSet& master = code >= 30000 ? dm1().CDSetNewE : dm1().CDSetNewM;
        const auto found = master.Lookup(QStringLiteral("code"), code, QStringLiteral("tai;tan"));
        ASSERT_EQ(found.size(), 2u) << code;
        EXPECT_EQ(found[0].AsString(), U(unit)) << code;
        EXPECT_GT(found[1].AsFloat(), 0) << code;
    }
}

} // namespace
