#include "support/ServiceDoubles.h"

#include <gtest/gtest.h>

TEST(FakeMessages, AnswersFromTheQueueThenWithTheDefaultButton) {
    FakeMessages messages;
    MessageRequest ask;
    ask.text = "試算システムを、終了します。";
    ask.icon = MsgIcon::Confirmation;
    ask.buttons = {MsgButton::Yes, MsgButton::Cancel};
    // An index into the buttons, so 1 means Cancel here.
    ask.defaultButton = 1;
    messages.QueueAnswer(ModalResult::Yes);

    EXPECT_EQ(messages.Show(ask), ModalResult::Yes);
    EXPECT_EQ(messages.Show(ask), ModalResult::Cancel); // queue empty: the default button
    ask.buttons = {MsgButton::Help};
    ask.defaultButton = 0;
    EXPECT_EQ(messages.Show(ask), ModalResult::None); // help closes nothing
    ask.defaultButton = 4;
    EXPECT_EQ(messages.Show(ask), ModalResult::None); // a default outside the buttons
    ASSERT_EQ(messages.Shown().size(), 4u);
    EXPECT_EQ(messages.Shown()[0].icon, MsgIcon::Confirmation);
    EXPECT_EQ(messages.Texts().first(), "試算システムを、終了します。");
}

TEST(FakeFileDialogs, OpenAndSaveShareOneQueueAndCancelWhenItIsEmpty) {
    FakeFileDialogs files;
    files.QueuePath("/tmp/a.vam");
    // An empty path in the queue stands for a dialog the user cancelled.
    files.QueuePath("");
    FileDialogRequest request;
    request.defaultExt = "vam";
    EXPECT_EQ(files.Save(request), "/tmp/a.vam");
    EXPECT_EQ(files.Open(request), ""); // queued cancel
    EXPECT_EQ(files.Open(request), ""); // nothing queued
    // Cancelled dialogs are recorded as well.
    ASSERT_EQ(files.Requests().size(), 3u);
    EXPECT_EQ(files.Requests()[0].kind, FakeFileDialogs::Kind::Save);
    EXPECT_EQ(files.Requests()[2].kind, FakeFileDialogs::Kind::Open);
}
