#include "platform/qt/QtMessageService.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>

namespace {

const char* const kIndexProperty = "vamButtonIndex";

struct ButtonFacts {
    MsgButton button;
    const char16_t* caption;
    ModalResult result;
};

// The captions the Japanese desktop gives its message-box buttons, and what each button answers.
// Help answers nothing: the program never waits for it.
constexpr ButtonFacts kButtons[] = {
    {MsgButton::Yes, u"はい(&Y)", ModalResult::Yes},
    {MsgButton::No, u"いいえ(&N)", ModalResult::No},
    {MsgButton::OK, u"OK", ModalResult::OK},
    {MsgButton::Cancel, u"キャンセル", ModalResult::Cancel},
    {MsgButton::Abort, u"中止(&A)", ModalResult::Abort},
    {MsgButton::Retry, u"再試行(&R)", ModalResult::Retry},
    {MsgButton::Ignore, u"無視(&I)", ModalResult::Ignore},
    {MsgButton::All, u"すべて(&A)", ModalResult::All},
    {MsgButton::NoToAll, u"すべていいえ(&O)", ModalResult::NoToAll},
    {MsgButton::YesToAll, u"すべてはい(&A)", ModalResult::YesToAll},
    {MsgButton::Help, u"ヘルプ(&H)", ModalResult::None},
};

const ButtonFacts& FactsOf(MsgButton button) {
    for (const ButtonFacts& facts : kButtons)
        if (facts.button == button) return facts;
    return kButtons[2]; // unreachable: every button has a row
}

QMessageBox::Icon QtIcon(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Warning:
        return QMessageBox::Warning;
    case MsgIcon::Error:
        return QMessageBox::Critical;
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::Confirmation:
        return QMessageBox::Question;
    case MsgIcon::Custom:
        break;
    }
    return QMessageBox::NoIcon;
}

// The program breaks its lines with CR LF; Qt's labels break on LF only.
QString QtLineBreaks(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// Escape presses Cancel, else No, else Abort; a box with a single button closes through it.
int EscapeIndex(const QList<MsgButton>& buttons) {
    for (MsgButton candidate : {MsgButton::Cancel, MsgButton::No, MsgButton::Abort}) {
        const qsizetype at = buttons.indexOf(candidate);
        if (at >= 0) return int(at);
    }
    return buttons.size() == 1 ? 0 : -1;
}

// A splash stays on top of every window: left up, it would cover the box and its buttons. It has
// done its work once the program has something to say.
void HideSplashScreens() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowType() == Qt::SplashScreen) w->hide();
}

} // namespace

QtMessageService::QtMessageService(QWidget* parent) : m_parent(parent) {}

QString QtMessageService::StandardCaption(MsgButton button) {
    return QString::fromUtf16(FactsOf(button).caption);
}

std::unique_ptr<QMessageBox> QtMessageService::BuildBox(const MessageRequest& request, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(request.title.isEmpty() ? QCoreApplication::applicationName() : request.title);
    // Messages quote file names and cell texts: never read them as markup.
    box->setTextFormat(Qt::PlainText);
    box->setText(QtLineBreaks(request.text));
    box->setIcon(QtIcon(request.icon));
    if (request.icon == MsgIcon::Custom && !QApplication::windowIcon().isNull())
        box->setIconPixmap(QApplication::windowIcon().pixmap(32, 32));

    // A box needs a way out: a request without buttons gets OK.
    const QList<MsgButton> buttons =
        request.buttons.isEmpty() ? QList<MsgButton>{MsgButton::OK} : request.buttons;
    QList<QPushButton*> made;
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        const QString own = i < request.captions.size() ? request.captions.at(i) : QString();
        // One role for all keeps the buttons in the order asked instead of the desktop's order.
        QPushButton* button =
            box->addButton(own.isEmpty() ? StandardCaption(buttons.at(i)) : own, QMessageBox::ActionRole);
        button->setProperty(kIndexProperty, int(i));
        made.append(button);
    }
    if (request.defaultButton >= 0 && request.defaultButton < made.size())
        box->setDefaultButton(made.at(request.defaultButton));
    const int escape = EscapeIndex(buttons);
    if (escape >= 0) box->setEscapeButton(made.at(escape));

    if (request.positioned) box->move(request.position);
    return box;
}

ModalResult QtMessageService::ResultOf(const QMessageBox& box, const MessageRequest& request) {
    const QAbstractButton* clicked = box.clickedButton();
    if (!clicked) return ModalResult::Cancel;
    bool ok = false;
    const int index = clicked->property(kIndexProperty).toInt(&ok);
    if (!ok) return ModalResult::Cancel;
    if (request.buttons.isEmpty()) return ModalResult::OK; // the OK that BuildBox supplied
    if (index < 0 || index >= request.buttons.size()) return ModalResult::Cancel;
    return FactsOf(request.buttons.at(index)).result;
}

ModalResult QtMessageService::Show(const MessageRequest& request) {
    HideSplashScreens();
    QWidget* parent = m_parent ? m_parent : QApplication::activeWindow();
    // A box owned by the splash would be hidden with it: the box stands alone instead.
    if (parent && parent->windowType() == Qt::SplashScreen) parent = nullptr;
    std::unique_ptr<QMessageBox> box = BuildBox(request, parent);
    box->exec();
    return ResultOf(*box, request);
}
