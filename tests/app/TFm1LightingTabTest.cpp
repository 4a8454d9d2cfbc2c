// The lighting tab of the electrical page on the office sample: the lumen calculator follows the
// current lighting cell and solves on Enter, the room devices land in the block of the cell, the
// calculator's values travel in the project file, and an area too large for the lighting figures
// stops the area commit with a message.
#include "app/ProjectFile.h"
#include "building/BuildingModel.h"
#include "datamodule/TDM1.h"
#include "datamodule/TMyRecord.h"
#include "app/TFrameMg.h"
#include "platform/Numbers.h"
#include "support/ProgramFixture.h"
#include "trades/electrical/common/LumenCalculator.h"
#include "trades/electrical/common/LumenMethod.h"

#include <cmath>

namespace {

class LightingTab : public StartedProgramFixture {
protected:
    void SetUp() override {
        SetSampleBuken(fm1(), 1);
        fm1().shBtn2.Click();
        fm1().shBtn3.Click();
        // The first floor whose first room slot has a fixture.
        for (int r = 1; r < fm1().MOGrid52.RowCount(); ++r)
            if (fm1().MOGrid52.Cells(7, r).left(5).toInt() > 0) {
                row = r;
                break;
            }
        ASSERT_GT(row, 0);
    }
    StringGrid& g() { return fm1().MOGrid52; }
    int row = 0;
};

TEST_F(LightingTab, TheCalculatorFollowsTheFixtureCells) {
    TFm1& f = fm1();
    StringGrid& grid = f.MOGrid52;
    f.Panel_LCalc.SetVisible(false);
    struct Step {
        int col;
        bool shown;
        int gCol;
    } steps[] = {{7, true, 7}, {18, true, 18}, {6, false, 18}, {52, true, 52}, {8, false, 52}};
    for (const Step& s : steps) {
        grid.UserClickCell(s.col, row);
        EXPECT_EQ(f.Panel_LCalc.Visible(), s.shown) << s.col;
        EXPECT_EQ(f.gCol, s.gCol) << s.col;
        EXPECT_EQ(f.gRow, row) << s.col;
    }
    // A press on a fixture cell opens the material picker on the fixture's kind.
    const QRect cell = grid.CellRect(7, row);
    grid.UserMouseDown(StringGrid::MouseButton::Left, {}, cell.center().x(), cell.center().y());
    EXPECT_EQ(f.gCalTag, 52);
    EXPECT_TRUE(f.FrameMg502.LabelM1.Caption().contains(QStringLiteral("器具")) ||
                f.FrameMg502.LabelM1.Caption().contains(QStringLiteral("ﾀﾞｳﾝﾗｲﾄ")));
}

TEST_F(LightingTab, EnterSolvesTheCountOrTheLuxOfTheRoom) {
    TFm1& f = fm1();
    g().UserClickCell(7, row);
    f.gCalTag = 52; // the grid the picker of the cell serves
    // The room of the cell: its side and height (less 0.7 m at desk level), the fixture's data.
    double height = 0, length = 0;
    int area = 0, rooms = 0;
    const double side =
        dm1().GetAreaDimensions(FloorSlotOf(f, row, 0), row, QString(), height, length, area, rooms);
    const bool desk = g().Cells(5, row) == QStringLiteral("Y");
    const long double h = desk ? height - 0.7L : height;
    const int code = g().Cells(7, row).left(5).toInt();
    const int a = 200;
    double m = 0;
    int flux = 0;
    const double u = GetFixtureData(code, m, flux, double(a / (h * (side + a / side))));
    const long double phi = (long double)flux * u * m;
    ASSERT_GT(phi, 0);

    f.SaNum1_Dai.SetText(QStringLiteral("4"));
    f.SaNum2_Lx.SetText(QStringLiteral("750"));
    f.SaNum3_men.SetText(QString::number(a));
    f.SaNum4_Lm.SetText(QString::number(flux));
    f.SaNum5_U.SetText(QStringLiteral("0.60"));
    f.SaNum6_M.SetText(QStringLiteral("0.70"));
    // A key other than Enter does nothing; Enter on the lux gives the count for 750 lx.
    f.SaNum2_Lx.UserKeyPress(QLatin1Char('5'));
    EXPECT_EQ(f.SaNum1_Dai.Text(), QStringLiteral("4"));
    f.SaNum2_Lx.SetText(QStringLiteral("750"));
    f.SaNum2_Lx.UserKeyPress(QLatin1Char('\r'));
    EXPECT_EQ(f.SaNum1_Dai.Text(), QString::number(CeilInt(a * 750 / phi)));
    // Enter on the count gives the lux of 12 fixtures.
    f.SaNum1_Dai.SetText(QStringLiteral("12"));
    f.SaNum1_Dai.UserKeyPress(QLatin1Char('\r'));
    EXPECT_EQ(f.SaNum2_Lx.Text(), QString::number(RoundInt(phi * 12 / a)));

    // Away from a fixture cell Enter changes nothing.
    g().UserClickCell(3, row);
    f.gCol = 3;
    f.SaNum2_Lx.SetText(QStringLiteral("300"));
    f.SaNum2_Lx.UserKeyPress(QLatin1Char('\r'));
    EXPECT_EQ(f.SaNum1_Dai.Text(), QStringLiteral("12"));
}

TEST_F(LightingTab, RoomDevicesGoIntoTheBlockOfTheCell) {
    TFm1& f = fm1();
    StringGrid& t = f.MOGrid52tmp;
    g().UserClickCell(16, row); // second room slot: block 1, columns 12 to 20
    const struct {
        Edit* edit;
        int col;
    } devices[] = {{&f.SaNum91_ext, 13}, {&f.SaNum92_yud, 14}, {&f.SaNum93_btt, 15},
                   {&f.SaNum96_CON, 18}, {&f.SaNum97_TEL, 19}, {&f.SaNum98_TELw, 20}};
    int value = 3;
    for (const auto& d : devices) {
        d.edit->UserEditText(QString::number(value));
        EXPECT_EQ(t.Cells(d.col, row), QString::number(value)) << d.col;
        ++value;
    }
    f.sComb94_way.UserSelect(2);
    EXPECT_EQ(t.Cells(16, row), QStringLiteral("2"));
    EXPECT_EQ(f.MOGrid52.Cells(56, row), QStringLiteral("露出配管"));
    EXPECT_EQ(f.MOGrid52.Cells(57, row), QStringLiteral("2"));
    EXPECT_EQ(f.Label_Hisen.Tag(), 2);

    // The outlet form: up-outlets store 1 and take the up-outlet count of the room group (shown in
    // the numeric field, whose set text runs no change handler).
    g().UserClickCell(7, row);
    TMyRecord group;
    ASSERT_TRUE(dm1().FindRoomGroup(QString(), row, group, FloorSlotOf(f, row, 0)));
    ASSERT_GT(group.I2, 0);
    const int perRoom = CeilInt((long double)group.I3 / group.I2);
    f.Con2.UserClick();
    EXPECT_EQ(t.Cells(6, row), QStringLiteral("1"));
    EXPECT_EQ(f.SaNum90_CON.Text(), QString::number(CeilInt(perRoom * 0.135L)));
    f.Con1.UserClick();
    EXPECT_EQ(t.Cells(6, row), QStringLiteral("0"));
    EXPECT_EQ(f.SaNum90_CON.Text(), QString::number(CeilInt(perRoom * 0.21L)));

    // The building's telephone and LAN outlets reach the TEL/TV/LAN tab.
    int floor = 0, wall = 0, onOa = 0;
    dm1().SumKaiLightLoad(floor, wall, 0, onOa);
    EXPECT_EQ(dm1().GetCellInt(f.tmsC541, 3, 1), floor);
    EXPECT_EQ(dm1().GetCellInt(f.tmsC541, 4, 1), wall);
    EXPECT_EQ(dm1().GetCellInt(f.tmsC542, 2, 4), floor - onOa);
}

TEST_F(LightingTab, TheDeskCheckRecountsTheFirstFixture) {
    TFm1& f = fm1();
    StringGrid& grid = f.MOGrid52;
    const bool desk = grid.Cells(5, row) == QStringLiteral("Y");
    const int before = dm1().GetCellNum(grid, row, 8);
    grid.UserClickCheckBox(5, row);
    ASSERT_NE(grid.Cells(5, row) == QStringLiteral("Y"), desk);
    EXPECT_EQ(f.gCol, 7);
    // Desk level lowers the working plane: the room index and its utilisation rise, so the same lux
    // takes no more fixtures.
    const int after = dm1().GetCellNum(grid, row, 8);
    if (desk)
        EXPECT_GE(after, before);
    else
        EXPECT_LE(after, before);
    // A higher design lux raises the count of the first fixture.
    grid.UserEditCell(6, row, QStringLiteral("1500"));
    EXPECT_GT(dm1().GetCellNum(grid, row, 8), after);
}

TEST_F(LightingTab, TheProjectFileKeepsTheCalculatorValues) {
    TFm1& f = fm1();
    Edit* const values[] = {&f.SaNum1_Dai, &f.SaNum2_Lx, &f.SaNum3_men,
                            &f.SaNum4_Lm,  &f.SaNum5_U,  &f.SaNum6_M};
    const QStringList kept{"12", "750", "200", "5200", "0.66", "0.70"};
    for (int i = 0; i < 6; ++i)
        values[i]->SetText(kept.at(i));
    f.GoToStep(1);
    const QString path = folder().filePath(QStringLiteral("lighting.vam"));
    services().files.QueuePath(path);
    ASSERT_TRUE(FileCommand(f, 1));
    for (Edit* e : values)
        e->SetText(QString());
    ASSERT_TRUE(FileCommand(f, 3, path));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(values[i]->Text(), kept.at(i)) << values[i]->Name().toStdString();
}

TEST_F(LightingTab, AnAreaTooLargeForTheLightingStopsTheCommitWithAMessage) {
    TFm1& f = fm1();
    f.shBtn2.Click(); // back to the floor table
    // The rooms of the first lit slot take 5,000,000 m² each: area × lux is beyond the integers
    // the lighting keeps.
    const int slot = FloorSlotOf(f, row, 0);
    const QString rooms = f.MOGrid1.Cells(f.ggSu[slot], row);
    ASSERT_GT(rooms.toInt(), 0);
    const QString huge = QString::number(rooms.toLongLong() * 5000000);
    f.MOGrid1.SetCells(f.ggMe[slot], row, huge);
    f.kFlgMe = true; // the floor table has changed
    services().messages.Clear();
    EXPECT_NO_THROW(f.shBtn3.Click());
    ASSERT_FALSE(services().messages.Texts().isEmpty());
    EXPECT_EQ(
        services().messages.Texts().back(),
        QStringLiteral(
            "エラー!!\r\n\r\n面積が大き過ぎて､照明等の計算ができません｡\r\n面積の入力を見直して下さい｡"));
    // The floor table keeps what was typed, and the areas are committed again on the next exit.
    EXPECT_EQ(f.MOGrid1.Cells(f.ggMe[slot], row), huge);
    EXPECT_TRUE(f.kFlgMe);
}

} // namespace
