// The program's own controls in the real window, offscreen: the gradient step buttons painted from
// their models, the numeric edit taking keys, the header's inline editor and the status bar.
#include "app/TSaNumEdit.h"
#include "app/view/HeaderStripView.h"
#include "app/view/MainWindow.h"
#include "app/view/SaNumEditView.h"
#include "app/view/ShineBtnBinding.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>

#include <gtest/gtest.h>

namespace {

class ControlsView : public StartedProgramFixture {
protected:
    ControlsView() : StartedProgramFixture(false) {}
};

QColor CentrePixel(QWidget& widget, int dx = 0) {
    const QImage image = widget.grab().toImage();
    // Sampled away from the caption, at the button's left quarter.
    return image.pixelColor(image.width() / 4 + dx, 3);
}

TEST_F(ControlsView, StepButtonsArePaintedFromTheirStates) {
    MainWindow::PrepareApplication();
    MainWindow window(fm1());
    startProgram({}, [&window] { window.show(); });
    QApplication::processEvents();
    QPushButton* outline = window.button(QStringLiteral("shBtn1"));
    QPushButton* areas = window.button(QStringLiteral("shBtn2"));
    ASSERT_NE(outline, nullptr);
    // The lit step shows its lit face; the others their plain face.
    EXPECT_EQ(CentrePixel(*outline), fm1().shBtn1.PressedColorsColor());
    EXPECT_EQ(CentrePixel(*areas), fm1().shBtn2.ColorsColor());

    // The pointer over a step lights it in its active colours.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(areas, &enter);
    EXPECT_EQ(fm1().shBtn2.VisualState(), TShineBtn::vsHot);
    EXPECT_EQ(CentrePixel(*areas), fm1().shBtn2.ActiveColors().Color());
    // A press and release over it: the step is taken and latched.
    const QPointF centre(areas->width() / 2.0, areas->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, centre, areas->mapToGlobal(centre), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(areas, &press);
    EXPECT_EQ(fm1().shBtn2.VisualState(), TShineBtn::vsPressed);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, areas->mapToGlobal(centre), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(areas, &release);
    EXPECT_EQ(window.currentPage(), 1);
    EXPECT_TRUE(areas->isChecked());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(areas, &leave);
    EXPECT_EQ(fm1().shBtn2.VisualState(), TShineBtn::vsDown);
    EXPECT_EQ(CentrePixel(*areas), fm1().shBtn2.PressedColorsColor());

    // A gradient face: the first column in the start colour, later ones on the way to the end.
    fm1().shBtn8.Colors().SetGradation(true);
    fm1().shBtn8.Colors().SetColor(QColor(255, 255, 255));
    fm1().shBtn8.Colors().SetGradColor(QColor(0, 0, 255));
    QPushButton* materials = window.button(QStringLiteral("shBtn8"));
    const QImage face = materials->grab().toImage();
    EXPECT_EQ(face.pixelColor(1, 5),
              TShineBtnColors::GradientLine(Qt::white, Qt::blue, 1, materials->width()));
    EXPECT_GT(face.pixelColor(1, 5).red(), face.pixelColor(materials->width() - 2, 5).red());

    // The bar as a person sees it.
    QWidget* bar = window.findChild<QWidget*>(QStringLiteral("PanelStep"));
    ASSERT_NE(bar, nullptr);
    bar->grab().save(QStringLiteral("/tmp/qxvam-step-bar.png"));
    window.grab().save(QStringLiteral("/tmp/qxvam-window.png"));
}

TEST_F(ControlsView, TheNumericEditTakesKeysAndFullWidthDigits) {
    TSaNumEdit edit(QStringLiteral("SaNumTest"));
    SaNumEditView view(edit);
    view.resize(121, 22);
    view.show();
    QApplication::processEvents();
    for (const char* key : {"1", "2", "3", "4", "."}) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(key));
        QApplication::sendEvent(&view, &press);
    }
    QInputMethodEvent ime;
    ime.setCommitString(QString::fromUtf8("５"));
    QApplication::sendEvent(&view, &ime);
    EXPECT_EQ(edit.Text(), QStringLiteral("1234.5"));
    EXPECT_EQ(edit.DisplayText(), QStringLiteral("1,234.5"));
    QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    QApplication::sendEvent(&view, &backspace);
    EXPECT_EQ(edit.Text(), QStringLiteral("1234"));
    // The number stands right-aligned: the text ends where the number area ends.
    const QRect text = edit.TextRect();
    EXPECT_EQ(text.x() + text.width(), edit.ClientWidth() - edit.RightMargin() - 1);
}

TEST_F(ControlsView, DoubleClickingAValueOpensTheInlineEditorOverIt) {
    MainWindow::PrepareApplication();
    MainWindow window(fm1());
    startProgram({}, [&window] { window.show(); });
    QApplication::processEvents();
    auto* header = dynamic_cast<HeaderStripView*>(window.findChild<QWidget*>(QStringLiteral("Panel53")));
    ASSERT_NE(header, nullptr);
    // The program picture keeps its room at the head of the strip; the captions follow it.
    QWidget* picture = header->findChild<QWidget*>(QStringLiteral("ImageQX_vam"));
    ASSERT_NE(picture, nullptr);
    EXPECT_LE(picture->geometry().right(),
              header->findChild<QLabel*>(QStringLiteral("Label3"))->geometry().left());
    fm1().Label2.UserDblClick();
    QLineEdit* editor = header->inlineEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), fm1().Label2.Caption());
    editor->setText(QStringLiteral("改名"));
    emit editor->textEdited(QStringLiteral("改名"));
    fm1().Label3.UserDblClick();
    EXPECT_EQ(header->inlineEditor(), nullptr);
    EXPECT_EQ(header->findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("改名"));

    // The status bar draws its text in the program's colour.
    fm1().ShowCellHint(10, 1, 2);
    QApplication::processEvents();
    QLabel* simple = window.statusBar()->findChildren<QLabel*>().value(0);
    ASSERT_NE(simple, nullptr);
    EXPECT_TRUE(simple->text().startsWith(QString::fromUtf8(" 物件ｺｰﾄﾞ")));
    EXPECT_EQ(simple->palette().color(QPalette::WindowText), QColor(0x43, 0x59, 0x7A));
}

} // namespace
