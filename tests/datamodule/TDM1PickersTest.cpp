// The equipment pickers on the shipped masters: which picker serves which grid, binding and
// unbinding, positioning on a code, and the equipment series filters.
#include "platform/Colors.h"
#include "support/ProgramFixture.h"

#include <utility>
#include <vector>

namespace {

QString U(const char* s) {
    return QString::fromUtf8(s);
}

std::vector<int> CodesInView(ClientDataSet& master) {
    std::vector<int> codes;
    for (master.First(); !master.Eof(); master.Next())
        codes.push_back(master.FieldByName("code").AsInteger());
    return codes;
}

QString CurrentPmei(ClientDataSet& master) {
    return master.FieldByName("pmei").AsString();
}

using Pickers = StartedProgramFixture;

} // namespace

TEST_F(Pickers, EachGridTagHasItsPickerAndTrade) {
    const struct {
        int tag;
        TFrameMg* frame;
    } frames[] = {
        {31, &fm1().FrameMg1},
        {301, &fm1().FrameMg1},
        {32, &fm1().FrameMg2},
        {303, &fm1().FrameMg3},
        {933, &fm1().FrameMg3},
        {936, &fm1().FrameMg6},
        {412, &fm1().FrameMg401},
        {401, &fm1().FrameMg401},
        {942, &fm1().FrameMg402},
        {43, &fm1().FrameMg403},
        {944, &fm1().FrameMg404},
        {405, &fm1().FrameMg405},
        {501, &fm1().FrameMg501},
        {952, &fm1().FrameMg502},
        {53, &fm1().FrameMg503},
        {34, nullptr},
        {941, nullptr},
        {951, nullptr},
        {0, nullptr},
        {-44, nullptr},
    };
    for (const auto& f : frames)
        EXPECT_EQ(dm1().GetFrameMg(f.tag), f.frame) << f.tag;

    const std::pair<int, int> trades[] = {{30, 3},  {399, 3}, {933, 3}, {412, 4}, {945, 4}, {59, 5},
                                          {953, 5}, {29, 0},  {60, 0},  {600, 0}, {960, 0}, {1045, 0}};
    for (const auto& [tag, trade] : trades)
        EXPECT_EQ(TDM1::TradeOfTag(tag), trade) << tag;
}

// Binding shows the picker over its trade's master with the list laid out and entered; unbinding
// hides and detaches it. The materials page still hears the master's source.
TEST_F(Pickers, BindingShowsThePickerOverItsMasterAndUnbindingDetachesIt) {
    TFrameMg& picker = fm1().FrameMg404;
    DBGrid& list = picker.tmsDBGridMg;
    ClientDataSet& master = dm1().CDSetNewM;
    EXPECT_FALSE(picker.Visible());
    dm1().BindFrameMg(picker, 4);
    EXPECT_TRUE(picker.Visible());
    EXPECT_EQ(list.Source(), &dm1().DSocNewM);
    EXPECT_TRUE(list.Focused());
    EXPECT_EQ(list.ColCount(), 2);
    EXPECT_EQ(list.FixedCols(), 1);
    EXPECT_EQ(list.Cells(0, 0), " ");
    EXPECT_EQ(list.Cells(1, 0), U("code 機器名"));
    EXPECT_EQ(list.ColumnAt(1).fieldName, "pmei");
    EXPECT_EQ(list.ColumnAt(1).width, 185);
    EXPECT_TRUE(list.ColumnAt(1).readOnly);
    EXPECT_EQ(list.Color(), ColorFromBgr(clBtnFace));
    EXPECT_EQ(list.ScrollBars(), DBGrid::ScrollStyle::Vertical);
    EXPECT_EQ(list.RowCount(), 1 + master.RecordCount());
    EXPECT_EQ(list.Row(), 1);
    EXPECT_EQ(list.Cells(1, 1), U("10010 ////////////////////////"));

    ASSERT_TRUE(master.Locate("code", 25401));
    EXPECT_EQ(picker.DBMemo1.Text(), U("空調換気扇 110m3 455囗"));
    EXPECT_EQ(picker.DBMemo2.Text(), U("100φ×100 全熱交換形 ﾀﾞｸﾄ接続"));
    EXPECT_EQ(picker.DBEdit1.Text(), "166500");
    EXPECT_EQ(picker.DBEdit2.Text(), "0.91");
    dm1().ZaiTrackM = true;
    master.SetRecNo(7);
    EXPECT_EQ(dm1().ZaiRecNoM, 7);

    // A shown picker is not bound again, and a Tag without a trade binds nothing.
    dm1().BindFrameMg(picker, 5);
    EXPECT_EQ(list.Source(), &dm1().DSocNewM);
    dm1().BindFrameMg(fm1().FrameMg1, 0);
    EXPECT_FALSE(fm1().FrameMg1.Visible());
    dm1().BindFrameMg(fm1().FrameMg502, 5);
    EXPECT_EQ(fm1().FrameMg502.SaDBImageM.Source(), &dm1().DSocNewE);

    EXPECT_TRUE(dm1().UnbindFrameMg(944));
    EXPECT_FALSE(picker.Visible());
    EXPECT_FALSE(list.Focused());
    EXPECT_EQ(list.Source(), nullptr);
    EXPECT_EQ(picker.SaDBImageM.Source(), nullptr);
    EXPECT_EQ(picker.DBEdit1.Source(), nullptr);
    EXPECT_EQ(picker.DBMemo3.Source(), nullptr);
    EXPECT_EQ(picker.DBMemo1.Text(), "");
    EXPECT_TRUE(dm1().UnbindFrameMg(99));
    EXPECT_TRUE(fm1().FrameMg502.Visible());
}

// Activating a picker first releases the one of the equipment grid used last.
TEST_F(Pickers, ActivationKeepsOnePickerBound) {
    fm1().gCalTag = 44;
    dm1().ActivateFrameMg(fm1().FrameMg404, 4);
    EXPECT_TRUE(fm1().FrameMg404.Visible());
    dm1().ActivateFrameMg(fm1().FrameMg405, 4);
    EXPECT_FALSE(fm1().FrameMg404.Visible());
    EXPECT_EQ(fm1().FrameMg404.tmsDBGridMg.Source(), nullptr);
    EXPECT_TRUE(fm1().FrameMg405.Visible());
    EXPECT_TRUE(fm1().FrameMg405.tmsDBGridMg.Focused());

    // The same grid again: the picker is shown anew on the code of the cell.
    fm1().gCalTag = 45;
    fm1().gSdata = U("25402 空調換気扇 150m3 455囗");
    dm1().ActivateFrameMg(fm1().FrameMg405, 4);
    EXPECT_TRUE(fm1().FrameMg405.Visible());
    EXPECT_TRUE(CurrentPmei(dm1().CDSetNewM).startsWith("25402"));

    dm1().ActivateFrameMgAt(fm1().FrameMg502, 5, U("36603 iD40 埋込ﾌﾘｰｺﾝﾌｫｰﾄ"));
    EXPECT_FALSE(fm1().FrameMg405.Visible());
    EXPECT_TRUE(fm1().FrameMg502.Visible());
    EXPECT_TRUE(CurrentPmei(dm1().CDSetNewE).startsWith("36603"));
    EXPECT_EQ(fm1().FrameMg502.DBMemo1.Text(), U("iD40 埋込ﾌﾘｰｺﾝﾌｫｰﾄ"));
}

// The key is the code given, or the code at the start of the equipment cell's text; an empty cell
// text or a key that matches nothing goes to the first record. Both texts are used up.
TEST_F(Pickers, PositioningFindsTheCodeOrFallsBackToTheFirstRecord) {
    dm1().BindFrameMg(fm1().FrameMg402, 4);
    ClientDataSet& master = dm1().CDSetNewM;
    const struct {
        const char* cellText;
        int code;
        const char* found; // empty: the first record
    } cases[] = {
        {"25402 空調換気扇 150m3 455囗", 0, "25402 "},
        {"2540", 0, "25401 "}, // the first record whose name begins with the key
        {"", 25464, ""},       // a code, but no cell text
        {" ", 0, ""},
        {"99999 なし", 0, ""},
        {"x", 25464, "25464 "},
    };
    for (const auto& c : cases) {
        master.SetRecNo(9);
        fm1().gSdata = U(c.cellText);
        dm1().LocateFrameMgRow(4, c.code);
        if (*c.found)
            EXPECT_TRUE(CurrentPmei(master).startsWith(U(c.found))) << c.cellText;
        else
            EXPECT_EQ(master.RecNo(), 1) << c.cellText;
        EXPECT_EQ(fm1().gSdata, "");
        EXPECT_EQ(fm1().St_kigu, "");
    }

    dm1().LocateFrameMgText(4, U("25464 脱臭ﾛｽﾅｲ"));
    EXPECT_TRUE(CurrentPmei(master).startsWith("25464 "));
    dm1().LocateFrameMgText(4, " ");
    EXPECT_EQ(master.RecNo(), 1);
    dm1().LocateFrameMgText(5, U("36641 LED DL60形"));
    EXPECT_TRUE(CurrentPmei(dm1().CDSetNewE).startsWith("36641 "));
    fm1().gSdata = "25402";
    master.SetRecNo(9);
    dm1().LocateFrameMgRow(0, 0);
    EXPECT_EQ(master.RecNo(), 9);
    EXPECT_EQ(fm1().gSdata, "");
}

// Each series lists the master's records of its code ranges whose class is above 1, and the blank
// record of the master; the dwellings' lighting rows add their own fixtures.
TEST_F(Pickers, SeriesFiltersListTheirRangesAndTheBlankRecord) {
    const struct {
        int tag, index;
        bool office;
        int row;
        const char* caption;
        std::vector<std::pair<int, int>> ranges;
        std::vector<int> more; // the blank record and the dwellings' fixtures
    } cases[] = {
        {42, 0, false, 0, "空調換気扇  ", {{25401, 25464}}, {10989}},
        {943, 3, false, 0, "換気･有圧扇 ", {{25491, 25515}}, {10989}},
        {44, 0, false, 0, "ﾋﾞﾙﾏﾙ天ｶｾｯﾄ    ", {{22781, 22877}, {22881, 22899}}, {10989}},
        {45, 2, false, 0, "ﾊﾟｯｹｰｼﾞｴｱｺﾝ天ｶｾ", {{24331, 24455}, {24461, 24495}}, {10989}},
        {944, 3, false, 0, "壁掛ｴｱｺﾝ･他PAC ", {{24281, 24320}}, {10989}},
        {52, 2, false, 0, "ﾀﾞｳﾝﾗｲﾄ     ", {{36641, 36645}}, {30989}},
        {52, 3, false, 0, "その他      ", {{36641, 36645}}, {30989}},
        {953, 3, false, 0, "外灯類      ", {{36231, 36255}}, {30989}},
        {52, 0, false, 5, "埋込器具    ", {{36601, 36614}}, {30989, 36110, 36111, 36112}},
        {53, 1, false, 9, "直付器具    ", {{36621, 36634}}, {30989, 36109}},
        {52, 0, false, 8, "埋込器具    ", {{36601, 36614}}, {30989}},
        {52, 0, true, 5, "埋込器具    ", {{36601, 36614}}, {30989}},
    };
    for (const auto& c : cases) {
        fm1().Panel_yoto.SetCaption(c.office ? U("【事務所･営業所】") : U("【集合住宅】"));
        fm1().gRow = c.row;
        fm1().gOk = 0;
        ClientDataSet& master = TDM1::TradeOfTag(c.tag) == 5 ? dm1().CDSetNewE : dm1().CDSetNewM;
        master.SetFiltered(false);
        std::vector<int> expected;
        for (master.First(); !master.Eof(); master.Next()) {
            const int code = master.FieldByName("code").AsInteger();
            const bool classed =
                !master.FieldByName("cd").IsNull() && master.FieldByName("cd").AsInteger() > 1;
            bool listed = std::find(c.more.begin(), c.more.end(), code) != c.more.end();
            for (const auto& [lo, hi] : c.ranges)
                listed = listed || (classed && code >= lo && code <= hi);
            if (listed) expected.push_back(code);
        }

        EXPECT_EQ(dm1().FilterZaiCategory(c.tag, c.index), 1);
        EXPECT_EQ(dm1().GetFrameMg(c.tag)->LabelM1.Caption(), U(c.caption)) << c.tag;
        EXPECT_EQ(fm1().gOk, 1);
        EXPECT_TRUE(master.Filtered());
        EXPECT_EQ(CodesInView(master), expected) << c.tag << "/" << c.index << "/" << c.row;
    }
    EXPECT_EQ(dm1().CDSetNewE.Filter(),
              "(([Code]>=36601) and ([Code]<=36614) and ([cd]>1)) OR ([Code]='30989')");
    dm1().FilterZaiCategory(44, 0);
    EXPECT_EQ(dm1().CDSetNewM.Filter(),
              "((([Code]>=22781) and ([Code]<=22877) and ([cd]>1)) OR (([Code]>=22881) "
              "and ([Code]<=22899) and ([cd]>1))) OR ([Code]='10989')");
}

// A Tag or item without a series has nothing to filter by: the list stays as it was.
TEST_F(Pickers, ATagOrItemWithoutSeriesLeavesTheListAsItIs) {
    dm1().FilterZaiCategory(42, 1);
    const QString filter = dm1().CDSetNewM.Filter();
    const int shown = dm1().CDSetNewM.RecordCount();
    EXPECT_EQ(dm1().FilterZaiCategory(42, 4), 0);
    EXPECT_EQ(fm1().FrameMg402.LabelM1.Caption(), "");
    EXPECT_EQ(dm1().FilterZaiCategory(31, 0), 0);
    EXPECT_EQ(dm1().FilterZaiCategory(42, -1), 0);
    EXPECT_EQ(dm1().CDSetNewM.Filter(), filter);
    EXPECT_EQ(dm1().CDSetNewM.RecordCount(), shown);
}

// A click on a category of the shown picker filters its list and positions it on the code of the
// equipment cell.
TEST_F(Pickers, CategoryClickFiltersAndPositionsTheList) {
    TFrameMg& picker = fm1().FrameMg404;
    dm1().ActivateFrameMg(picker, 4);
    fm1().gSdata = U("24293 壁掛RC C:2.8kw H:4.0kw");
    picker.RadioGrp.UserClick(3);
    EXPECT_EQ(picker.LabelM1.Caption(), U("壁掛ｴｱｺﾝ･他PAC "));
    EXPECT_TRUE(CurrentPmei(dm1().CDSetNewM).startsWith("24293 "));
    EXPECT_EQ(picker.tmsDBGridMg.Cells(1, 1), U("10989 "));
    EXPECT_EQ(fm1().gSdata, "");

    // Without a cell text the list opens at its first record.
    picker.RadioGrp.UserClick(0);
    EXPECT_EQ(dm1().CDSetNewM.RecNo(), 1);
    // The blank entry, then the building-multi cassettes of the two ranges with their accessory
    // entries: 22781-22824 (20 units), 22831-22876 (22), 22881-22898 (9).
    EXPECT_EQ(picker.tmsDBGridMg.RowCount(), 2 + 2 * (20 + 22 + 9));
    EXPECT_TRUE(picker.tmsDBGridMg.Cells(1, 2).startsWith("22781 "));
}
