// Services of the main window for every page: progress texts, number texts, the write record and
// the program's own message dialogs.
#include "app/TFm1.h"

#include "datamodule/TDM1.h"
#include "platform/Numbers.h"

namespace {

// Gives the pages their progress texts, number conversions and message dialogs. ShowProgress picks
// one of the nine texts below for the status bar. The dialog methods build a request with
// RequestOf, hand it to the message service and turn the answer into a number with
// ModalResultCode. When there is no message service they return 0, a number that none of the
// buttons gives. ConfirmBlankTransfer is built on ShowMessage and reduces that number to yes or
// no.
const char* const kProgress[] = {
    "■□□□□□□□□□( 10 )％", "■■□□□□□□□□( 20 )％", "■■■□□□□□□□( 30 )％",
    "■■■■□□□□□□( 40 )％", "■■■■■□□□□□( 50 )％", "■■■■■■□□□□( 60 )％",
    "■■■■■■■□□□( 70 )％", "■■■■■■■■□□( 80 )％", "■■■■■■■■■□( 90 )％",
};

} // namespace

void TFm1::ShowProgress(int percent) {
    StatusBar1.SetFontColor(QColor()); // the button-text colour
    if (percent == 0) {
        StatusBar1.SetSimpleText(QString());
    } else if (percent >= 1 && percent <= 90) {
        // Each text covers ten steps: 1 to 10 give index 0, 11 gives 1, and 90 gives 8, the last
        // entry. Widening the range above would need more texts.
        StatusBar1.SetSimpleText(QString::fromUtf8(kProgress[(percent - 1) / 10]));
    } else {
        // Reached above 90 and also for a negative value: the last text stays for a short wait
        // before it is cleared, whereas 0 clears it at once.
        if (m_services.waits) m_services.waits->Sleep(50);
        StatusBar1.SetSimpleText(QString());
    }
}

int TFm1::NumTextToInt(const QString& text) {
    QString t = text;
    t.remove(QLatin1Char(','));
    // The commas have to go before the text is read as a number. "1,234.6" becomes 1234.6 and is
    // rounded to 1235; CheckedInt32 sees the rounded value before the cast to int.
    return int(CheckedInt32(Round(TDM1::TextToValue(t))));
}

void TFm1::StripCommas(const QString& text, QString& result) {
    // Copied first and then stripped in place, so text and result may be the same string.
    result = text;
    result.remove(QLatin1Char(','));
}

void TFm1::ClearWriteRec(TDataWriteRec& rec) {
    // Comment is the one field that survives. The rest go back to their defaults by assigning a
    // new record, so a field added later is reset without a change here.
    const QString comment = rec.Comment;
    rec = TDataWriteRec{};
    rec.Comment = comment;
}

QPoint TFm1::DialogPosition() const {
    // Worked out on each call, so a dialog follows the window after it has been moved.
    return QPoint(Left + DlgOffsetX, Top + DlgOffsetY);
}

int TFm1::ModalResultCode(ModalResult result) {
    // Callers compare these numbers, so they must stay as they are. They do not depend on the
    // order in which ModalResult lists its values.
    switch (result) {
    case ModalResult::OK:
        return 1;
    case ModalResult::Cancel:
        return 2;
    case ModalResult::Abort:
        return 3;
    case ModalResult::Retry:
        return 4;
    case ModalResult::Ignore:
        return 5;
    case ModalResult::Yes:
        return 6;
    case ModalResult::No:
        return 7;
    case ModalResult::All:
        return 8;
    case ModalResult::NoToAll:
        return 9;
    case ModalResult::YesToAll:
        return 10;
    case ModalResult::None:
        // Leaves the switch and gives 0, the same answer as when no message service is there.
        break;
    }
    return 0;
}

namespace {

MessageRequest RequestOf(const QString& text, const QString& title, MsgIcon icon, QList<MsgButton> buttons,
                         int defaultButton, const QPoint* position) {
    MessageRequest request;
    request.text = text;
    request.title = title;
    request.icon = icon;
    request.buttons = std::move(buttons);
    request.defaultButton = defaultButton;
    // A null position leaves the request unpositioned. The point is copied, so callers may pass
    // the address of a local variable.
    request.positioned = position != nullptr;
    if (position) request.position = *position;
    return request;
}

} // namespace

int TFm1::ShowMessage(const QString& text, MsgIcon icon, QList<MsgButton> buttons, int defaultButton) {
    if (!m_services.messages) return 0;
    const QPoint at = DialogPosition();
    return ModalResultCode(
        m_services.messages->Show(RequestOf(text, {}, icon, std::move(buttons), defaultButton, &at)));
}

int TFm1::AskYesNo(const QString& msg, const QString& yesCaption, const QString& noCaption,
                   int defaultButton) {
    if (!m_services.messages) return 0;
    const QPoint at = DialogPosition();
    // Default buttons are counted from 0: 1 focuses No, and any other value focuses Yes.
    MessageRequest request = RequestOf(msg, QStringLiteral("確認"), MsgIcon::Information,
                                       {MsgButton::Yes, MsgButton::No}, defaultButton == 1 ? 1 : 0, &at);
    request.captions = {yesCaption, noCaption};
    return ModalResultCode(m_services.messages->Show(request));
}

bool TFm1::ConfirmBlankTransfer() {
    // Only Yes lets the transfer go on. No, a dialog closed without an answer and a missing
    // message service all count as a refusal.
    return ShowMessage(QStringLiteral("『 空白』　の転写です。\r\n　よろしいですか？。\r\n\r\n"
                                      "《1世代アンドゥは、Alt＋クリック》"),
                       MsgIcon::Warning,
                       {MsgButton::Yes, MsgButton::No}) == ModalResultCode(ModalResult::Yes);
}

int TFm1::AskChoice(const QString& msg, const QString& caption1, const QString& caption2,
                    const QString& caption3, int, int defaultButton) {
    if (!m_services.messages) return 0;
    const QPoint at = DialogPosition();
    // 1 No, 2 OK, 3 Cancel; any other the dialog's own default (its first button).
    MessageRequest request = RequestOf(msg, QStringLiteral("確認"), MsgIcon::Information,
                                       {MsgButton::Yes, MsgButton::No, MsgButton::OK, MsgButton::Cancel},
                                       defaultButton >= 1 && defaultButton <= 3 ? defaultButton : 0, &at);
    // The captions pair with the buttons by position, and the answer follows the button, not its
    // caption: caption1 gives 6, caption2 gives 7, caption3 gives 1 and Cancel gives 2.
    request.captions = {caption1, caption2, caption3, QString()};
    return ModalResultCode(m_services.messages->Show(request));
}

int TFm1::AskConfirm(const QString& msg, int kind, const QString& caption1, const QString& caption2,
                     const QString& caption3, const QString& cancelFlag) {
    // A kind above 4 shows no dialog and returns 0.
    if (kind > 4 || !m_services.messages) return 0;
    // Kind 1: Yes; 2: Yes, No (No focused); 3: Yes, No, OK (OK); else all four (Cancel).
    const QList<MsgButton> all{MsgButton::Yes, MsgButton::No, MsgButton::OK, MsgButton::Cancel};
    // Zero and negative kinds get four buttons, like kind 4. The last button shown is the default:
    // kind 2 takes Yes and No and focuses index 1.
    const int count = kind >= 1 ? kind : 4;
    MessageRequest request =
        RequestOf(msg, QStringLiteral("確認"), MsgIcon::Confirmation, all.mid(0, count), count - 1, nullptr);
    // cancelFlag is only tested for being empty; its own text is never shown. It matters only when
    // all four buttons are there.
    const QString captions[] = {caption1, caption2, caption3,
                                cancelFlag.isEmpty() ? QString() : QStringLiteral("ｷｬﾝｾﾙ")};
    for (int i = 0; i < count; ++i)
        request.captions << captions[i];
    return ModalResultCode(m_services.messages->Show(request));
}
