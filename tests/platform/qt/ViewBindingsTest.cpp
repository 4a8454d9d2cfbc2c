/*
 * Joins control models to real Qt widgets through bindings, then changes one side and checks what
 * reaches the other. Program changes go in through the model's setters and are read back from the
 * widget. User actions are played by sending mouse events, switching tabs or triggering actions,
 * while the model's handlers write to a log or a counter that is then compared. The logs also
 * prove what must not run, since an extra or repeated event breaks the exact comparison. Clicks
 * held back for a double click depend on timers, so those checks shorten the interval and run the
 * event loop.
 */
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/MenuItem.h"
#include "platform/PageControl.h"
#include "platform/Panel.h"
#include "platform/StatusBar.h"
#include "platform/TabSheet.h"
#include "platform/qt/CaptionControlBinding.h"
#include "platform/qt/ImageBinding.h"
#include "platform/qt/MenuBinding.h"
#include "platform/qt/MenuItemBinding.h"
#include "platform/qt/PageControlBinding.h"
#include "platform/qt/StatusBarBinding.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QStatusBar>
#include <QStyleHints>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// sendEvent delivers the event before it returns, so a caller can check the log straight after,
// unless the binding holds the gesture back for a timer.
void Mouse(QWidget& widget, QEvent::Type type, Qt::MouseButton button,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QPointF inside(2, 2);
    // The fourth argument is the button that changed and the fifth the buttons still down
    // afterwards, so a release reports none while a press or double click reports its own.
    QMouseEvent event(type, inside, widget.mapToGlobal(inside), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button),
                      modifiers);
    QCoreApplication::sendEvent(&widget, &event);
}

void Click(QWidget& widget) {
    Mouse(widget, QEvent::MouseButtonPress, Qt::LeftButton);
    Mouse(widget, QEvent::MouseButtonRelease, Qt::LeftButton);
}

// The events Qt sends for a double click: press, release, double click, release.
void DoubleClick(QWidget& widget, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Mouse(widget, QEvent::MouseButtonPress, button, modifiers);
    Mouse(widget, QEvent::MouseButtonRelease, button, modifiers);
    Mouse(widget, QEvent::MouseButtonDblClick, button, modifiers);
    Mouse(widget, QEvent::MouseButtonRelease, button, modifiers);
}

// Lets a click that was held back for a double click run.
void WaitPastDoubleClick() {
    QElapsedTimer timer;
    timer.start();
    // The 30 ms on top let a timer set to exactly the interval expire first: with the interval at
    // 40 ms the wait is 70 ms.
    const int wait = QGuiApplication::styleHints()->mouseDoubleClickInterval() + 30;
    // The loop has to process events rather than sleep, because a timer's timeout is delivered
    // through the event loop.
    while (timer.elapsed() < wait)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// A short double-click interval for the tests that wait past it.
struct ShortDoubleClick {
    // Member initializers run before the constructor's body, so this reads the old interval before
    // it is shortened. The style hints are shared by the whole application, which is why the
    // destructor puts it back for the tests that follow.
    int saved = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    ShortDoubleClick() { QGuiApplication::styleHints()->setMouseDoubleClickInterval(40); }
    ~ShortDoubleClick() { QGuiApplication::styleHints()->setMouseDoubleClickInterval(saved); }
};

// grab() renders the widget into a pixmap even if it was never shown, so colours can be checked
// without a window.
QColor Pixel(QWidget& widget, int x, int y) {
    return widget.grab().toImage().pixelColor(x, y);
}

} // namespace

// The tabs follow the sheets and the active page; the user's tab change runs the control's events
// once and a refused one takes the widget back; a program change runs only the sheets' events.
TEST(PageControlBinding, FollowsTheSheetsAndTheUsersTabChanges) {
    QStringList log;
    PageControl pager("PageControl3");
    TabSheet sheets[3] = {TabSheet("Tab31"), TabSheet("Tab32"), TabSheet("Tab33")};
    const char* captions[] = {"給水", "排水", "給湯"};
    for (int i = 0; i < 3; ++i) {
        sheets[i].SetCaption(captions[i]);
        sheets[i].SetControl(&pager);
        // The index is captured by value because the loop variable is gone when the handler runs;
        // the log is captured by reference and is declared before the sheets, so it outlives them.
        sheets[i].OnShow = [&log, i] { log << QStringLiteral("show%1").arg(i); };
    }
    // OnChanging reads this through a reference, so setting it later in the test changes the
    // answer without a new handler.
    bool allow = true;
    pager.OnChanging = [&](bool& allowChange) {
        log << "changing";
        allowChange = allow;
    };
    pager.OnChange = [&] { log << "change"; };

    // Declared after the pager and its sheets, the view is destroyed before them, so the models
    // are still there while the widget is torn down.
    QTabWidget view;
    new PageControlBinding(pager, view);
    // An assertion that stops the test, since the lines below index the tabs and would read past
    // the end if one were missing.
    ASSERT_EQ(view.count(), 3);
    EXPECT_EQ(view.widget(1)->objectName(), "Tab32");
    EXPECT_EQ(view.tabText(2), "給湯");
    EXPECT_EQ(view.currentIndex(), 0);

    // Setting the index on the widget stands for the user's click on a tab. Permission is asked
    // first, then the new sheet shows, then the change is announced.
    view.setCurrentIndex(2);
    EXPECT_EQ(log, QStringList({"changing", "show2", "change"}));
    EXPECT_EQ(pager.ActivePageIndex(), 2);

    log.clear();
    allow = false;
    view.setCurrentIndex(1);
    // Taking the widget from tab 1 back to tab 2 is itself an index change, so a log with the
    // single entry shows that the step back is not treated as another change by the user.
    EXPECT_EQ(log, QStringList({"changing"}));
    EXPECT_EQ(view.currentIndex(), 2);

    log.clear();
    // The handler still refuses changes here, yet the page moves to 1: a change by the program
    // does not ask OnChanging, and the widget following it does not come back as a user's change.
    pager.SetActivePageIndex(1);
    EXPECT_EQ(log, QStringList({"show1"}));
    EXPECT_EQ(view.currentIndex(), 1);

    sheets[0].SetTabVisible(false);
    sheets[2].SetHighlighted(true);
    pager.SetTabsVisible(false);
    EXPECT_FALSE(view.isTabVisible(0));
    EXPECT_EQ(view.tabBar()->tabTextColor(2), view.palette().color(QPalette::Highlight));
    // isHidden() tells whether the bar itself was hidden. The view is never shown, so isVisible()
    // would be false in either case.
    EXPECT_TRUE(view.tabBar()->isHidden());

    // Hiding the active sheet's tab moves the page on, the widget with it.
    sheets[1].SetTabVisible(false);
    // Sheet 0 lost its tab above, so sheet 2 is the one left to move to.
    EXPECT_EQ(pager.ActivePageIndex(), 2);
    EXPECT_EQ(view.currentIndex(), 2);
}

// The bar has two faces, a simple text and a row of panels, and shows one at a time; the gauge
// lies over it and is shown and hidden separately.
TEST(StatusBarBinding, ShowsTheTextPanelsAndGauge) {
    StatusBar model("StatusBar1");
    QStatusBar view;
    view.resize(600, 24);
    view.show(); // a hidden widget is told of no resize
    auto* binding = new StatusBarBinding(model, view);

    model.SetSimpleText("明細を生成しています");
    model.SetFontColor(QColor(0, 0, 255));
    EXPECT_EQ(binding->SimpleLabel()->text(), "明細を生成しています");
    EXPECT_EQ(binding->SimpleLabel()->palette().color(QPalette::WindowText), QColor(0, 0, 255));

    model.AddPanel(120, "給排水");
    model.AddPanel(80);
    model.SetPanelText(1, "空調");
    // The panels already have labels while the simple text is in force, but they stay hidden until
    // the mode changes.
    EXPECT_TRUE(binding->PanelLabels().at(0)->isHidden());
    model.SetSimplePanel(false);
    ASSERT_EQ(binding->PanelLabels().size(), 2);
    EXPECT_TRUE(binding->SimpleLabel()->isHidden());
    EXPECT_FALSE(binding->PanelLabels().at(1)->isHidden());
    EXPECT_EQ(binding->PanelLabels().at(1)->text(), "空調");
    EXPECT_EQ(binding->PanelLabels().at(0)->width(), 120);

    QProgressBar* gauge = binding->GaugeBar();
    EXPECT_TRUE(gauge->isHidden());
    model.ShowGauge(5, 5, 130, 8, QColor(0x4A, 0x6B, 0xC4));
    model.SetGaugePosition(40);
    EXPECT_FALSE(gauge->isHidden());
    // The height comes from the bar, not from the 8 passed in as such: both expectations equal the
    // bar's height less 8, so 24 gives 16 here and 30 gives 22 after the resize below.
    EXPECT_EQ(gauge->geometry(), QRect(5, 5, 130, 16));
    EXPECT_EQ(gauge->value(), 40);
    EXPECT_EQ(gauge->palette().color(QPalette::Highlight), QColor(0x4A, 0x6B, 0xC4));
    // The gauge must follow a resize of the view with no further call on the model.
    view.resize(600, 30);
    EXPECT_EQ(gauge->height(), 22);
    model.HideGauge();
    EXPECT_TRUE(gauge->isHidden());
}

TEST(ImageBinding, FitsThePictureAsItSays) {
    // Centring halves the space left over: (100 - 40) / 2 = 30 and (100 - 20) / 2 = 40, and a
    // picture wider than the control gets a negative offset, (100 - 200) / 2 = -50. Proportional
    // alone only shrinks: 400 x 100 is scaled by 1/4 to 100 x 25, while 40 x 20 is kept. With
    // stretch as well it also grows, by 2.5 to 100 x 50, which centring then puts at y = 25. The
    // last two rows hold the zero sizes, where a ratio would divide by zero.
    const struct {
        const char* what;
        QSize picture, control;
        bool stretch, proportional, center;
        QRect expected;
    } cases[] = {
        {"as it is", {40, 20}, {100, 100}, false, false, false, {0, 0, 40, 20}},
        {"centred", {40, 20}, {100, 100}, false, false, true, {30, 40, 40, 20}},
        {"centred and cut", {200, 20}, {100, 100}, false, false, true, {-50, 40, 200, 20}},
        {"stretched", {40, 20}, {100, 60}, true, false, false, {0, 0, 100, 60}},
        {"proportional, small: kept", {40, 20}, {100, 100}, false, true, false, {0, 0, 40, 20}},
        {"proportional, large: shrunk", {400, 100}, {100, 100}, false, true, false, {0, 0, 100, 25}},
        {"proportional and stretched: grown", {40, 20}, {100, 100}, true, true, true, {0, 25, 100, 50}},
        {"proportional, tall", {20, 200}, {100, 100}, false, true, true, {45, 0, 10, 100}},
        {"an empty control", {40, 20}, {0, 0}, true, true, false, {0, 0, 0, 0}},
        {"an empty picture", {0, 0}, {100, 100}, false, true, true, {50, 50, 0, 0}},
    };
    for (const auto& c : cases) {
        // Adds the case's name to a failure message, since all rows fail on the same line.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ImageBinding::PictureRect(c.picture, c.control, c.stretch, c.proportional, c.center),
                  c.expected);
    }

    Image model("Image101");
    QLabel view;
    view.resize(100, 100);
    view.show(); // a hidden widget is told of no resize
    new ImageBinding(model, view);
    QImage picture(400, 100, QImage::Format_RGB32);
    picture.fill(Qt::red);
    model.SetPicture(picture);
    // Without proportional the pixmap keeps its full size, although the view is 100 x 100.
    EXPECT_EQ(view.pixmap().size(), QSize(400, 100));
    model.SetProportional(true);
    EXPECT_EQ(view.pixmap().size(), QSize(100, 25));
    view.resize(200, 200);
    // The limit is now the width of 200, so the scale is 1/2 and not 1/4. The size has to be
    // worked out from the original picture, because enlarging the 100 x 25 pixmap would lose
    // detail.
    EXPECT_EQ(view.pixmap().size(), QSize(200, 50));
    model.ClearPicture();
    EXPECT_TRUE(view.pixmap().isNull());
}

// Mouse events on a picture or a label reach their gestures with no click run twice: a double
// click brings its first click along only where a double click is waited for.
TEST(ImageBinding, TurnsMouseEventsIntoGestures) {
    // Declared first, so it is destroyed last and the interval stays short for the whole test.
    ShortDoubleClick interval;
    QStringList log;
    Image model("ImageQX_vam");
    model.OnClick = [&] { log << "click"; };
    model.OnMouseDown = [&](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, bool doubleClick) {
        // The modifier text appears for exactly Alt and Ctrl together; another combination is
        // logged as if no key were held.
        log << QStringLiteral("down(%1%2%3)")
                   .arg(button == Qt::RightButton ? "R" : "L")
                   .arg(modifiers == (Qt::AltModifier | Qt::ControlModifier) ? ",alt+ctrl" : "")
                   .arg(doubleClick ? ",double" : "");
    };
    QLabel view;
    view.resize(50, 50);
    new ImageBinding(model, view);

    Click(view);
    // No double-click handler is set yet, so nothing is waited for and the click runs within the
    // release.
    EXPECT_EQ(log, QStringList({"down(L)", "click"}));
    log.clear();
    DoubleClick(view, Qt::RightButton, Qt::AltModifier | Qt::ControlModifier);
    // A right button reports its presses but runs no click.
    EXPECT_EQ(log, QStringList({"down(R,alt+ctrl)", "down(R,alt+ctrl,double)"}));
    log.clear();
    DoubleClick(view);
    // The second release adds no second click, since it belongs to the double click.
    EXPECT_EQ(log, QStringList({"down(L)", "click", "down(L,double)"}));
    log.clear();
    // Released away from the picture: no click.
    Mouse(view, QEvent::MouseButtonPress, Qt::LeftButton);
    // The point (90, 90) lies outside the 50 x 50 view. Qt sends a release to the widget that took
    // the press, wherever the pointer is by then, so the binding has to check the position itself.
    QMouseEvent away(QEvent::MouseButtonRelease, QPointF(90, 90), view.mapToGlobal(QPointF(90, 90)),
                     Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &away);
    // Even the mouse-down is absent, so it is reported with a release inside the picture and not
    // at the press.
    EXPECT_TRUE(log.isEmpty());

    // Set after the binding was made, so the binding must look for the handler when the event
    // arrives rather than when it is built.
    model.OnDblClick = [&] { log << "dblclick"; };
    DoubleClick(view);
    // The double click releases the held first click at once, so the full order is there without
    // waiting.
    EXPECT_EQ(log, QStringList({"down(L)", "click", "dblclick", "down(L,double)"}));
    log.clear();
    Click(view);
    // A lone click is held back now, because a second press could still turn it into a double
    // click.
    EXPECT_TRUE(log.isEmpty());
    WaitPastDoubleClick();
    EXPECT_EQ(log, QStringList({"down(L)", "click"}));
    log.clear();
    model.SetEnabled(false);
    DoubleClick(view);
    Click(view);
    // Without this wait an empty log would prove little, as a held click could still be about to
    // run.
    WaitPastDoubleClick();
    EXPECT_TRUE(log.isEmpty());
}

TEST(CaptionControlBinding, PaintsLabelsAndPanelsAndTakesTheirGestures) {
    ShortDoubleClick interval;
    QStringList log;
    Label label("Label2");
    label.OnClick = [&] { log << "label.click"; };
    label.OnDblClick = [&] { log << "label.dblclick"; };
    Panel panel("Panel_yoto");
    panel.OnClick = [&] { log << "panel.click"; };
    panel.OnMouseEnter = [&] { log << "panel.enter"; };
    panel.OnMouseLeave = [&] { log << "panel.leave"; };
    QLabel labelView;
    QLabel panelView;
    labelView.resize(80, 20);
    panelView.resize(80, 20);
    new CaptionControlBinding(label, labelView);
    new CaptionControlBinding(panel, panelView);

    label.SetCaption("<b>集合住宅</b>");
    label.SetColor(QColor(255, 255, 0));
    label.SetFontColor(QColor(255, 0, 0));
    EXPECT_EQ(labelView.text(), "<b>集合住宅</b>");
    // The caption is user text, so its tags must be shown as typed; automatic format detection
    // would take them for markup and draw bold text.
    EXPECT_EQ(labelView.textFormat(), Qt::PlainText);
    // The bottom right pixel of the 80 x 20 label, chosen to meet background instead of letters.
    EXPECT_EQ(Pixel(labelView, 79, 19), QColor(255, 255, 0));

    panel.SetCaption("集合住宅");
    EXPECT_EQ(panelView.alignment(), Qt::AlignCenter);
    // A panel with no colour of its own takes the palette's button colour.
    EXPECT_EQ(Pixel(panelView, 79, 19), panelView.palette().color(QPalette::Button));
    panel.SetColor(QColor(0, 128, 0));
    panel.SetFramed(true);
    panel.SetBorderColor(QColor(0, 0, 255));
    EXPECT_EQ(Pixel(panelView, 0, 10), QColor(0, 0, 255));
    // Column 0 is border and column 2 is already the fill, so the frame is one or two pixels wide.
    EXPECT_EQ(Pixel(panelView, 2, 10), QColor(0, 128, 0));

    DoubleClick(labelView);
    Click(panelView);
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), panelView.mapToGlobal(QPointF(2, 2)));
    QCoreApplication::sendEvent(&panelView, &enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&panelView, &leave);
    // One log serves both controls, so this also shows that neither gesture reaches the other
    // control's handlers.
    EXPECT_EQ(log,
              QStringList({"label.click", "label.dblclick", "panel.click", "panel.enter", "panel.leave"}));
}

TEST(MenuItemBinding, ShowsTheItemAndClicksItWhenChosen) {
    int clicks = 0;
    MenuItem item("mnuKeep");
    item.SetCaption("保存 (名前を付けて) (&A)...");
    item.SetShortCut("Ctrl+S");
    item.OnClick = [&] { ++clicks; };
    QAction action;
    new MenuItemBinding(item, action);
    EXPECT_EQ(action.text(), "保存 (名前を付けて) (&A)...");
    EXPECT_EQ(action.shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    // The item becomes checkable through SetChecked and not before, so a plain command shows no
    // check box.
    EXPECT_FALSE(action.isCheckable());

    action.trigger();
    EXPECT_EQ(clicks, 1);
    item.SetChecked(true);
    EXPECT_TRUE(action.isChecked());
    // Choosing a checked item clicks it; the check stays as the program holds it.
    action.trigger();
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(action.isChecked());
    item.SetEnabled(false);
    item.SetVisible(false);
    EXPECT_FALSE(action.isEnabled());
    EXPECT_FALSE(action.isVisible());
    // A disabled action emits nothing when triggered, so the count stays at 2.
    action.trigger();
    EXPECT_EQ(clicks, 2);

    // A caption of a single dash turns the same action into a separator line.
    item.SetCaption("-");
    EXPECT_TRUE(action.isSeparator());
}

// A popup menu and a sub-menu hold an action for each sub-item, made anew when the items change.
TEST(MenuBinding, FollowsTheSubItems) {
    QStringList log;
    MenuItem popup("PopupMenu1");
    MenuItem copy("Copy1"), paste("Paste1"), more("More1"), insert("Insert1");
    copy.SetCaption("コピー");
    paste.SetCaption("貼り付け");
    more.SetCaption("その他");
    insert.SetCaption("行挿入");
    insert.OnClick = [&] { log << "insert"; };
    popup.Add(copy);
    popup.Add(paste);
    popup.Add(more);
    QMenu menu;
    new MenuBinding(popup, menu);
    ASSERT_EQ(menu.actions().size(), 3);
    EXPECT_EQ(menu.actions().at(1)->text(), "貼り付け");
    // An item without sub-items must stay a plain action, since an action with a menu opens it
    // instead of being chosen.
    EXPECT_EQ(menu.actions().at(2)->menu(), nullptr);

    more.Add(insert);
    // Asked for again from the menu, because a change of items makes the actions anew and an
    // earlier pointer could be dangling.
    QMenu* sub = menu.actions().at(2)->menu();
    ASSERT_NE(sub, nullptr);
    ASSERT_EQ(sub->actions().size(), 1);
    sub->actions().at(0)->trigger();
    EXPECT_EQ(log, QStringList({"insert"}));

    // Removing the middle item shifts the last one from position 2 to 1.
    popup.Remove(paste);
    ASSERT_EQ(menu.actions().size(), 2);
    EXPECT_EQ(menu.actions().at(1)->text(), "その他");
}
