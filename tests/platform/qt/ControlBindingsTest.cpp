/*
 * Checks that Qt widgets and the program's own controls stay in step through their binding
 * objects. A table of cases drives most of it: each case acts on a freshly built set of bound
 * controls, after which the logged events are compared with the expected ones and the state of
 * both sides is inspected. User actions are imitated by calling widget slots such as click(), or
 * by emitting the signal by hand where Qt would not send it for a change made in code. Further
 * tests cover visibility, enabled state and hints, destruction of either side first, and the
 * placing of radio group buttons in their grid.
 */
#include "platform/Button.h"
#include "platform/CheckBox.h"
#include "platform/ComboBox.h"
#include "platform/Edit.h"
#include "platform/Memo.h"
#include "platform/RadioButton.h"
#include "platform/RadioButtonGroup.h"
#include "platform/RadioGroup.h"
#include "platform/SpeedButton.h"
#include "platform/SpinEdit.h"
#include "platform/qt/ButtonBinding.h"
#include "platform/qt/CheckBoxBinding.h"
#include "platform/qt/ComboBoxBinding.h"
#include "platform/qt/EditBinding.h"
#include "platform/qt/MemoBinding.h"
#include "platform/qt/RadioButtonBinding.h"
#include "platform/qt/RadioGroupBinding.h"
#include "platform/qt/SpinEditBinding.h"
#include "platform/qt/SpinEditView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Controls of each kind bound to their widgets on one (unshown) window; every event writes its name
// into the log.
struct Bound {
    // The handlers append here, so the log stands first and is destroyed last, after the controls
    // and widgets that could still call them.
    QStringList log;
    Edit edit{"Edit1"};
    CheckBox check{"ChkCalc"};
    ComboBox combo{"Combo300"};
    // Declared ahead of the radio buttons that are handed its address, so it outlives them.
    RadioButtonGroup types;
    RadioButton radio1{"RadioButton1"};
    RadioButton radio2{"RadioButton2"};
    RadioGroup group{"RadioKeito"};
    SpinEdit spin{"SpinEdit_Fu"};
    Button button{"Button1"};
    SpeedButton speed{"spBtnNext"};
    Memo memo{"Memo1"};

    // Owns the widgets below through Qt's parent link, so the raw pointers need no delete. Being
    // declared after the controls, the window and its children are destroyed while the controls
    // still exist.
    QWidget window;
    QLineEdit* editView = new QLineEdit(&window);
    QCheckBox* checkView = new QCheckBox(&window);
    QComboBox* comboView = new QComboBox(&window);
    QRadioButton* radio1View = new QRadioButton(&window);
    QRadioButton* radio2View = new QRadioButton(&window);
    QGroupBox* groupView = new QGroupBox(&window);
    SpinEditView* spinView = new SpinEditView(&window);
    QPushButton* buttonView = new QPushButton(&window);
    QToolButton* speedView = new QToolButton(&window);
    QPlainTextEdit* memoView = new QPlainTextEdit(&window);
    // The one binding that is kept, because the group's buttons can be reached only through it. It
    // stays null until the constructor has made the binding.
    RadioGroupBinding* groupBinding = nullptr;

    Bound() {
        // Builds a handler that appends a fixed name. The closure keeps the bare pointer, which
        // works because the names passed in are string literals that live as long as the program.
        const auto note = [this](const char* what) { return [this, what] { log.append(what); }; };
        // Each handler is assigned after its control has been set up, so the setters above it
        // cannot write into the log. A case's expected events therefore start from an empty log,
        // provided that making the bindings fires nothing either.
        edit.SetMaxLength(6);
        edit.OnChange = note("edit.change");
        check.SetCaption("計算する");
        check.OnClick = note("check.click");
        combo.SetItems({"m2単価", "坪単価", "戸単価"});
        combo.OnChange = note("combo.change");
        radio1.SetCaption("住宅");
        radio2.SetCaption("事務所");
        radio1.SetGroup(&types);
        radio2.SetGroup(&types);
        radio1.OnClick = note("radio1.click");
        radio2.OnClick = note("radio2.click");
        group.SetCaption("系統");
        group.SetItems({"1戸1系統", "2戸1系統", "3戸1系統", "4戸1系統", "5戸1系統"});
        group.SetColumns(2);
        group.OnClick = note("group.click");
        spin.SetMinValue(5);
        // The bounds are set before the value, and 30 lies within 5 to 150. Lowering the maximum
        // later does not pull the value along: a case below sets it to 20 and expects 30 to be
        // still shown and nothing logged.
        spin.SetMaxValue(150);
        spin.SetIncrement(5);
        spin.SetValue(30);
        spin.OnChange = note("spin.change");
        button.SetCaption("明細 生成");
        button.OnClick = note("button.click");
        speed.OnClick = note("speed.click");

        // The controls already hold their captions, items and values here, so each binding has to
        // copy the present state when it is made and not just later changes. The check box case
        // relies on this: it expects a caption that was set before its binding existed.
        new EditBinding(edit, *editView);
        new CheckBoxBinding(check, *checkView);
        new ComboBoxBinding(combo, *comboView);
        new RadioButtonBinding(radio1, *radio1View);
        new RadioButtonBinding(radio2, *radio2View);
        groupBinding = new RadioGroupBinding(group, *groupView);
        new SpinEditBinding(spin, *spinView);
        new ButtonBinding(button, *buttonView);
        new ButtonBinding(speed, *speedView);
        new MemoBinding(memo, *memoView);
    }

    // Asks the binding anew at each call, since new items replace the buttons and a stored pointer
    // would go stale. An index out of range gives null, which the callers do not test for.
    QRadioButton* groupButton(int index) const { return groupBinding->Buttons().value(index); }
};

// One row of the table: act runs first, events is the complete log expected from it in order, and
// check then looks at the result. An empty events list is a demand in itself, that the action runs
// no handler.
struct BindingCase {
    const char* what;
    std::function<void(Bound&)> act;
    QStringList events;
    std::function<void(Bound&)> check;
};

} // namespace

// What the program sets shows in the widget and runs the control's own events once, never again
// through the widget; what the user does on the widget reaches the control's gesture, and the
// widget then shows what the control holds.
TEST(ControlBindings, KeepWidgetsAndControlsInStep) {
    const BindingCase cases[] = {
        {"edit: the program's text",
         [](Bound& b) { b.edit.SetText("ＡＢ"); },
         {"edit.change"},
         [](Bound& b) { EXPECT_EQ(b.editView->text(), "ＡＢ"); }},
        {"edit: typing, cut to the length in bytes",
         [](Bound& b) { emit b.editView->textEdited("ＡＢＣＤ"); },
         {"edit.change"},
         [](Bound& b) {
             // The limit of 6 counts a full-width letter as two bytes: the four typed letters make
             // 8, so three of them, 6 bytes, are kept.
             EXPECT_EQ(b.edit.Text(), "ＡＢＣ");
             // Emitting the signal does not change the line edit's own text, so the shortened text
             // can be here only because the binding wrote it back.
             EXPECT_EQ(b.editView->text(), "ＡＢＣ");
         }},
        {"edit: typing into a read-only edit is taken back",
         [](Bound& b) {
             b.edit.SetReadOnly(true);
             // setText() does not send textEdited, so the signal is emitted separately to pass for
             // typing. The widget really holds "x" at that moment, which gives the binding
             // something to undo.
             b.editView->setText("x");
             emit b.editView->textEdited("x");
         },
         {},
         [](Bound& b) {
             EXPECT_TRUE(b.editView->isReadOnly());
             EXPECT_EQ(b.editView->text(), "");
         }},
        {"check box: the program checks",
         [](Bound& b) { b.check.SetChecked(true); },
         {"check.click"},
         [](Bound& b) {
             EXPECT_TRUE(b.checkView->isChecked());
             EXPECT_EQ(b.checkView->text(), "計算する");
         }},
        {"check box: the user's click",
         [](Bound& b) { b.checkView->click(); },
         {"check.click"},
         [](Bound& b) { EXPECT_TRUE(b.check.Checked()); }},
        {"choice box: the program's index runs nothing",
         [](Bound& b) { b.combo.SetItemIndex(2); },
         {},
         [](Bound& b) {
             EXPECT_EQ(b.comboView->count(), 3);
             // Unlike the check box and the radio group, the choice box logs nothing when the
             // program sets its index, so the widget has to be updated without the help of a
             // change event.
             EXPECT_EQ(b.comboView->currentIndex(), 2);
             EXPECT_EQ(b.comboView->currentText(), "戸単価");
         }},
        {"choice box: the user's pick",
         [](Bound& b) {
             // setCurrentIndex() moves the widget but does not send activated, the signal that
             // stands for a user's pick, hence the emit after it.
             b.comboView->setCurrentIndex(1);
             emit b.comboView->activated(1);
         },
         {"combo.change"},
         [](Bound& b) {
             EXPECT_EQ(b.combo.ItemIndex(), 1);
             EXPECT_EQ(b.combo.Text(), "坪単価");
         }},
        {"choice box: new items, and typing where typing is allowed",
         [](Bound& b) {
             b.combo.SetItems({"A", "B"});
             // lineEdit() is null unless the combo box is editable, so this line depends on the
             // control's initial style allowing typing. The typed "B" equals the second new item,
             // which is why index 1 is expected afterwards; the replacing of the items adds no
             // event.
             emit b.comboView->lineEdit()->textEdited("B");
         },
         {"combo.change"},
         [](Bound& b) {
             EXPECT_EQ(b.comboView->count(), 2);
             EXPECT_EQ(b.combo.ItemIndex(), 1);
             EXPECT_EQ(b.comboView->currentIndex(), 1);
         }},
        {"choice box: a list takes no typing and shows its choice",
         [](Bound& b) {
             b.combo.SetStyle(ComboBox::ComboStyle::DropDownList);
             b.combo.SetItemIndex(0);
         },
         {},
         [](Bound& b) {
             // Changing the style has to turn the existing widget from editable to list-only, with
             // the items it already had still in place.
             EXPECT_FALSE(b.comboView->isEditable());
             EXPECT_EQ(b.comboView->currentText(), "m2単価");
         }},
        {"radio button: the program checks one of a group",
         [](Bound& b) {
             b.radio1.SetChecked(true);
             // Checking the second button unchecks the first through their shared group. The log
             // gets one entry per checked button, so the unchecking adds none.
             b.radio2.SetChecked(true);
         },
         {"radio1.click", "radio2.click"},
         [](Bound& b) {
             EXPECT_FALSE(b.radio1View->isChecked());
             EXPECT_TRUE(b.radio2View->isChecked());
             EXPECT_EQ(b.radio2View->text(), "事務所");
         }},
        {"radio button: the user's click on the checked one leaves it checked",
         [](Bound& b) {
             b.radio1View->click();
             // The second click must neither uncheck the button nor log again, so one event is
             // expected from two clicks.
             b.radio1View->click();
         },
         {"radio1.click"},
         [](Bound& b) {
             EXPECT_TRUE(b.radio1.Checked());
             EXPECT_TRUE(b.radio1View->isChecked());
         }},
        {"radio group: the program's index",
         [](Bound& b) { b.group.SetItemIndex(3); },
         {"group.click"},
         [](Bound& b) {
             EXPECT_EQ(b.groupView->title(), "系統");
             // Indexes count from 0, so 3 is the fourth button. Setting the index in code logs a
             // click here, which the choice box does not do.
             EXPECT_TRUE(b.groupButton(3)->isChecked());
             EXPECT_FALSE(b.groupButton(0)->isChecked());
         }},
        {"radio group: the user's click, and none on a disabled button",
         [](Bound& b) {
             b.group.SetButtonEnabled(4, false);
             b.groupButton(1)->click();
             // Qt ignores click() on a disabled button, so the widget is enabled behind the
             // control's back to let the click reach the binding.
             b.groupButton(4)->setEnabled(true); // a click that slipped through is still refused
             b.groupButton(4)->click();
         },
         {"group.click"},
         [](Bound& b) {
             EXPECT_EQ(b.group.ItemIndex(), 1);
             EXPECT_TRUE(b.groupButton(1)->isChecked());
             EXPECT_FALSE(b.groupButton(4)->isChecked());
             // The widget was enabled by hand, so finding it disabled shows that refusing the
             // click also restored the state the control holds.
             EXPECT_FALSE(b.groupButton(4)->isEnabled());
         }},
        {"radio group: new items make new buttons",
         [](Bound& b) {
             b.group.SetItems({"A", "B"});
             b.group.SetColumns(1);
         },
         {},
         [](Bound& b) {
             // An assertion that stops here, because groupButton(1) would be null with fewer
             // buttons. It leaves just this lambda, and the loop goes on with the next case.
             ASSERT_EQ(b.groupBinding->Buttons().size(), 2);
             EXPECT_EQ(b.groupButton(1)->text(), "B");
         }},
        {"spin edit: the program's value",
         [](Bound& b) { b.spin.SetValue(45); },
         {"spin.change"},
         [](Bound& b) { EXPECT_EQ(b.spinView->value(), 45); }},
        {"spin edit: the arrows step by the increment and stop at the bounds",
         [](Bound& b) {
             // Values run 30, 145, 150, 150, 145. The second step up stops at the maximum and logs
             // nothing, which leaves three events.
             b.spin.SetValue(145);
             b.spinView->stepBy(1);
             b.spinView->stepBy(1);
             b.spinView->stepBy(-10);
         },
         {"spin.change", "spin.change", "spin.change"},
         [](Bound& b) {
             // Ten increments down from 150 would give 100. The expected 145 shows that one call
             // moves by a single increment, whatever the count passed to stepBy().
             EXPECT_EQ(b.spin.Value(), 145);
             EXPECT_EQ(b.spinView->value(), 145);
         }},
        {"spin edit: a typed number",
         [](Bound& b) { b.spinView->setValue(70); },
         {"spin.change"},
         [](Bound& b) { EXPECT_EQ(b.spin.Value(), 70); }},
        {"spin edit: a value kept outside moved bounds shows as it is",
         [](Bound& b) { b.spin.SetMaxValue(20); },
         {},
         [](Bound& b) { EXPECT_EQ(b.spinView->value(), 30); }},
        {"buttons: the user's clicks",
         [](Bound& b) {
             b.buttonView->click();
             b.speedView->click();
         },
         {"button.click", "speed.click"},
         [](Bound& b) { EXPECT_EQ(b.buttonView->text(), "明細 生成"); }},
        {"memo: the program's lines",
         [](Bound& b) {
             b.memo.AddLine("1行目");
             b.memo.AddLine("2行目");
         },
         {},
         [](Bound& b) {
             // Lines are joined by one newline with none after the last.
             EXPECT_EQ(b.memoView->toPlainText(), "1行目\n2行目");
             EXPECT_TRUE(b.memoView->isReadOnly());
         }},
    };
    for (const BindingCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, so neither state nor log entries carry over and the cases can
        // stand in any order.
        Bound bound;
        c.act(bound);
        // Compared before check runs, so whatever check does to the controls cannot affect the
        // comparison.
        EXPECT_EQ(bound.log, c.events);
        c.check(bound);
    }
}

// Visibility, enabled state and hint show on every kind of widget; a user cannot reach a control
// the program disabled, even through a widget that was enabled behind the binding's back.
TEST(ControlBindings, ShowVisibilityEnabledStateAndHint) {
    Bound b;
    const std::pair<Component*, QWidget*> pairs[] = {
        {&b.edit, b.editView},     {&b.check, b.checkView}, {&b.combo, b.comboView},
        {&b.radio1, b.radio1View}, {&b.group, b.groupView}, {&b.spin, b.spinView},
        {&b.button, b.buttonView}, {&b.memo, b.memoView},
    };
    for (const auto& [component, widget] : pairs) {
        SCOPED_TRACE(component->Name().toStdString());
        // isHidden() is used since the window is never shown: isVisible() would be false for all
        // its children, while isHidden() turns true for them only once they are hidden themselves.
        EXPECT_FALSE(widget->isHidden());
        component->SetVisible(false);
        component->SetEnabled(false);
        component->SetHint("※ ご注意下さい");
        EXPECT_TRUE(widget->isHidden());
        EXPECT_FALSE(widget->isEnabled());
        EXPECT_EQ(widget->toolTip(), "※ ご注意下さい");
    }
    // Enables the widget but not the control. Without this Qt would drop the click and the refusal
    // by the control would go untested.
    b.checkView->setEnabled(true);
    b.checkView->click();
    b.buttonView->setEnabled(true);
    b.buttonView->click();
    EXPECT_FALSE(b.check.Checked());
    // A check box toggles itself when clicked, so the binding has to set it back to what the
    // control holds.
    EXPECT_FALSE(b.checkView->isChecked());
    // Also covers the loop above: hiding, disabling and setting a hint run no handler.
    EXPECT_TRUE(b.log.isEmpty());
}

// Either side may go first: a widget destroyed before its control leaves the control free of
// listeners, and a control destroyed before its widget leaves a widget whose clicks reach nothing.
TEST(ControlBindings, SurviveEitherSideBeingDestroyedFirst) {
    auto check = std::make_unique<CheckBox>("ChkCalc");
    auto view = std::make_unique<QCheckBox>();
    auto* binding = new CheckBoxBinding(*check, *view);
    EXPECT_EQ(binding->BoundComponent(), check.get());
    view.reset();
    // The widget is gone, and a listener left behind would now reach into it. Nothing is asserted;
    // getting past these two calls is the test.
    check->SetChecked(true);
    check->SetCaption("計算する");

    view = std::make_unique<QCheckBox>();
    binding = new CheckBoxBinding(*check, *view);
    // The control was checked while it had no widget, so the new binding must have read that state
    // when it was made.
    EXPECT_TRUE(view->isChecked());
    check.reset();
    // The binding outlives the control and reports null from then on, so the click and the refresh
    // below must cope with having no control.
    EXPECT_EQ(binding->BoundComponent(), nullptr);
    view->click();
    binding->Refresh();

    // A control whose event deletes its own widget mid-click.
    CheckBox other("ChkOther");
    auto* doomed = new QCheckBox;
    new CheckBoxBinding(other, *doomed);
    // Runs inside the widget's own signal. After it returns, the binding must not touch the widget
    // again.
    other.OnClick = [&doomed] {
        delete doomed;
        doomed = nullptr;
    };
    emit doomed->clicked(true);
    EXPECT_EQ(doomed, nullptr);
    // The control took the click although its widget vanished during it.
    EXPECT_TRUE(other.Checked());
}

// The expected cells follow from rows = count / columns rounded up, with row = index % rows and
// column = index / rows. Five items in two columns give three rows, so index 3 starts the second
// column at (0, 1) and index 4 lands on (1, 1). More columns than items give a single row, and an
// empty group with zero columns must still yield (0, 0) and not divide by zero.
TEST(ControlBindings, RadioGroupFillsItsColumnsTopDown) {
    // (index, count, columns) -> (row, column)
    const struct {
        int index, count, columns, row, column;
    } cases[] = {
        {0, 5, 2, 0, 0}, {2, 5, 2, 2, 0}, {3, 5, 2, 0, 1}, {4, 5, 2, 1, 1},
        {1, 3, 1, 1, 0}, {2, 3, 5, 0, 2}, {0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << " of " << c.count << " in " << c.columns);
        EXPECT_EQ(RadioGroupBinding::Cell(c.index, c.count, c.columns), std::make_pair(c.row, c.column));
    }
    Bound b;
    // Qt leaves these untouched when the button is not in the layout, so the starting -1 makes the
    // comparison fail in that case.
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    // The cast is unchecked: the binding must have given the group box a grid layout.
    auto* grid = static_cast<QGridLayout*>(b.groupView->layout());
    grid->getItemPosition(grid->indexOf(b.groupButton(4)), &row, &column, &rowSpan, &columnSpan);
    EXPECT_EQ(std::make_pair(row, column), std::make_pair(1, 1));
}
