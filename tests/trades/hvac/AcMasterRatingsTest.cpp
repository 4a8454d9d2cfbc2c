// The wall and package air conditioners of the sample master name their rating where the page and
// the work items read it: the kW totals of a floor row take the cooling rating before "/" and the
// heating one after it from the name cell, which holds the record's code and name cut to 30 bytes.
#include "support/ProgramFixture.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

class AcMasterRatings : public StartedProgramFixture {
protected:
    AcMasterRatings() {
        StringGrid& g44 = fm1().MOGrid44;
        StringGrid& g45 = fm1().MOGrid45;
        g44.SetColCount(std::max(g44.ColCount(), 60));
        g44.SetRowCount(std::max(g44.RowCount(), 2));
        g45.SetColCount(std::max(g45.ColCount(), 20));
        g45.SetRowCount(std::max(g45.RowCount(), 2));
    }
    QString Pmei(int code) {
        QString text;
        dm1().LookupZaiPmei(code, true, text);
        return text;
    }
    // The kW that row 1 adds up with one model in it: in the first model cell of MOGrid44 or of
    // MOGrid45, `count` units, cooling or heating.
    double RowKw(const QString& model, bool grid45, int count, bool heating, int mode, int& units) {
        StringGrid& g = grid45 ? fm1().MOGrid45 : fm1().MOGrid44;
        const int col = grid45 ? 5 : 12;
        g.SetCells(col, 1, model);
        g.SetCells(col + 1, 1, QString::number(count));
        fm1().RBtn_CH.SetItemIndex(heating ? 1 : 0);
        const double kw = dm1().SumAirconKw(1, units, mode);
        g.SetCells(col, 1, QString());
        g.SetCells(col + 1, 1, QString());
        return kw;
    }
};

// Wall units (class 2), the two-way cassettes the package totals count (class 1), and the four-way
// cassettes and ceiling-hung units that no class counts, at the catalogue's own ratings; the
// accessory entry after a unit carries none. Mode 0 adds the multi units only, mode 1 the class-1
// package units (and counts them), mode 2 every unit.
TEST_F(AcMasterRatings, FloorRowTotalsReadTheCataloguesRatingFromTheNameCell) {
    // The rows are filled by hand: the basis is switched without choosing the floors' models afresh.
    fm1().RBtn_CH.OnClick = nullptr;
    const struct {
        int code;
        double cool, heat;
        int cls;
    } cases[] = {
        {24281, 2.2, 2.5, 2},   // 壁掛RC C:2.2kw H:2.5kw
        {24293, 2.8, 4.0, 2},   // 壁掛RC C:2.8kw H:4.0kw 寒冷地
        {24308, 7.1, 8.5, 2},   // 壁掛RC C:7.1kw H:8.5kw 加湿機能
        {24331, 4.0, 5.2, 1},   // ｼﾝｸﾞﾙ 天ｶｾ2方向 C:4.0 H:5.2kw
        {24332, 0, 0, 1},       // ﾊﾟﾈﾙ､ RC､ 付属品
        {24345, 14.0, 18.2, 1}, // ｼﾝｸﾞﾙ 天ｶｾ2方向 C:14.0 H:18.2kw: six bytes of heating rating
        {24367, 28.0, 34.0, 1},  // 同時4 天ｶｾ2方向 C:28.0 H:34.0kw
        {24383, 11.2, 14.0, -1}, // ｼﾝｸﾞﾙ 天ｶｾ4方向 C:11.2 H:14.0kw
        {24463, 9.0, 9.0, -1},   // ｼﾝｸﾞﾙ 天ｶｾ4方向 C:9.0  H:9.0kw
        {24487, 11.0, 16.0, -1}, // ｼﾝｸﾞﾙ 天吊型 C:11.0 H:16.0kw
        {24493, 26.0, 31.5, -1}, // 同時2 天吊型 C:26.0 H:31.5kw
    };
    constexpr int n = 3;
    for (const auto& c : cases) {
        const QString model = Pmei(c.code);
        ASSERT_TRUE(model.startsWith(QString::number(c.code) + u' ')) << c.code;
        EXPECT_EQ(TDM1::AirconCodeClass(c.code), c.cls) << c.code;
        for (bool grid45 : {false, true})
            for (bool heating : {false, true}) {
                const double k = heating ? c.heat : c.cool;
                const struct {
                    int mode;
                    double kw;
                    int units;
                } modes[] = {{0, 0, 0}, {1, c.cls == 1 ? n * k : 0, c.cls == 1 ? n : 0}, {2, n * k, 0}};
                for (const auto& m : modes) {
                    int units = -1;
                    EXPECT_NEAR(RowKw(model, grid45, n, heating, m.mode, units), m.kw, 1e-9)
                        << model.toStdString() << " grid45 " << grid45 << " heating " << heating << " mode "
                        << m.mode;
                    EXPECT_EQ(units, m.units) << model.toStdString() << " mode " << m.mode;
                }
            }
    }
}

// Every rated wall and package unit keeps its whole rating inside the 30-byte name cell, so that
// both grids read the figures its name gives.
TEST_F(AcMasterRatings, EveryRatedUnitKeepsItsWholeRatingInTheNameCell) {
    // The rows are filled by hand: the basis is switched without choosing the floors' models afresh.
    fm1().RBtn_CH.OnClick = nullptr;
    static const QRegularExpression kRating(QStringLiteral(" ([0-9]+\\.[0-9])kw/([0-9]+\\.[0-9])kw( |$)"));
    int rated = 0;
    for (int code = 24281; code <= 24494; ++code) {
        const auto found = dm1().CDSetNewM.Lookup(QStringLiteral("code"), code, QStringLiteral("mei"));
        if (found.empty()) continue;
        const QString name = found[0].AsString();
        if (name.startsWith(QStringLiteral("ﾊﾟﾈﾙ"))) continue; // the accessory entries
        const QRegularExpressionMatch m = kRating.match(name);
        ASSERT_TRUE(m.hasMatch()) << code << " " << name.toStdString();
        ++rated;
        for (bool grid45 : {false, true})
            for (bool heating : {false, true}) {
                int units = 0;
                EXPECT_NEAR(RowKw(Pmei(code), grid45, 1, heating, 2, units),
                            m.captured(heating ? 2 : 1).toDouble(), 1e-9)
                    << Pmei(code).toStdString();
            }
    }
    // 21 wall units; two-way cassettes 8 + 6 + 4 and 3 + 4 + 1, four-way 8 + 6 + 4, 3 + 4 + 1 and
    // 4 + 3, ceiling-hung 4 + 3.
    EXPECT_EQ(rated, 21 + 18 + 8 + 18 + 8 + 7 + 7);
}

} // namespace
