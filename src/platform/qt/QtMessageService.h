#pragma once

#include "platform/Services.h"

#include <QMessageBox>

#include <memory>

class QWidget;

// Message boxes of the program as Qt message boxes: the request's icon, title, buttons in the
// order given with their own captions, the default button and the position, and the modal result
// of the button pressed.
class QtMessageService : public MessageService {
public:
    // parent: the window the boxes are modal to (the main window); null: the active window.
    explicit QtMessageService(QWidget* parent = nullptr);

    // Shows the box modally and returns the button pressed. A splash still up is hidden first: it
    // stays on top of every window and would cover the box.
    ModalResult Show(const MessageRequest& request) override;

    // The box of a request, ready to run but not shown. Each button carries its index into
    // request.buttons; the buttons stand in the request's order.
    static std::unique_ptr<QMessageBox> BuildBox(const MessageRequest& request, QWidget* parent = nullptr);
    // The modal result of a built box after it ran. Closed without a button (which only happens
    // when the box was closed from outside) counts as Cancel, as closing any dialog does.
    static ModalResult ResultOf(const QMessageBox& box, const MessageRequest& request);
    // The caption a button shows when the request gives none.
    static QString StandardCaption(MsgButton button);

private:
    QWidget* m_parent;
};
