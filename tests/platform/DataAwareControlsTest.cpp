#include "platform/ClientDataSet.h"
#include "platform/DBEdit.h"
#include "platform/DBGrid.h"
#include "platform/DBImage.h"
#include "platform/DBMemo.h"
#include "platform/DataSource.h"
#include "platform/Errors.h"
#include "support/PickerMaster.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

QString U(const char* s) {
    return QString::fromUtf8(s);
}

// A small master behind a source, as the pickers see the material masters.
class DataAwareTest : public ::testing::Test {
protected:
    void SetUp() override {
        pickermaster::Define(ds);
        pickermaster::Add(ds, 25401, U("25401 空調換気扇"), U("空調換気扇"), "265000",
                          pickermaster::Png(40, 20));
        pickermaster::Add(ds, 25402, U("25402 天井換気扇"), U("天井換気扇"), "34500");
        pickermaster::Add(ds, 25403, U("25403 有圧扇"), U("有圧扇"), "12000", "no picture");
        ds.First();
        source.SetDataSet(&ds);
        source.OnDataChange = [this](DataSource&, Field*) { ++dataChanges; };
        source.OnUpdateData = [this](DataSource&) { ++updates; };
        grid.SetColCount(3);
        grid.SetFixedCols(1);
        grid.SetHeader(1, "code 機器名");
        grid.SetColumnField(1, "pmei");
        grid.SetColumnField(2, "tan");
    }

    QString Stored(int recNo, const char* field) {
        return ds.ViewValue(recNo, ds.FieldByName(field).Index()).AsString();
    }

    ClientDataSet ds{"CDSetNewM"};
    DataSource source{"DSocNewM"};
    DBGrid grid{"tmsDBGridMg"};
    int dataChanges = 0;
    int updates = 0;
};

} // namespace

// The list shows the records in view under its headers, its current row is the dataset's cursor
// both ways, and the source's own change event keeps running beside it.
TEST_F(DataAwareTest, GridFollowsTheRecordsInViewAndTheCursor) {
    int repaints = 0;
    grid.AddListener([&] { ++repaints; });
    EXPECT_EQ(grid.RowCount(), 1);
    grid.SetSource(&source);
    EXPECT_EQ(grid.RowCount(), 4);
    EXPECT_EQ(grid.Cells(1, 0), "code 機器名");
    EXPECT_EQ(grid.Cells(1, 2), "25402 天井換気扇");
    EXPECT_EQ(grid.Cells(2, 1), "265000");
    EXPECT_EQ(grid.Cells(0, 1), ""); // the indicator column shows no field
    EXPECT_EQ(grid.Row(), 1);

    repaints = 0;
    ds.Next();
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_GT(repaints, 0);
    EXPECT_GT(dataChanges, 0);

    std::vector<std::pair<int, int>> clicks;
    int enters = 0;
    grid.OnClickCell = [&](int col, int row) { clicks.emplace_back(col, row); };
    grid.OnEnter = [&] { ++enters; };
    grid.UserClickCell(2, 3);
    EXPECT_EQ(ds.RecNo(), 3);
    EXPECT_EQ(grid.Col(), 2);
    EXPECT_TRUE(grid.Focused());
    grid.UserClickCell(0, 1); // the indicator column moves the cursor, but is never current
    EXPECT_EQ(ds.RecNo(), 1);
    EXPECT_EQ(grid.Col(), 2);
    EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{2, 3}, {0, 1}}));
    EXPECT_EQ(enters, 1);

    // A record in edit shows its pending value; the others what they hold.
    ds.Edit();
    ds.FieldByName("pmei").SetAsString("25401 変更中");
    EXPECT_EQ(grid.Cells(1, 1), "25401 変更中");
    EXPECT_EQ(grid.Cells(1, 2), "25402 天井換気扇");
    ds.Cancel();

    ds.SetFilter("code >= 25402");
    ds.SetFiltered(true);
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(grid.Cells(1, 1), "25402 天井換気扇");
    EXPECT_EQ(grid.Cells(1, 3), "");

    grid.SetSource(nullptr);
    EXPECT_EQ(grid.RowCount(), 1);
    EXPECT_EQ(grid.Row(), 0);
}

// An Enter that the owner leaves over goes on to the next record; one the owner swallows stays.
TEST_F(DataAwareTest, GridKeysMoveTheCursorUnlessSwallowed) {
    grid.SetSource(&source);
    bool swallow = false;
    grid.OnKeyPress = [&](QChar& key) {
        if (swallow && key == u'\r') key = QChar();
    };
    EXPECT_EQ(grid.UserKeyPress(u'\r'), QChar(u'\r'));
    EXPECT_EQ(ds.RecNo(), 2);
    swallow = true;
    EXPECT_TRUE(grid.UserKeyPress(u'\r').isNull());
    EXPECT_EQ(ds.RecNo(), 2);
    EXPECT_EQ(grid.UserKeyPress(u'a'), QChar(u'a'));
    EXPECT_EQ(ds.RecNo(), 2);
    grid.UserKeyDown(Qt::Key_Down);
    grid.UserKeyDown(Qt::Key_Down);
    EXPECT_EQ(ds.RecNo(), 3);
    grid.UserKeyDown(Qt::Key_Up);
    EXPECT_EQ(ds.RecNo(), 2);
    grid.UserKeyDown(Qt::Key_PageDown, 10);
    EXPECT_EQ(ds.RecNo(), 3);
    grid.UserKeyDown(Qt::Key_PageUp, 10);
    EXPECT_EQ(ds.RecNo(), 1);

    // A grid that cannot take the focus takes no keys.
    grid.UserLeave();
    grid.SetVisible(false);
    EXPECT_TRUE(grid.UserKeyPress(u'\r').isNull());
    EXPECT_FALSE(grid.Focused());
}

// Editing in place writes the field of the clicked record and posts it through the source; editing
// switched off, a read-only or indicator column and a text the field cannot take change nothing.
TEST_F(DataAwareTest, GridEditsInPlaceOnlyWhereAllowed) {
    grid.SetSource(&source);
    EXPECT_TRUE(grid.UserEditCell(1, 2, "25402 天井扇"));
    EXPECT_EQ(Stored(2, "pmei"), "25402 天井扇");
    EXPECT_EQ(ds.RecNo(), 2);
    EXPECT_EQ(ds.State(), DataSetState::Browse);
    EXPECT_EQ(updates, 1);

    EXPECT_THROW(grid.UserEditCell(2, 3, "高い"), ConvertError);
    EXPECT_EQ(Stored(3, "tan"), "12000");
    EXPECT_EQ(ds.State(), DataSetState::Browse);

    EXPECT_FALSE(grid.UserEditCell(0, 1, "x"));
    grid.SetColumnReadOnly(1, true);
    EXPECT_FALSE(grid.UserEditCell(1, 1, "x"));
    grid.SetColumnReadOnly(1, false);
    grid.SetEditing(false);
    EXPECT_FALSE(grid.CanEditCell(1, 1));
    EXPECT_FALSE(grid.UserEditCell(1, 1, "x"));
    EXPECT_EQ(Stored(1, "pmei"), "25401 空調換気扇");
    EXPECT_EQ(updates, 1);
}

// Memos and edits show their field of the current record through every move and change; what the
// user leaves in them is written into the record and posted.
TEST_F(DataAwareTest, MemosAndEditsShowAndWriteTheirField) {
    DBMemo memo("DBMemo1");
    DBEdit edit("DBEdit1");
    int changes = 0;
    edit.OnChange = [&] { ++changes; };
    memo.SetDataField("mei");
    edit.SetDataField("tan");
    memo.SetSource(&source);
    edit.SetSource(&source);
    EXPECT_EQ(memo.Text(), "空調換気扇");
    EXPECT_EQ(edit.Text(), "265000");
    ds.Next();
    EXPECT_EQ(memo.Text(), "天井換気扇");
    EXPECT_EQ(edit.Text(), "34500");
    EXPECT_EQ(changes, 2);
    ds.Edit();
    ds.FieldByName("mei").SetAsString("天井扇");
    EXPECT_EQ(memo.Text(), "天井扇");
    ds.Post();

    memo.UserEditText("天井扇\n低騒音");
    EXPECT_EQ(Stored(2, "mei"), "天井扇\r\n低騒音");
    EXPECT_EQ(memo.Lines(), QStringList({"天井扇", "低騒音"}));
    edit.UserEditText("35000");
    EXPECT_EQ(Stored(2, "tan"), "35000");
    EXPECT_EQ(ds.State(), DataSetState::Browse);
    EXPECT_EQ(updates, 2);

    // A price that is no number keeps the stored one, in the record and in the box.
    EXPECT_THROW(edit.UserEditText("35,000円"), ConvertError);
    EXPECT_EQ(Stored(2, "tan"), "35000");
    EXPECT_EQ(edit.Text(), "35000");

    memo.SetReadOnly(true);
    memo.UserEditText("x");
    edit.SetReadOnly(true);
    edit.UserEditText("1");
    EXPECT_EQ(Stored(2, "mei"), "天井扇\r\n低騒音");
    EXPECT_EQ(Stored(2, "tan"), "35000");

    // A master that refuses new records gives an empty one nothing to write into.
    memo.SetReadOnly(false);
    ds.BeforeInsert = [](ClientDataSet&) { return false; };
    ds.EmptyDataSet();
    EXPECT_EQ(memo.Text(), "");
    memo.UserEditText("新しい機器");
    EXPECT_EQ(ds.RecordCount(), 0);
    EXPECT_EQ(ds.State(), DataSetState::Browse);

    memo.SetSource(nullptr);
    EXPECT_EQ(memo.Text(), "");
}

// The picture shows the record's picture field; a record without one, or with bytes that are no
// picture, shows none.
TEST_F(DataAwareTest, PictureShowsThePictureFieldOrNone) {
    DBImage image("SaDBImageM");
    image.SetDataField("gazo");
    image.SetSource(&source);
    EXPECT_EQ(image.Picture().size(), QSize(40, 20));
    ds.Next();
    EXPECT_TRUE(image.Picture().isNull());
    ds.First();
    EXPECT_FALSE(image.Picture().isNull());
    ds.Last();
    EXPECT_TRUE(image.Picture().isNull());
    image.SetDataField("mei");
    ds.First();
    EXPECT_TRUE(image.Picture().isNull());
}

// A source that takes another dataset carries its controls along; a source destroyed before its
// controls leaves them showing nothing, without harm.
TEST_F(DataAwareTest, ControlsFollowTheSourceAndOutliveIt) {
    ClientDataSet other("CDSetNewE");
    other.AddFieldDef("pmei", FieldType::String, 30);
    other.AddFieldDef("mei", FieldType::String, 30);
    other.CreateDataSet();
    ASSERT_TRUE(other.Append());
    other.FieldByName("mei").SetAsString("LED照明");
    other.Post();

    DBMemo memo("DBMemo1");
    memo.SetDataField("mei");
    auto owned = std::make_unique<DataSource>("DSocNewE");
    owned->SetDataSet(&ds);
    memo.SetSource(owned.get());
    grid.SetSource(owned.get());
    owned->SetDataSet(&other);
    EXPECT_EQ(memo.Text(), "LED照明");
    EXPECT_EQ(grid.RowCount(), 2);
    ds.Next(); // the former dataset is no longer heard
    EXPECT_EQ(memo.Text(), "LED照明");

    owned.reset();
    EXPECT_EQ(memo.Source(), nullptr);
    EXPECT_EQ(grid.RowCount(), 1);
    other.Next();

    EXPECT_EQ(memo.Text(), "");
}
