// The floor heating (481): the lines of a heated room by its model, area, run and heater place,
// the check of the dwelling water heaters, and the apartment sample's living rooms with the
// summary texts.
#include "trades/hvac/FloorHeat481.h"

#include "app/TFm1.h"
#include "app/TFrameMu.h"
#include "datamodule/TDM1.h"
#include "trades/sanitary/SanitarySampleFixture.h"
#include "trades/sanitary/WorkItemChecks.h"

#include <map>

namespace {

constexpr int kSummaryRow = 8;

class FloorHeat481 : public SanitarySampleFixture {
protected:
    std::map<int, int> Booked() {
        std::map<int, int> booked;
        for (int i = 0; i < fm1().DList.Count(); ++i) {
            const auto& rec = fm1().DList.GetItem(i);
            if (rec.Serial / 1000 == 481 && rec.Qty != 0 && rec.Code > 10999) booked[rec.Code] = rec.Qty;
        }
        return booked;
    }
    QString Summary(int col) { return fm1().MOGrid40.Cells(col, kSummaryRow); }
};

TEST_F(FloorHeat481, LinesOfOneHeatedRoom) {
    CommitSample(0);
    const struct {
        const char* model;
        int area, run, dwellings, place;
        std::map<int, int> expected;
    } cases[] = {
        // A 3LDK living room of LD 19 m² (area Ceil(11.4) = 12), long side 11 m, heater by the
        // entrance (run Ceil(8.15) = 9), 8 dwellings: one circuit, no sleeve.
        {"25122 床暖パネル", 12, 9, 8, 1, {{25127, 8}, {11072, 72}, {25122, 96}}},
        // LD 22 m²: area 14, two circuits and twice the tube.
        {"25122 床暖パネル", 14, 9, 8, 1, {{25128, 8}, {11072, 144}, {25122, 112}}},
        // Heater indoors: the tubes pass a fire compartment, one sleeve per circuit.
        {"25121 床暖パネル", 14, 5, 2, 2, {{25128, 2}, {11072, 20}, {11266, 4}, {25121, 28}}},
        // An electric panel in a kitchen of KT 8 m² (area Ceil(3.2) = 4): its controller only.
        {"25124 電気床暖", 4, 9, 3, 1, {{25129, 3}, {25124, 12}}},
        {"25125 電気床暖", 13, 9, 3, 1, {{25130, 3}, {25125, 39}}},
        // A hot-water room heater needs its wall outlet, tube and sleeve.
        {"25115 ﾙｰﾑﾋｰﾀ", 0, 5, 3, 3, {{25111, 3}, {25115, 3}, {11072, 15}, {11266, 3}}},
        {"25112 温水ｺﾝｾﾝﾄ", 0, 6, 2, 3, {{25112, 2}, {11072, 12}, {11266, 2}}},
        {"25070 ﾚﾝｼﾞﾌｰﾄﾞ", 14, 9, 8, 1, {}},
    };
    for (const auto& c : cases) {
        ZeroWorkItemBlock(fm1(), 481);
        bool check = false;
        AddFloorHeatQty(fm1(), QString::fromUtf8(c.model), c.area, c.run, c.dwellings, c.place, check);
        EXPECT_EQ(Booked(), c.expected) << c.model << " " << c.area;
    }
}

// Hot-water floor heating asks for a water heater that heats: told once per generation when a
// dwelling heater is another model, never for the heating-capable ones or for electric panels.
TEST_F(FloorHeat481, TellsOnceWhenTheDwellingHeaterDoesNotHeat) {
    CommitSample(0);
    ASSERT_EQ(TDM1::GetCodeOfText(fm1().MOGrid36.Cells(2, 1)), 19317);
    bool check = true;
    AddFloorHeatQty(fm1(), QStringLiteral("25121"), 14, 5, 2, 3, check);
    EXPECT_TRUE(check);
    EXPECT_TRUE(services().messages.Shown().empty());

    fm1().MOGrid36.SetCells(2, 1, QStringLiteral("19160 ｶﾞｽ給湯器"));
    AddFloorHeatQty(fm1(), QStringLiteral("25124"), 14, 5, 2, 3, check);
    EXPECT_TRUE(services().messages.Shown().empty());
    AddFloorHeatQty(fm1(), QStringLiteral("25121"), 14, 5, 2, 3, check);
    AddFloorHeatQty(fm1(), QStringLiteral("25111"), 14, 5, 2, 3, check);
    ASSERT_EQ(services().messages.Shown().size(), 1u);
    EXPECT_TRUE(services().messages.Shown()[0].text.startsWith(
        QStringLiteral("※インフォメーション（ 床暖房設備 ）")));
    EXPECT_FALSE(check);
}

// The apartment sample: 43 3LDK dwellings with the default hot-water panel in the living room
// (LD 21.7 m² → area Ceil(13.02) = 14, two circuits), the heater outdoors (run Ceil(11.50 × 0.6 +
// 1) = 8): 25128 43, tube 2 × 8 × 43 = 688, panels 14 × 43 = 602, no sleeve; the tube's joints
// and supports are one lump line each. The summary shows the tube as written, 688 × 1.1 = 757 m.
TEST_F(FloorHeat481, ApartmentSampleLivingRooms) {
    CommitSample(0);
    dm1().RunModule(481);
    EXPECT_EQ(Booked(),
              (std::map<int, int>{{25128, 43}, {11072, 688}, {11081, 1}, {11082, 1}, {25121, 602}}));
    const qint64 sum = SumOfShownAmounts(fm1().FrameMu401.tmsCGridMu);
    EXPECT_GT(sum, 0);
    EXPECT_EQ(Summary(7).remove(u','), QString::number(sum));
    EXPECT_EQ(Summary(8), QString::fromUtf8("(居間)/ 床暖(温水/熱源別)ﾏｯﾄ×602m2 /ﾍﾟｱ管10φ×757m"));
}

// Bedrooms: a count above the type's bedrooms heats the bedrooms it has. The sample's 3LDK with 5
// in the cell heats MBR 11.6, BR2 10.6 and BR3 10.6 m² (each Ceil(× 0.6) = 7 m², one circuit) with
// the outdoor heater's run Ceil(11.50 × 0.5 + 1) = 7: per room 25127 43, tube 301, panel 301, on
// top of the living rooms.
TEST_F(FloorHeat481, BedroomsUpToTheTypesOwn) {
    CommitSample(0);
    StringGrid& g = fm1().MOGrid41;
    g.SetCells(6, 6, g.Cells(6, 4));
    ASSERT_TRUE(g.UserEditCell(7, 6, QStringLiteral("5")));
    dm1().RunModule(481);
    const std::map<int, int> booked = Booked();
    EXPECT_EQ(booked.at(25127), 129);
    EXPECT_EQ(booked.at(25128), 43);
    EXPECT_EQ(booked.at(11072), 688 + 903);
    EXPECT_EQ(booked.at(25121), 602 + 903);
    EXPECT_TRUE(Summary(8).startsWith(QString::fromUtf8("(居間/居室)/ "))) << Summary(8).toStdString();
}

// The office gets the fixed lines only and no summary texts.
TEST_F(FloorHeat481, OfficeWritesItsFixedLinesOnly) {
    CommitSample(1);
    fm1().MOGrid40.SetCells(8, kSummaryRow, QStringLiteral("kept"));
    dm1().RunModule(481);
    EXPECT_TRUE(Booked().empty());
    EXPECT_EQ(Summary(8), QStringLiteral("kept"));
}

} // namespace
