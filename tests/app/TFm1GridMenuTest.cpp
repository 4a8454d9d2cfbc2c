// The grid-file menu of the input grids: which commands it offers for which grid, the press that
// opens it, and its commands saving and loading a grid through the grid files.
#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "support/ProgramFixture.h"

namespace {

class GridMenu : public StartedProgramFixture {
protected:
    QString Offered() {
        QStringList items;
        for (MenuItem* i : {&fm1().pp01save_XLS, &fm1().pp02save_CSV, &fm1().pp04Print, &fm1().pp06load_XLS,
                            &fm1().CSV_Load, &fm1().menSaveO, &fm1().menLoadO})
            if (i->Visible()) items << i->Name() + (i->Enabled() ? QString() : QStringLiteral("(off)"));
        return items.join(u' ');
    }
};

TEST_F(GridMenu, CommandsOfferedByGrid) {
    const struct {
        int tag;
        const char* offered;
    } cases[] = {
        {20, "pp01save_XLS pp02save_CSV pp04Print"}, // the apartment's floor table
        {81, "pp01save_XLS pp02save_CSV pp04Print pp06load_XLS"},
        {83, "pp01save_XLS pp02save_CSV pp04Print(off)"},
        {99, "pp01save_XLS pp02save_CSV pp04Print pp06load_XLS CSV_Load menSaveO menLoadO"},
        {345, "pp01save_XLS pp02save_CSV pp04Print CSV_Load"},
    };
    for (const auto& c : cases) {
        fm1().gGrdTag = c.tag;
        fm1().PopupMenu1Popup();
        EXPECT_EQ(Offered(), QString::fromLatin1(c.offered)) << c.tag;
    }
}

TEST_F(GridMenu, ARightPressOnACellOpensItForThatGrid) {
    int opened = 0;
    fm1().OnPopupMenu1 = [&](int, int) { ++opened; };
    StringGrid& g = fm1().tmsC345;
    const QPoint at = g.CellRect(1, 2).center();
    ASSERT_GE(at.x(), 30);
    g.UserMouseDown(StringGrid::MouseButton::Right, StringGrid::ssShift, at.x(), at.y()); // with Shift
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(fm1().gGrdTag, 345);
    g.UserMouseDown(StringGrid::MouseButton::Right, 0, at.x(), at.y());
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(fm1().CSV_Load.Visible());
    fm1().OnPopupMenu1 = nullptr;
}

TEST_F(GridMenu, SavedGridLoadsBackAndARefusedOutlineStaysAsItWas) {
    StringGrid& g = fm1().tmsC345;
    fm1().gGrdTag = 345;
    const QString kept = g.Cells(1, 3);
    const QString path = folder().filePath(QStringLiteral("Grid345_a.csv"));
    services().files.QueuePath(path);
    fm1().pp02save_CSV.Click();
    g.SetCells(1, 3, QStringLiteral("changed"));
    services().files.QueuePath(path);
    fm1().CSV_Load.Click();
    EXPECT_EQ(g.Cells(1, 3), kept);

    // The outline saved as an apartment house does not load into an office's outline.
    StringGrid& outline = fm1().tmsCGrid0;
    fm1().gGrdTag = 10;
    const QString outlinePath = folder().filePath(QStringLiteral("Grid10_a.csv"));
    services().files.QueuePath(outlinePath);
    fm1().pp02save_CSV.Click();
    outline.SetCells(1, 1, QStringLiteral("事務所ビル"));
    outline.SetCells(1, 3, QStringLiteral("この物件"));
    services().files.QueuePath(outlinePath);
    fm1().CSV_Load.Click();
    EXPECT_EQ(outline.Cells(1, 1), QStringLiteral("事務所ビル"));
    EXPECT_EQ(outline.Cells(1, 3), QStringLiteral("この物件"));
    EXPECT_TRUE(services().messages.Shown().back().text.contains(QStringLiteral("読込み用途の種類に相違")));
}

} // namespace
