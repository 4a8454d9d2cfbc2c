// The equipment picker frame: its design, its instances on the main window and its handlers.
#include "support/ProgramFixture.h"

#include "support/PickerMaster.h"

namespace {

QString U(const char* s) {
    return QString::fromUtf8(s);
}

class PickerFrame : public StartedProgramFixture {
protected:
    // The HVAC picker of the fans, bound to the mechanical master and entered.
    TFrameMg& boundPicker() {
        dm1().ActivateFrameMg(fm1().FrameMg402, 4);
        return fm1().FrameMg402;
    }
};

} // namespace

TEST_F(PickerFrame, HasItsDesignAndTheWindowsInstancesStartHidden) {
    const TFrameMg& p = fm1().FrameMg1;
    EXPECT_EQ(p.ClassName(), "TFrameMg");
    EXPECT_EQ(p.LabelM1.Caption(), U("機器名"));
    EXPECT_EQ(p.ShineBtnMg1.Caption(), U("選択"));
    EXPECT_EQ(p.RadioGrp.Columns(), 4);
    EXPECT_EQ(p.tmsDBGridMg.Hint(), U("  セルのダブルクリックでも選択します"));
    EXPECT_EQ(p.tmsDBGridMg.Cells(1, 0), U("code   機器名"));
    EXPECT_EQ(p.tmsDBGridMg.DefaultRowHeight(), 18);
    // The window's creation narrowed the name column and made it read-only.
    EXPECT_EQ(p.tmsDBGridMg.ColumnAt(1).width, 180);
    EXPECT_TRUE(p.tmsDBGridMg.ColumnAt(1).readOnly);
    EXPECT_EQ(p.SaDBImageM.DataField(), "gazo");
    EXPECT_TRUE(p.SaDBImageM.Center());
    EXPECT_TRUE(p.SaDBImageM.Proportional());
    const QString warning = U("※ ここでの変更は､データファイルに記録されます｡  ご注意下さい｡");
    const std::pair<const Component*, const char*> fields[] = {{&p.DBMemo1, "mei"},
                                                               {&p.DBMemo2, "siyo"},
                                                               {&p.DBMemo3, "biko"},
                                                               {&p.DBEdit1, "tan"},
                                                               {&p.DBEdit2, "bu"}};
    for (const auto& [control, field] : fields) {
        EXPECT_EQ(control->Hint(), warning) << field;
        const auto* memo = dynamic_cast<const DBMemo*>(control);
        const auto* edit = dynamic_cast<const DBEdit*>(control);
        EXPECT_EQ(memo ? memo->DataField() : edit->DataField(), field);
    }
    EXPECT_EQ((QStringList{p.Label3.Caption(), p.Label4.Caption(), p.Label5.Caption(), p.Label6.Caption(),
                           p.Label7.Caption(), p.Label8.Caption()}),
              (QStringList{U("名称: "), U("仕様: "), U("備考: "), U("価格: "), U("円"), U("歩掛: ")}));

    const struct {
        TFrameMg* frame;
        const char* name;
        int tag;
        int items;
        bool groupShown;
    } instances[] = {
        {&fm1().FrameMg1, "FrameMg1", 31, 0, true},      {&fm1().FrameMg6, "FrameMg6", 36, 0, true},
        {&fm1().FrameMg401, "FrameMg401", 41, 4, true},  {&fm1().FrameMg405, "FrameMg405", 45, 4, true},
        {&fm1().FrameMg501, "FrameMg501", 51, 0, false}, {&fm1().FrameMg503, "FrameMg503", 53, 4, true},
    };
    for (const auto& i : instances) {
        EXPECT_EQ(i.frame->Name(), i.name);
        EXPECT_EQ(i.frame->Tag(), i.tag);
        EXPECT_EQ(i.frame->RadioGrp.Tag(), i.tag);
        EXPECT_EQ(i.frame->RadioGrp.Items().size(), i.items) << i.name;
        EXPECT_EQ(i.frame->RadioGrp.Visible(), i.groupShown) << i.name;
        EXPECT_FALSE(i.frame->Visible()) << i.name;
        EXPECT_EQ(fm1().Registry().Find(U(i.name)), i.frame);
    }
    EXPECT_EQ(fm1().FrameMg401.RadioGrp.Items(), QStringList(4, QString()));
    // The pickers' own controls do not hide the window's controls of the same names.
    EXPECT_EQ(fm1().Registry().Find("Label2"), &fm1().Label2);
}

// Enter in the list applies the chosen record and is consumed, so the list stays on it; each way
// of choosing writes the record into the cell that opened the picker.
TEST_F(PickerFrame, EnterAppliesThePickAndKeepsTheRecord) {
    TFrameMg& picker = boundPicker();
    ClientDataSet& master = dm1().CDSetNewM;
    StringGrid& target = fm1().MOGrid43;
    target.SetColCount(std::max(target.ColCount(), 6));
    target.SetRowCount(std::max(target.RowCount(), 3));
    target.SetColumnReadOnly(3, false);
    fm1().gCalTag = 43;
    fm1().gCol = 3;
    fm1().gRow = 1;
    ASSERT_TRUE(master.Locate("code", 25402));
    const int recNo = master.RecNo();
    const QString pmei = master.FieldByName("pmei").AsString();
    const auto picked = [&] {
        const bool written = target.Cells(3, 1) == pmei;
        target.SetCells(3, 1, QString());
        return written;
    };
    picker.tmsDBGridMg.UserKeyPress(u'\r');
    EXPECT_TRUE(picked());
    EXPECT_EQ(master.RecNo(), recNo);
    QChar key = u'\r';
    picker.tmsDBGridMgKeyPress(key);
    EXPECT_TRUE(key.isNull());
    EXPECT_TRUE(picked());
    EXPECT_EQ(picker.tmsDBGridMg.UserKeyPress(u'a'), QChar(u'a'));
    EXPECT_FALSE(picked());
    EXPECT_EQ(master.RecNo(), recNo);
    picker.tmsDBGridMg.UserDblClickCell(1, recNo);
    EXPECT_TRUE(picked());
    picker.ShineBtnMg1.UserClick();
    EXPECT_TRUE(picked());
    EXPECT_EQ(master.RecNo(), recNo);
}

// Entering the list switches its editing off for good, even in a column made writable again.
TEST_F(PickerFrame, AfterTheListWasEnteredItsCellsCannotBeEdited) {
    DBGrid& list = fm1().FrameMg403.tmsDBGridMg;
    EXPECT_TRUE(list.Editing());
    dm1().BindFrameMg(fm1().FrameMg403, 4);
    EXPECT_FALSE(list.Editing());
    EXPECT_FALSE(list.RangeSelect());
    list.SetColumnReadOnly(1, false);
    const QString before = list.Cells(1, 3);
    EXPECT_FALSE(list.UserEditCell(1, 3, U("25401 書換え")));
    EXPECT_EQ(list.Cells(1, 3), before);
    EXPECT_EQ(dm1().CDSetNewM.State(), DataSetState::Browse);
}

// The frame shows the picture of the record under the cursor, none for a record without one; what
// the user types into a memo changes the master record itself.
TEST_F(PickerFrame, ShowsTheRecordsPictureAndWritesEditsIntoTheMaster) {
    ClientDataSet& master = dm1().CDSetNewM;
    ASSERT_TRUE(master.Locate("code", 25403));
    master.Edit();
    master.FieldByName("gazo").SetAsBytes(pickermaster::Png(64, 48));
    master.Post();

    TFrameMg& picker = boundPicker();
    EXPECT_TRUE(picker.SaDBImageM.Picture().isNull()); // entered on the first record
    fm1().gSdata = U("25403 空調換気扇");
    dm1().LocateFrameMgRow(4, 0);
    EXPECT_EQ(picker.SaDBImageM.Picture().size(), QSize(64, 48));
    picker.tmsDBGridMg.UserKeyDown(Qt::Key_Down);
    EXPECT_TRUE(picker.SaDBImageM.Picture().isNull());

    picker.DBMemo3.UserEditText(U("在庫品"));
    picker.DBEdit1.UserEditText("350000");
    EXPECT_EQ(master.FieldByName("biko").AsString(), U("在庫品"));
    EXPECT_EQ(master.FieldByName("tan").AsString(), "350000");
    EXPECT_EQ(master.State(), DataSetState::Browse);
}
