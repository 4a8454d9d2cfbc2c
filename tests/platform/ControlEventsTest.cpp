/*
 * Checks which handlers of the platform controls run, and in what order, when the program sets a
 * property or a user gesture is simulated. A table pairs an action with the log entries it must
 * leave. The loop builds fresh controls for each row, runs the action and compares the whole log,
 * so a missing, extra or reordered event fails the row. A second test reads the control's state
 * from inside its listener and its handler.
 */
#include "platform/Button.h"
#include "platform/CheckBox.h"
#include "platform/ComboBox.h"
#include "platform/Edit.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/MenuItem.h"
#include "platform/RadioGroup.h"
#include "platform/SpinEdit.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

namespace {

// One control of each kind, every event writing its name into the log.
struct Controls {
    // Declared before the controls, so it is destroyed after them and the handlers that write to
    // it never outlive it.
    QStringList log;
    Edit edit{"Edit1"};
    CheckBox check{"ChkCalc"};
    RadioGroup radio{"RadioKeito"};
    SpinEdit spin{"SpinEdit_Fu"};
    ComboBox combo{"Combo300"};
    Button button{"Button1"};
    Label label{"Label2"};
    Image image{"Image51_1"};
    MenuItem menu{"FileNew1"};

    Controls() {
        // The returned handler keeps the pointer what, not a copy of the text, so pass string
        // literals only. It also keeps this, so a Controls must stay where it was built.
        const auto note = [this](const char* what) { return [this, what] { log.append(what); }; };
        edit.OnChange = note("edit.change");
        check.OnClick = note("check.click");
        radio.SetItems({"1戸1系統", "2戸1系統", "3"});
        radio.OnClick = note("radio.click");
        // Bounds, step and start value are set before OnChange is bound; otherwise the setup
        // itself would leave a spin.change in the log.
        spin.SetMinValue(5);
        spin.SetMaxValue(150);
        spin.SetIncrement(5);
        spin.SetValue(30);
        spin.OnChange = note("spin.change");
        combo.SetItems({"m2単価", "坪単価", "戸単価"});
        combo.OnChange = note("combo.change");
        button.OnClick = note("button.click");
        label.OnClick = note("label.click");
        label.OnDblClick = note("label.dblclick");
        image.OnClick = note("image.click");
        image.OnDblClick = note("image.dblclick");
        image.OnMouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                                   bool doubleClick) {
            // Any button but the right one is written as L, and modifiers other than Ctrl are
            // dropped. A left double press without Ctrl gives "image.down(L,,double)": the second
            // comma comes from the third argument.
            log.append(QStringLiteral("image.down(%1,%2%3)")
                           .arg(button == Qt::RightButton ? "R" : "L")
                           .arg(modifiers.testFlag(Qt::ControlModifier) ? "ctrl" : "")
                           .arg(doubleClick ? ",double" : ""));
        };
        menu.OnClick = note("menu.click");
    }
};

// One row of the table: events is the complete log expected after act, so an empty list means that
// no handler may run.
struct EventCase {
    const char* what;
    std::function<void(Controls&)> act;
    QStringList events;
};

} // namespace

// Which events a program setting or a user gesture runs, in their order; unchanged values run
// nothing and a user cannot reach a disabled control.
TEST(ControlEvents, RunAsTheProgramExpects) {
    const EventCase cases[] = {
        {"edit: a new text", [](Controls& c) { c.edit.SetText("A"); }, {"edit.change"}},
        {"edit: the same text", [](Controls& c) { c.edit.SetText(""); }, {}},
        {"edit: typing into a read-only box",
         [](Controls& c) {
             c.edit.SetReadOnly(true);
             c.edit.UserEditText("A");
         },
         {}},
        {"check: checked by program", [](Controls& c) { c.check.SetChecked(true); }, {"check.click"}},
        {"check: unchecked by program",
         [](Controls& c) {
             // The box starts unchecked, so both calls are real changes and each one logs a click.
             c.check.SetChecked(true);
             c.check.SetChecked(false);
         },
         {"check.click", "check.click"}},
        {"check: the same state", [](Controls& c) { c.check.SetChecked(false); }, {}},
        {"check: the user's click", [](Controls& c) { c.check.UserClick(); }, {"check.click"}},
        {"check: click on a disabled box",
         [](Controls& c) {
             c.check.SetEnabled(false);
             c.check.UserClick();
         },
         {}},
        {"radio group: index set by program", [](Controls& c) { c.radio.SetItemIndex(1); }, {"radio.click"}},
        {"radio group: the same index",
         [](Controls& c) {
             // The index starts at -1, so the first call changes it and the second finds it
             // already at 1.
             c.radio.SetItemIndex(1);
             c.radio.SetItemIndex(1);
         },
         {"radio.click"}},
        {"radio group: no item", [](Controls& c) { c.radio.SetItemIndex(-1); }, {}},
        {"radio group: the user's click", [](Controls& c) { c.radio.UserClick(2); }, {"radio.click"}},
        {"radio group: click on a disabled button",
         [](Controls& c) {
             c.radio.SetButtonEnabled(2, false);
             c.radio.UserClick(2);
         },
         {}},
        {"spin: a new value", [](Controls& c) { c.spin.SetValue(35); }, {"spin.change"}},
        {"spin: the same value", [](Controls& c) { c.spin.SetValue(30); }, {}},
        {"spin: a value held back to the present one",
         [](Controls& c) {
             // The first call moves 30 to 150 and logs. The second is held to the maximum of 150,
             // which is the present value, so it adds nothing.
             c.spin.SetValue(150);
             c.spin.SetValue(900);
         },
         {"spin.change"}},
        {"spin: arrow up", [](Controls& c) { c.spin.UserStepUp(); }, {"spin.change"}},
        {"combo: index set by program", [](Controls& c) { c.combo.SetItemIndex(1); }, {}},
        {"combo: the user's pick", [](Controls& c) { c.combo.UserSelect(1); }, {"combo.change"}},
        {"combo: the user's pick with OnSelect bound",
         [](Controls& c) {
             // OnChange is still bound by the constructor, yet only combo.select is expected: a
             // bound OnSelect takes the place of OnChange.
             c.combo.OnSelect = [&c] { c.log.append("combo.select"); };
             c.combo.UserSelect(1);
         },
         {"combo.select"}},
        {"combo: picking the item shown",
         [](Controls& c) {
             // Setting a combo's index by program logs nothing, unlike a radio group's, so the
             // empty list is down to the pick of the item already shown.
             c.combo.SetItemIndex(2);
             c.combo.UserSelect(2);
         },
         {}},
        {"button: Click by program also when disabled",
         [](Controls& c) {
             c.button.SetEnabled(false);
             c.button.Click();
         },
         {"button.click"}},
        {"button: the user's click on a hidden button",
         [](Controls& c) {
             c.button.SetVisible(false);
             c.button.UserClick();
         },
         {}},
        {"label: double click",
         [](Controls& c) { c.label.UserDblClick(); },
         {"label.click", "label.dblclick"}},
        {"image: double click",
         [](Controls& c) { c.image.UserDblClick(); },
         {"image.down(L,)", "image.click", "image.dblclick", "image.down(L,,double)"}},
        {"image: right press with Ctrl",
         [](Controls& c) { c.image.UserMouseDown(Qt::RightButton, Qt::ControlModifier, false); },
         {"image.down(R,ctrl)"}},
        {"menu: a disabled item",
         [](Controls& c) {
             // A disabled menu item stops even a Click by program, where a disabled button still
             // runs its handler.
             c.menu.SetEnabled(false);
             c.menu.Click();
         },
         {}},
    };
    for (const EventCase& test : cases) {
        SCOPED_TRACE(test.what);
        // Built anew for each row, so neither state nor log entries carry over and the order of
        // the rows does not matter.
        Controls controls;
        test.act(controls);
        EXPECT_EQ(controls.log, test.events);
    }
}

// A handler sees the control's new value, and the view is told before the handler runs.
TEST(ControlEvents, HandlerSeesTheNewValue) {
    CheckBox check("ChkBx_kai");
    QStringList seen;
    check.AddListener([&] { seen.append(check.Checked() ? "view:on" : "view:off"); });
    check.OnClick = [&] { seen.append(check.Checked() ? "click:on" : "click:off"); };
    // Both entries read "on", so the new state must be stored before either callback runs. Telling
    // the view after the handler would swap the entries and fail.
    check.UserClick();
    EXPECT_EQ(seen, (QStringList{"view:on", "click:on"}));
}
