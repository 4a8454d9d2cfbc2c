/*
 * Builds the main window over the fixture's form and checks it as a user meets it: title, menus,
 * pages, step buttons, the exit question, the about box and the language of Qt's dialogs. Widgets
 * are looked up by object name, so those names are part of what is tested. Message boxes are
 * answered from a queue in services(), which has to be filled before the action that asks. The
 * language test uses no fixture and looks only at the application object and the translators it
 * owns.
 */
#include "app/view/AboutBox.h"
#include "app/view/MainWindow.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Menu title → captions of its items, separators left out.
QList<QStringList> MenuCaptions(const QMainWindow& window) {
    QList<QStringList> menus;
    for (QAction* top : window.menuBar()->actions()) {
        // The title leads its own list, so a menu with four items gives five strings. Each entry
        // of the bar must carry a menu, as menu() is null for a plain action.
        QStringList captions{top->text()};
        for (QAction* item : top->menu()->actions())
            if (!item->isSeparator()) captions.append(item->text());
        menus.append(captions);
    }
    return menus;
}

} // namespace

using MainWindowView = ProgramFixture;

TEST_F(MainWindowView, ShowsTheWizardWithItsMenusPanelsAndPages) {
    MainWindow::PrepareApplication();
    // The window is built on the form before FormCreate runs, and FormShow follows show(). The
    // events are then processed so that the widgets are read in their settled state.
    MainWindow window(fm1());
    fm1().FormCreate();
    window.show();
    fm1().FormShow();
    QApplication::processEvents();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("QX_vam 建築設備 試算ソフト     /v3.1.0 "));
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("Panel_yoto"))->text(),
              QStringLiteral("【集合住宅】"));
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("Label_ver"))->text(), QStringLiteral("3.1.0"));
    EXPECT_EQ(QApplication::applicationName(), QStringLiteral("QX_vam 建築設備 試算ソフト"));
    EXPECT_NE(window.statusBar(), nullptr);

    // The comparison is exact, including order, spaces and the & of the mnemonics. The extra
    // parentheses keep the commas of the braced list from splitting the macro's arguments.
    EXPECT_EQ(
        MenuCaptions(window),
        (QList<QStringList>{{QStringLiteral("ファイル(&F)"), QStringLiteral("新規作成 (&N)"),
                             QStringLiteral("読込  (既存ﾌｧｲﾙ) (&O)..."),
                             QStringLiteral("保存 (名前を付けて) (&A)..."), QStringLiteral("終了 (&X)")},
                            {QStringLiteral("ヘルプ(&H)"), QStringLiteral("目次"),
                             QStringLiteral("バージョン情報(&A)..."), QStringLiteral("ホームページ")}}));
    // The status bar shows the progress texts of the model.
    fm1().ShowProgress(30);
    QApplication::processEvents();
    EXPECT_TRUE(window.statusBar()->findChildren<QLabel*>().size() > 0);

    // Overwrite-save is a command of the window with its shortcut, not a menu item.
    QAction* save = window.action(QStringLiteral("FileSave1"));
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->text(), QStringLiteral("上書き保存(&S)"));
    EXPECT_EQ(save->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    // A shortcut fires only if its action belongs to some widget. With no menu holding this one,
    // the window itself must, or Ctrl+S would do nothing.
    EXPECT_TRUE(window.actions().contains(save));
    EXPECT_EQ(window.action(QStringLiteral("FileOpen1"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));

    ASSERT_EQ(window.pageCount(), 8);
    QStringList names;
    for (int i = 0; i < window.pageCount(); ++i) {
        names.append(window.page(i)->objectName());
        EXPECT_NE(window.page(i)->layout(), nullptr);
    }
    EXPECT_EQ(names, (QStringList{"WizTb0Ken", "WizTb1Men", "WizTb2Pip", "WizTb3Ac", "WizTb4Den",
                                  "WizTb5dmmy", "WizTb6Zai", "WizTb7tmp"}));
    // Valid indexes run from 0 to 7; one past either end gives null instead of a page.
    EXPECT_EQ(window.page(8), nullptr);
    EXPECT_EQ(window.page(-1), nullptr);
    EXPECT_EQ(window.pager()->objectName(), QStringLiteral("WizTb1"));
    EXPECT_FALSE(window.pager()->tabBar()->isVisible());
    EXPECT_EQ(window.currentPage(), 0);
}

TEST_F(MainWindowView, StepButtonsMoveThePager) {
    MainWindow window(fm1());
    window.show();
    QStringList captions;
    for (QPushButton* button : window.stepButtons())
        captions.append(button->text());
    EXPECT_EQ(captions,
              (QStringList{"① 概 要", "② 面 積", "③ 給排水", "④ 空 調", "⑤ 電 気", "《 材料 》", "DL[]"}));
    EXPECT_FALSE(window.button(QStringLiteral("ShineBtn8"))->isVisible());

    // The trade steps open only once the area page has been shown.
    QPushButton* sanitary = window.button(QStringLiteral("shBtn3"));
    EXPECT_FALSE(sanitary->isEnabled());
    EXPECT_FALSE(window.button(QStringLiteral("spBtnPrev"))->isEnabled());
    // Showing page 1 is what enables the later steps, so this click must come before the loop
    // below. It also gives the back button a page to return to.
    window.button(QStringLiteral("shBtn2"))->click();
    EXPECT_EQ(window.currentPage(), 1);
    EXPECT_TRUE(window.button(QStringLiteral("shBtn2"))->isChecked());
    EXPECT_TRUE(window.button(QStringLiteral("spBtnPrev"))->isEnabled());

    // Button numbers are not page indexes: shBtn5 opens page 4, but shBtn8 opens page 6, because
    // page 5 has no entry here.
    const struct {
        const char* button;
        int page;
    } steps[] = {{"shBtn3", 2}, {"shBtn4", 3}, {"shBtn5", 4}, {"shBtn8", 6}, {"shBtn1", 0}};
    for (const auto& step : steps) {
        QPushButton* button = window.button(QString::fromLatin1(step.button));
        // click() on a disabled button does nothing, so without this check the failure would show
        // up as a wrong page.
        ASSERT_TRUE(button->isEnabled()) << step.button;
        button->click();
        EXPECT_EQ(window.currentPage(), step.page) << step.button;
        // Exactly the pressed button is checked; the one of the step just left must have been
        // released.
        for (QPushButton* other : window.stepButtons())
            EXPECT_EQ(other->isChecked(), other == button);
    }
    window.showStep(9); // the catalogue viewer of the debug mode
    EXPECT_EQ(window.currentPage(), 7);
    // showStep takes step numbers, not page indexes: 9 led to page 7, and 6 leads to page 5. Next
    // is disabled there, although pages 6 and 7 follow in the pager.
    window.showStep(6);
    EXPECT_EQ(window.currentPage(), 5);
    EXPECT_FALSE(window.button(QStringLiteral("spBtnNext"))->isEnabled());
}

TEST_F(MainWindowView, ExitAsksFirstAndAboutNamesTheVersion) {
    MainWindow window(fm1());
    window.show();
    // The answer is queued first because the question is asked while trigger() runs. Cancel leaves
    // the window open, Yes closes it.
    services().messages.QueueAnswer(ModalResult::Cancel);
    window.action(QStringLiteral("FileExit1"))->trigger();
    EXPECT_TRUE(window.isVisible());
    services().messages.QueueAnswer(ModalResult::Yes);
    window.action(QStringLiteral("FileExit1"))->trigger();
    EXPECT_FALSE(window.isVisible());
    // One question for each trigger, so neither exit went through or was dropped unasked.
    ASSERT_EQ(services().messages.Shown().size(), 2u);

    AboutBox about;
    EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("ProductName"))->text(), QStringLiteral("QX_vam"));
    EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("Version"))->text(), QStringLiteral("Version 3.1.0"));
    EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("Comments"))->text(),
              QStringLiteral("建築設備 試算ソフト"));
    QPushButton* ok = about.findChild<QPushButton*>(QStringLiteral("OKButton"));
    EXPECT_TRUE(ok->isDefault());
    about.show();
    // A new dialog's result is Rejected, so Accepted can only come from this click. The box is
    // opened with show() because exec() would block before the click.
    ok->click();
    EXPECT_EQ(about.result(), QDialog::Accepted);
}

// Qt's own dialogs speak Japanese: the print dialog's PDF choice, the file dialog's folder box and
// the standard buttons.
TEST(ApplicationLanguage, QtsOwnDialogsAreJapaneseOnceTheApplicationIsPrepared) {
    MainWindow::PrepareApplication();
    MainWindow::PrepareApplication(); // once is enough: a second call adds nothing
    // translate() returns the source text when no translator knows it, so a missing translation
    // shows up here as English.
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print to File (PDF)"),
              QStringLiteral("PDF ファイルに出力"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("アドレス:"));
    // The box is created after the preparation, because the standard buttons take their texts when
    // they are made.
    const QDialogButtonBox buttons(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Save)->text(), QStringLiteral("保存"));
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("キャンセル"));
    // The translators are counted as children of the application. The count stays at one even if
    // an earlier test has already prepared the same application.
    EXPECT_EQ(QCoreApplication::instance()->findChildren<QTranslator*>().size(), 1);
}
