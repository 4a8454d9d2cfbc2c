#include "platform/qt/QtMessageService.h"

#include <QCoreApplication>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

QStringList Captions(const QMessageBox& box) {
    QStringList texts;
    for (const QAbstractButton* button : box.buttons())
        texts.append(button->text());
    return texts;
}

} // namespace

// The three-answer question of the trade pages: own captions on Yes, No and OK, Cancel keeps its
// own, focus on OK, placed beside the main window.
TEST(QtMessageService, BuildsTheBoxOfARequest) {
    MessageRequest request;
    request.text = QStringLiteral("印刷しますか？\r\n\r\n<b>明細</b>");
    request.title = QStringLiteral("確認");
    request.icon = MsgIcon::Confirmation;
    request.buttons = {MsgButton::Yes, MsgButton::No, MsgButton::OK, MsgButton::Cancel};
    request.captions = {QStringLiteral("集計表"), QStringLiteral("明細"), QStringLiteral("両方")};
    request.defaultButton = 2;
    request.positioned = true;
    request.position = QPoint(403, 385);

    const auto box = QtMessageService::BuildBox(request);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("確認"));
    EXPECT_EQ(box->icon(), QMessageBox::Question);
    // Markup in a message is shown as typed; the program's CR LF breaks become Qt's.
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->text(), QStringLiteral("印刷しますか？\n\n<b>明細</b>"));
    EXPECT_EQ(Captions(*box), (QStringList{QStringLiteral("集計表"), QStringLiteral("明細"),
                                           QStringLiteral("両方"), QStringLiteral("キャンセル")}));
    EXPECT_EQ(box->defaultButton(), box->buttons().at(2));
    EXPECT_EQ(box->escapeButton(), box->buttons().at(3));
    EXPECT_EQ(box->pos(), QPoint(403, 385));
}

TEST(QtMessageService, PressedButtonGivesItsModalResult) {
    MessageRequest request;
    request.buttons = {MsgButton::Yes,     MsgButton::No,      MsgButton::OK,     MsgButton::Cancel,
                       MsgButton::Abort,   MsgButton::Retry,   MsgButton::Ignore, MsgButton::All,
                       MsgButton::NoToAll, MsgButton::YesToAll};
    const ModalResult expected[] = {ModalResult::Yes,     ModalResult::No,    ModalResult::OK,
                                    ModalResult::Cancel,  ModalResult::Abort, ModalResult::Retry,
                                    ModalResult::Ignore,  ModalResult::All,   ModalResult::NoToAll,
                                    ModalResult::YesToAll};
    for (int i = 0; i < request.buttons.size(); ++i) {
        const auto box = QtMessageService::BuildBox(request);
        box->buttons().at(i)->click();
        EXPECT_EQ(QtMessageService::ResultOf(*box, request), expected[i]) << "button " << i;
    }
}

// Escape answers Cancel, else No, else Abort; a single button is its own way out; a box that
// offers none of these keeps Escape from answering for the user.
TEST(QtMessageService, EscapeButtonAndDefaults) {
    struct Case {
        QList<MsgButton> buttons;
        int escape; // index, -1: none
    };
    const Case cases[] = {
        {{MsgButton::Yes, MsgButton::Cancel}, 1},
        {{MsgButton::Yes, MsgButton::No}, 1},
        {{MsgButton::Abort, MsgButton::Retry, MsgButton::Ignore}, 0},
        {{MsgButton::OK}, 0},
        {{MsgButton::Yes, MsgButton::OK}, -1},
    };
    for (const Case& c : cases) {
        MessageRequest request;
        request.buttons = c.buttons;
        const auto box = QtMessageService::BuildBox(request);
        QAbstractButton* expected = c.escape < 0 ? nullptr : box->buttons().at(c.escape);
        EXPECT_EQ(box->escapeButton(), expected) << "first button " << int(c.buttons.first());
    }

    // No title: the application's; no buttons: an OK that answers OK; a default out of range
    // leaves the choice to the box.
    QCoreApplication::setApplicationName(QStringLiteral("QX_vam 建築設備 試算ソフト"));
    MessageRequest bare;
    bare.buttons.clear();
    bare.defaultButton = 5;
    const auto box = QtMessageService::BuildBox(bare);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("QX_vam 建築設備 試算ソフト"));
    ASSERT_EQ(box->buttons().size(), 1);
    EXPECT_EQ(box->buttons().first()->text(), QStringLiteral("OK"));
    EXPECT_EQ(box->defaultButton(), nullptr);
    box->buttons().first()->click();
    EXPECT_EQ(QtMessageService::ResultOf(*box, bare), ModalResult::OK);
}
