// The equipment pickers of the HVAC page: a press on an equipment cell filters the mechanical
// master to the family of the cell, with its title and its radio of families; an empty
// air-conditioner cell of an apartment house gets its default model first; a model left without a
// count goes as the user moves on.
#include "trades/sanitary/SanitarySampleFixture.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "trades/hvac/HvacEquipGrids.h"
#include "trades/hvac/HvacPage.h"
#include "trades/sanitary/RoomAirSelection.h"

#include <gtest/gtest.h>

namespace {

QString U(const char* s) {
    return QString::fromUtf8(s);
}

QString Filter(int lo, int hi, int lo2 = 0, int hi2 = 0) {
    const auto range = [](int a, int b) {
        return QStringLiteral("([Code]>=%1) and ([Code]<=%2) and ([cd]>1)").arg(a).arg(b);
    };
    return (lo2 > 0 ? QStringLiteral("((%1) OR (%2))").arg(range(lo, hi), range(lo2, hi2))
                    : QStringLiteral("(%1)").arg(range(lo, hi))) +
           QStringLiteral(" OR ([Code]='10989')");
}

class HvacPickers : public SanitarySampleFixture {
protected:
    // A press in the middle of a cell, handed to the picker of the building use as the grid's
    // mouse-down handler hands it.
    void Press(StringGrid& grid, int col, int row) {
        const QRect cell = grid.CellRect(col, row);
        ASSERT_FALSE(cell.isEmpty()) << grid.Name().toStdString() << " " << col << "/" << row;
        if (dm1().GetYotoKind() == 0)
            PickJuukoKuchoEquip(fm1(), grid, cell.center().x(), cell.center().y());
        else
            PickFloorKuchoEquip(fm1(), grid, cell.center().x(), cell.center().y());
    }
    // The apartment sample with every dwelling-type pair of MOGrid41 shown.
    void OpenApartmentWithEveryPair() {
        CommitSample(0);
        for (int code = 101; code <= 111; ++code)
            fm1().SetDListQty(100, code, 1, 0, 0, QString());
        BuildKuchoGrids(fm1());
    }
    // The office sample's outline: its per-floor grids laid out, filled by the test.
    void OpenOfficeGrids() {
        SetSampleBuken(fm1(), 1);
        fm1().shBtn2.Click();
        ASSERT_EQ(dm1().GetYotoKind(), 1);
    }
};

TEST_F(HvacPickers, ADwellingEquipmentCellOffersItsFamily) {
    OpenApartmentWithEveryPair();
    TFm1& f = fm1();
    // Cells that hold a model already, so that no default comes in.
    for (int c : {6, 14, 18})
        for (int r : {1, 2})
            f.MOGrid41.SetCells(c, r, Name(24331));
    const struct {
        StringGrid* grid;
        int col, row;
        const char* title;
        int lo, hi, lo2, hi2;
    } cases[] = {
        {&f.MOGrid41, 6, 1, "実装エアコン１", 24281, 24309, 0, 0},
        {&f.MOGrid41, 6, 2, "実装エアコン２", 24281, 24309, 0, 0},
        {&f.MOGrid41, 2, 3, "先行冷媒配管", 29000, 29004, 0, 0},
        {&f.MOGrid41, 6, 6, "床暖 洗面", 25111, 25126, 0, 0},
        {&f.MOGrid41, 12, 7, "レンジフード", 25070, 25080, 0, 0},
        {&f.MOGrid41, 6, 9, "浴室換気乾燥機", 25031, 25062, 0, 0},
        {&f.MOGrid41, 6, 11, "排気ﾌｧﾝ WC･他", 25031, 25039, 25521, 25526},
        {&f.MOGrid41, 14, 1, "実装エアコン１", 24281, 24309, 24331, 24347},
        {&f.MOGrid41, 14, 9, "排気ﾌｧﾝ 浴室", 25031, 25039, 25521, 25526},
        {&f.MOGrid41, 18, 2, "実装エアコン２", 24331, 24369, 0, 0},
        {&f.MOGrid41, 20, 4, "床暖 居間", 25111, 25126, 0, 0},
        {&f.MOGrid41, 16, 11, "排気ﾌｧﾝ WC･他", 25521, 25535, 0, 0},
        {&f.MOGrid41, 16, 12, "給排気ﾌｧﾝ", 25401, 25437, 0, 0},
        {&f.MOGrid41, 22, 11, "排気ﾌｧﾝ WC･他", 25521, 25535, 0, 0},
        {&f.MOGrid41b, 4, 2, "エアコン２  ", 24331, 24369, 0, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.title);
        SCOPED_TRACE(k.col);
        f.gCol = f.gRow = 0;
        Press(*k.grid, k.col, k.row);
        EXPECT_EQ(f.gOk, 1);
        EXPECT_EQ(f.gCalTag, k.grid->Tag());
        EXPECT_EQ(f.gCol, k.col);
        EXPECT_EQ(f.gRow, k.row);
        EXPECT_TRUE(f.FrameMg401.Visible());
        EXPECT_EQ(f.FrameMg401.LabelM1.Caption(), U(k.title));
        EXPECT_EQ(dm1().CDSetNewM.Filter(), Filter(k.lo, k.hi, k.lo2, k.hi2));
        EXPECT_TRUE(dm1().CDSetNewM.Filtered());
        EXPECT_TRUE(f.FrameMg401.RadioGrp.Items().isEmpty());
    }
}

TEST_F(HvacPickers, TheFanRadioFollowsTheCodeInTheCell) {
    OpenApartmentWithEveryPair();
    TFm1& f = fm1();
    const QStringList items{U("空調F"), U("天井F"), U("ｼﾛｯｺF"), U("壁換気")};
    const struct {
        StringGrid* grid;
        int col, row;
        int code; // 0: an empty cell
        int item;
        const char* title;
        int lo, hi;
    } cases[] = {
        {&f.MOGrid41, 22, 12, 0, 0, "空調換気扇  ", 25401, 25464},
        {&f.MOGrid41, 22, 12, 25522, 1, "天井換気扇  ", 25521, 25535},
        {&f.MOGrid41b, 2, 4, 25423, 0, "空調換気扇  ", 25401, 25464},
        {&f.MOGrid41b, 8, 4, 25554, 2, "ｽﾄﾚｰﾄｼﾛｯｺﾌｧﾝ", 25551, 25562},
        {&f.MOGrid41b, 12, 5, 25501, 3, "換気･有圧扇 ", 25491, 25515},
        {&f.MOGrid41b, 10, 5, 24331, 0, "空調換気扇  ", 25401, 25464},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.title);
        k.grid->SetCells(k.col, k.row, k.code ? QString::number(k.code) + QStringLiteral(" fan") : QString());
        k.grid->SetCells(k.col + 1, k.row, QStringLiteral("1"));
        Press(*k.grid, k.col, k.row);
        EXPECT_EQ(f.FrameMg401.RadioGrp.Items(), items);
        EXPECT_EQ(f.FrameMg401.RadioGrp.ItemIndex(), k.item);
        EXPECT_EQ(f.FrameMg401.LabelM1.Caption(), U(k.title));
        EXPECT_EQ(dm1().CDSetNewM.Filter(), Filter(k.lo, k.hi));
        EXPECT_TRUE(f.FrameMg401.Visible());
    }
}

TEST_F(HvacPickers, AnEmptyAirConditionerCellGetsItsDefaultModelBeforeThePickerOpens) {
    CommitSample(0);
    TFm1& f = fm1();
    const struct {
        StringGrid* grid;
        int col, row, mode;
    } cases[] = {{&f.MOGrid41, 6, 1, 0}, {&f.MOGrid41, 6, 2, 0}, {&f.MOGrid41b, 2, 1, 5}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.col * 100 + k.row);
        k.grid->SetCells(k.col, k.row, QStringLiteral("  "));
        k.grid->SetCells(k.col + 1, k.row, QString());
        int count = -1;
        const int code = SelectRoomPacModel(f, k.col, count, k.mode);
        // A filter of another family must not hide the default's name.
        dm1().CDSetNewM.SetFilter(Filter(25070, 25080));
        dm1().CDSetNewM.SetFiltered(true);
        Press(*k.grid, k.col, k.row);
        EXPECT_EQ(k.grid->Cells(k.col, k.row), Name(code));
        EXPECT_FALSE(Name(code).isEmpty());
        EXPECT_EQ(k.grid->Cells(k.col + 1, k.row), QString::number(count));
        EXPECT_EQ(f.gOk, 1);
    }
    // A model in the cell stays, and the management room gets no default.
    f.MOGrid41.SetCells(6, 1, Name(24285));
    f.MOGrid41.SetCells(7, 1, QStringLiteral("2"));
    f.MOGrid41.SetCells(14, 2, QString());
    Press(f.MOGrid41, 6, 1);
    EXPECT_EQ(f.MOGrid41.Cells(6, 1), Name(24285));
    EXPECT_EQ(f.MOGrid41.Cells(7, 1), "2");
    Press(f.MOGrid41, 14, 2);
    EXPECT_EQ(f.MOGrid41.Cells(14, 2), "");
    EXPECT_EQ(f.gOk, 1);
}

TEST_F(HvacPickers, AModelWithoutACountGoesWhenTheUserMovesAwayButNotOnItsPairOrInRowEight) {
    CommitSample(0);
    TFm1& f = fm1();
    StringGrid& g = f.MOGrid41;
    g.SetCells(6, 7, Name(25070));
    g.SetCells(7, 7, QStringLiteral("0"));
    Press(g, 6, 7);
    // Within one column on the same row the model stays.
    Press(g, 7, 7);
    EXPECT_EQ(g.Cells(6, 7), Name(25070));
    Press(g, 6, 9);
    EXPECT_EQ(g.Cells(6, 7), "");

    // With a count it stays.
    g.SetCells(6, 7, Name(25070));
    g.SetCells(7, 7, QStringLiteral("1"));
    Press(g, 6, 7);
    Press(g, 6, 4);
    EXPECT_EQ(g.Cells(6, 7), Name(25070));

    // Row 8 holds a choice without a count: a press there opens nothing, and leaving it keeps it.
    const QString choice = g.Cells(6, 8);
    ASSERT_FALSE(choice.isEmpty());
    Press(g, 6, 8);
    EXPECT_EQ(f.gOk, 0);
    EXPECT_FALSE(f.FrameMg401.Visible());
    Press(g, 6, 4);
    EXPECT_EQ(g.Cells(6, 8), choice);

    // The same in the common-room grid, whose choice row is 3.
    StringGrid& b = f.MOGrid41b;
    const QString place = b.Cells(2, 3);
    ASSERT_FALSE(place.isEmpty());
    Press(b, 2, 3);
    EXPECT_EQ(f.gOk, 0);
    Press(b, 2, 4);
    EXPECT_EQ(b.Cells(2, 3), place);
}

TEST_F(HvacPickers, ACountCellClosesThePickerAndEmptiesTheCountsOfEmptyModels) {
    CommitSample(0);
    TFm1& f = fm1();
    StringGrid& g = f.MOGrid41;
    Press(g, 6, 7);
    ASSERT_TRUE(f.FrameMg401.Visible());
    g.SetCells(2, 5, QString());
    g.SetCells(3, 5, QStringLiteral("4"));
    g.SetCells(6, 5, QString());
    g.SetCells(7, 5, QStringLiteral("3"));
    g.SetCells(14, 5, QString());
    g.SetCells(15, 5, QStringLiteral("2"));
    Press(g, 7, 9);
    EXPECT_EQ(f.gOk, 0);
    // A pick now would land in the count cell: the picker is closed.
    EXPECT_FALSE(f.FrameMg401.Visible());
    EXPECT_EQ(g.Cells(3, 5), "4"); // the first pair is not looked at
    EXPECT_EQ(g.Cells(7, 5), "");
    EXPECT_EQ(g.Cells(15, 5), "");

    // The common-room grid looks from its first pair on.
    StringGrid& b = f.MOGrid41b;
    b.SetCells(2, 2, QString());
    b.SetCells(3, 2, QStringLiteral("1"));
    Press(b, 1, 2);
    EXPECT_EQ(b.Cells(3, 2), "");
}

TEST_F(HvacPickers, AnOfficeModelCellOffersTheFamilyOfItsCode) {
    OpenOfficeGrids();
    TFm1& f = fm1();
    const QStringList ac{U("ﾏﾙｶｾ"), U("ﾏﾙ埋"), U("PAC"), U("RC他")};
    const QStringList fans{U("空調F"), U("天井F"), U("ｼﾛｯｺF"), U("壁換気")};
    const struct {
        StringGrid* grid;
        TFrameMg* frame;
        int col;
        int code;
        QStringList items;
        int item;
        const char* title;
        int lo, hi, lo2, hi2;
    } cases[] = {
        {&f.MOGrid44, &f.FrameMg404, 12, 0, ac, 0, "ﾋﾞﾙﾏﾙ天ｶｾｯﾄ", 22781, 22877, 22881, 22899},
        {&f.MOGrid44, &f.FrameMg404, 14, 22935, ac, 1, "ﾋﾞﾙﾏﾙ天埋ﾀﾞｸﾄ", 22931, 22973, 23181, 23221},
        {&f.MOGrid44_b, &f.FrameMg404, 20, 24353, ac, 2, "ﾊﾟｯｹｰｼﾞｴｱｺﾝ天ｶｾ", 24331, 24455, 24461, 24495},
        {&f.MOGrid45, &f.FrameMg405, 9, 24285, ac, 3, "壁掛ｴｱｺﾝ･他PAC", 24281, 24320, 0, 0},
        {&f.MOGrid45, &f.FrameMg405, 16, 23201, {U("外調機AC")}, 0, "ﾋﾞﾙﾏﾙ外調機", 23181, 23219, 0, 0},
        {&f.MOGrid42, &f.FrameMg402, 9, 25522, fans, 1, "天井換気扇  ", 25521, 25535, 0, 0},
        {&f.MOGrid43_b, &f.FrameMg403, 29, 25554, fans, 2, "ｽﾄﾚｰﾄｼﾛｯｺﾌｧﾝ", 25551, 25562, 0, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.title);
        const int row = k.grid->Tag() > 900 ? 1 : 2;
        if (k.grid->RowCount() <= row) k.grid->SetRowCount(row + 1);
        // A code the sample master lacks still chooses its family.
        const QString name = k.code ? Name(k.code) : QString();
        const QString text =
            name.isEmpty() && k.code ? QString::number(k.code) + QStringLiteral(" unit") : name;
        k.grid->SetCells(k.col, row, text);
        Press(*k.grid, k.col, row);
        EXPECT_EQ(f.gOk, 1);
        EXPECT_EQ(f.gCalTag, k.grid->Tag());
        EXPECT_EQ(f.gCol, k.col);
        EXPECT_TRUE(k.frame->Visible());
        EXPECT_EQ(k.frame->RadioGrp.Items(), k.items);
        EXPECT_EQ(k.frame->RadioGrp.ItemIndex(), k.item);
        EXPECT_EQ(k.frame->LabelM1.Caption(), U(k.title));
        EXPECT_EQ(dm1().CDSetNewM.Filter(), Filter(k.lo, k.hi, k.lo2, k.hi2));
        // The picker stands on the cell's model.
        if (!name.isEmpty()) {
            EXPECT_EQ(dm1().CDSetNewM.FieldByName(QStringLiteral("code")).AsInteger(), k.code);
        }
    }
}

TEST_F(HvacPickers, OtherOfficeCellsOpenNoPicker) {
    OpenOfficeGrids();
    TFm1& f = fm1();
    const struct {
        StringGrid* grid;
        TFrameMg* frame;
        int col, row;
    } cases[] = {
        {&f.MOGrid44, &f.FrameMg404, 13, 1},   // a count
        {&f.MOGrid44, &f.FrameMg404, 12, 0},   // the header
        {&f.MOGrid44_b, &f.FrameMg404, 14, 1}, // the strip's second models
        {&f.MOGrid42_b, &f.FrameMg402, 9, 1},  {&f.MOGrid43, &f.FrameMg403, 6, 1},
        {&f.MOGrid45, &f.FrameMg405, 15, 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.grid->Name().toStdString() + " " + std::to_string(k.col));
        Press(f.MOGrid44, 12, 1);
        ASSERT_TRUE(f.FrameMg404.Visible());
        Press(*k.grid, k.col, k.row);
        EXPECT_EQ(f.gOk, 0);
        EXPECT_EQ(f.gCol, k.col);
        EXPECT_FALSE(k.frame->Visible());
    }
}

TEST_F(HvacPickers, APickGoesIntoAnOfficeModelCellThatTakesNoTyping) {
    CommitSample(1);
    TFm1& f = fm1();
    StringGrid& g = f.MOGrid44;
    ASSERT_TRUE(g.ColumnAt(12).readOnly);
    const QString name = Name(22847);
    ASSERT_FALSE(name.isEmpty());
    // 2 F: three offices of 112 m² at 146 W/m² need Ceil(112 × 146) = 16352 W each: two 11.2 kW
    // units per office.
    g.SetCells(11, 2, QStringLiteral("146"));
    Press(g, 12, 2);
    ASSERT_TRUE(dm1().CDSetNewM.Locate(QStringLiteral("code"), 22847));
    dm1().ApplyPickedZai(1);
    EXPECT_EQ(g.Cells(12, 2), name);
    EXPECT_EQ(g.Cells(13, 2), "6");
}

} // namespace
