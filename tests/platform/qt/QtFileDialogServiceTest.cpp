/*
 * Turns file requests written in the program's own form into Qt file dialogs and checks the
 * result. QtFilter is tried alone on filter strings; Configure then sets up dialogs that are never
 * shown, and their properties are read back.
 */
#include "platform/qt/QtFileDialogService.h"
#include "support/TestFolder.h"

#include <QFileDialog>

#include <gtest/gtest.h>

TEST(QtFileDialogService, ConvertsTheProgramsFilters) {
    struct Case {
        const char* program;
        const char* qt;
    };
    // The program separates label and patterns with a bar; Qt wants both in one entry, with
    // entries split by ";;". Patterns after the bar replace a pattern list in the label, so
    // "(*.txt)|*.men" ends as "(*.men)". Blanks and the repeated *.bmp drop out, and *.* or an
    // empty pattern becomes *.
    const Case cases[] = {
        {"QX_vam Files (*.vam)|*.vam|All Files (*.*)|*.*", "QX_vam Files (*.vam);;All Files (*)"},
        {"Excel ﾌｧｲﾙ|*.xls", "Excel ﾌｧｲﾙ (*.xls)"},
        // A remark in parentheses is no pattern list and stays.
        {"CSV (ｶﾝﾏ区切り)|*.csv", "CSV (ｶﾝﾏ区切り) (*.csv)"},
        {"面積ﾌｧｲﾙ (*.txt)|*.men", "面積ﾌｧｲﾙ (*.men)"},
        {"Pictures|*.bmp; *.jpg;*.bmp", "Pictures (*.bmp *.jpg)"},
        {"Any|", "Any (*)"},
        // A grid's own files, listed by the pattern of their names.
        {"Grid81_ (Grid81_*.xlsx;Grid81_*.xls)|Grid81_*.xlsx;Grid81_*.xls",
         "Grid81_ (Grid81_*.xlsx Grid81_*.xls)"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QtFileDialogService::QtFilter(QString::fromUtf8(c.program)), QString::fromUtf8(c.qt))
            << c.program;
}

TEST(QtFileDialogService, ConfiguresOpenAndSaveDialogs) {
    TestFolder folder;
    FileDialogRequest request;
    request.filter = QStringLiteral("QX_vam Files (*.vam)|*.vam|All Files (*.*)|*.*");
    request.defaultExt = QStringLiteral("vam");
    request.initialDir = folder.path();

    QFileDialog open;
    QtFileDialogService::Configure(open, request, false);
    EXPECT_EQ(open.acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(open.fileMode(), QFileDialog::ExistingFile);
    // The request has no title yet, so this is the default for opening.
    EXPECT_EQ(open.windowTitle(), QStringLiteral("開く"));
    EXPECT_EQ(open.nameFilters(),
              (QStringList{QStringLiteral("QX_vam Files (*.vam)"), QStringLiteral("All Files (*)")}));
    // Canonical paths compare equal even if the temporary folder is reached through a symbolic
    // link.
    EXPECT_EQ(QDir(open.directory()).canonicalPath(), QDir(folder.path()).canonicalPath());

    for (bool prompt : {false, true}) {
        request.overwritePrompt = prompt;
        request.title = QStringLiteral("名前を付けて保存");
        request.fileName = QStringLiteral("新築工事");
        QFileDialog save;
        save.setOption(QFileDialog::DontUseNativeDialog);
        QtFileDialogService::Configure(save, request, true);
        EXPECT_EQ(save.acceptMode(), QFileDialog::AcceptSave);
        // Qt's option is the negative one: prompt false must set it, prompt true must leave it
        // clear.
        EXPECT_EQ(save.testOption(QFileDialog::DontConfirmOverwrite), !prompt);
        // A name typed without an extension gets the default one.
        ASSERT_EQ(save.selectedFiles().size(), 1);
        EXPECT_EQ(QFileInfo(save.selectedFiles().first()).fileName(), QStringLiteral("新築工事.vam"));
    }
}
