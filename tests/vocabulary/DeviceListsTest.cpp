#include "support/ProgramFixture.h"

#include "datamodule/DeviceChoices.h"
#include "platform/ByteText.h"
#include "platform/StringGrid.h"
#include "vocabulary/ChoiceListDispatch.h"
#include "vocabulary/DeviceLists.h"

namespace {

QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

class DeviceLists : public ProgramFixture {
protected:
    void UseKind(const char* caption) { fm1().Panel_yoto.SetCaption(U(caption)); }
    void Apartment() { UseKind("【集合住宅】"); }
    void ElderlyCare() { UseKind("【老人福祉施設】"); }
    void Office() { UseKind("【事務所】"); }
    StringGrid& grid() { return fm1().MOGrid51; }
    int Code(int rowKind, int index, int commonRoom, int& box) {
        return DeviceMaterialCode(dm1(), grid(), rowKind, index, commonRoom, box);
    }
};

// Every device row of the apartment layout converts each item of its list, for a dwelling column
// and for a common-room column; the lists of the dwelling rooms start with the blank entry.
TEST_F(DeviceLists, ApartmentRowsRoundTripThroughTheGridConversions) {
    Apartment();
    int checked = 0;
    for (int kind = 1; kind <= 45; ++kind) {
        for (int commonRoom : {0, 1}) {
            const auto key = ChoiceListOfRow(51, kind, commonRoom, 0);
            if (!key) continue;
            const DeviceList* list = FindDeviceList(*key);
            ASSERT_NE(list, nullptr) << kind;
            for (int i = 0; i < int(list->items.size()); ++i) {
                const QString text = QString::fromUtf16(list->items[size_t(i)].text);
                EXPECT_EQ(dm1().SpecIndexToText(grid(), kind, i, commonRoom), text) << kind << "/" << i;
                EXPECT_EQ(DeviceIndexToText(dm1(), grid(), kind, i, commonRoom), text) << kind << "/" << i;
                EXPECT_EQ(dm1().SpecTextToIndex(grid(), kind, text, commonRoom), i) << kind << "/" << i;
                ++checked;
            }
            if (list->shape != DeviceListShape::Text) {
                EXPECT_EQ(QString::fromUtf16(list->items[0].text), U("  "));
                EXPECT_EQ(list->items[0].code, BlankCode);
            }
        }
    }
    EXPECT_GT(checked, 300);
    EXPECT_EQ(dm1().SpecIndexToText(grid(), 4, 0), QString()); // lighting rows have no list
}

TEST_F(DeviceLists, MaterialAndBoxCodes) {
    Apartment();
    struct Case {
        int rowKind, index, commonRoom, code, box;
    } cases[] = {
        {18, 4, 0, 35024, 90100},  {18, 0, 0, 30989, 30989}, {18, 16, 0, 30989, 30989},
        {18, -1, 0, 30989, 30989}, {31, 4, 0, 35027, 91000}, {25, 16, 0, 35076, 90100},
        {32, 16, 0, 35131, 93120}, {32, 3, 1, 35175, 30989}, {41, 2, 1, 35181, 30989},
        {41, 2, 0, 35134, 92000},  {42, 1, 0, 35133, 91000}, {38, 10, 1, 35144, 98000},
        {45, 2, 0, 35146, 92000},  {3, 1, 0, 30989, 30989},  {17, 1, 0, 30989, 30989},
        {46, 1, 0, 30989, 30989},
    };
    for (const Case& c : cases) {
        int box = 0;
        EXPECT_EQ(Code(c.rowKind, c.index, c.commonRoom, box), c.code) << c.rowKind << "/" << c.index;
        EXPECT_EQ(box, c.box) << c.rowKind << "/" << c.index;
    }
    // Another use, or a grid of the mechanical trades: the default of the grid.
    int box = 0;
    Office();
    EXPECT_EQ(Code(18, 4, 0, box), 30989);
    EXPECT_EQ(box, 30989);
    Apartment();
    EXPECT_EQ(DeviceMaterialCode(dm1(), fm1().MOGrid31, 18, 4, 0, box), 10989);
    EXPECT_EQ(box, 10989);
}

// The elderly-care layout reads its own lists by row kind; the office has none.
TEST_F(DeviceLists, ElderlyCareTextsByRowKind) {
    ElderlyCare();
    struct Case {
        int rowKind, index;
        const char* text;
    } cases[] = {
        {1, 2, "30A"},     {2, 1, "PF ｵｰﾙ配管"}, {3, 1, ""},
        {7, 2, "1P×2"},    {8, 7, "ﾘﾓｺﾝSW/8L"},  {9, 4, "床2P15E"},
        {11, 1, "2P15×2"}, {12, 3, "床TEL/4c"},  {13, 1, "壁TV/1端"},
        {14, 2, "床LAN"},  {15, 1, "天埋3w   "}, {16, 3, "壁差込+握子機"},
        {17, 6, "廊下灯"}, {18, 8, "定1種/wp"},  {19, 12, "煙2種/露/遠隔"},
        {19, 13, ""},      {16, -1, ""},         {20, 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DeviceIndexToText(dm1(), grid(), c.rowKind, c.index, 0), U(c.text)) << c.rowKind;
    EXPECT_EQ(DeviceIndexToText(dm1(), fm1().MOGrid31, 16, 3, 0), QString());

    Office();
    EXPECT_EQ(DeviceIndexToText(dm1(), grid(), 18, 1, 0), QString());
    EXPECT_EQ(DeviceIndexToText(dm1(), grid(), 1, 2, 0), QString());
}

// The night-rate row offers water heaters in the dwelling columns and in the management and
// meeting rooms (columns 14 and 16), three-phase power in the office, shop and machine-room
// columns; the conversions follow the same columns, and text-to-index of a heater column also finds
// a three-phase text.
TEST_F(DeviceLists, NightRateRowHeatersUpToTheMeetingRoomColumn) {
    Apartment();
    struct Case {
        int extra;
        const char* text;
    } cases[] = {
        {0, "ｴｺｷｭｰﾄ2kw(300L～)"},  {2, "ｴｺｷｭｰﾄ2kw(300L～)"},  {12, "ｴｺｷｭｰﾄ2kw(300L～)"},
        {14, "ｴｺｷｭｰﾄ2kw(300L～)"}, {16, "ｴｺｷｭｰﾄ2kw(300L～)"}, {18, "10kvA 3φ"},
        {20, "10kvA 3φ"},          {22, "10kvA 3φ"},          {1, "10kvA 3φ"},
        {-2, "10kvA 3φ"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dm1().SpecIndexToText(grid(), 3, 1, c.extra), U(c.text)) << c.extra;
    EXPECT_EQ(dm1().SpecTextToIndex(grid(), 3, U("10kvA 3φ"), 14), 1);
    EXPECT_EQ(dm1().SpecTextToIndex(grid(), 3, U("42kvA 3φ"), 16), 16);
    EXPECT_EQ(dm1().SpecTextToIndex(grid(), 3, U("ｴｺｷｭｰﾄ4kw(550L～)"), 18), -1);
    EXPECT_EQ(dm1().SpecTextToIndex(grid(), 3, U("10kvA 3φ"), 1), 1);
}

} // namespace
