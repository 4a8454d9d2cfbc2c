/*
 * Filters a widget's mouse events and turns them into calls of the handlers, each of which may be
 * unset. Three pieces of state link one event to the next: the timer of a held click, whether the
 * left button went down here, and whether that press was the second of a double click. Qt sends
 * press, release, double click, release, and the code relies on that order.
 */
#include "platform/qt/MouseGestures.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>

#include <utility>

MouseGestures::MouseGestures(QWidget& widget, Handlers handlers, QObject& owner)
    : QObject(&owner), m_widget(widget), m_handlers(std::move(handlers)) {
    m_heldClick.setSingleShot(true);
    connect(&m_heldClick, &QTimer::timeout, this, [this] {
        if (m_handlers.click) m_handlers.click();
    });
    widget.installEventFilter(this);
}

bool MouseGestures::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &m_widget) return false;
    switch (event->type()) {
    case QEvent::Enter:
        if (m_handlers.enter) m_handlers.enter();
        break;
    case QEvent::Leave:
        if (m_handlers.leave) m_handlers.leave();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // Button events are consumed here, so the widget's own handling does not see them;
        // entering and leaving pass through.
        return MouseEvent(event);
    default:
        break;
    }
    return false;
}

bool MouseGestures::MouseEvent(QEvent* event) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const Qt::MouseButton button = mouse->button();
    const Qt::KeyboardModifiers modifiers = mouse->modifiers();
    const bool left = button == Qt::LeftButton;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (left) {
            // A press that is no double click lets a held click go first.
            const bool held = m_heldClick.isActive();
            // The timer and both flags are set before the held click runs, so nothing here is
            // touched after the handler.
            m_heldClick.stop();
            m_leftPressed = true;
            m_secondPress = false;
            if (held && m_handlers.click) m_handlers.click();
        } else if (m_handlers.press) {
            m_handlers.press(button, modifiers, false);
        }
        return true;
    case QEvent::MouseButtonDblClick:
        if (!left) {
            if (m_handlers.press) m_handlers.press(button, modifiers, true);
        } else if (m_heldClick.isActive()) {
            m_heldClick.stop();
            m_secondPress = true;
            if (m_handlers.doubleClick) m_handlers.doubleClick();
        } else {
            // No click is held, so the first one has already run. Marking the second press keeps
            // its release from clicking again.
            m_secondPress = true;
            if (m_handlers.press) m_handlers.press(button, modifiers, true);
        }
        return true;
    case QEvent::MouseButtonRelease: {
        // Released away from the widget: no click, as a button does. The state is settled before the
        // click runs, since its event may delete the widget.
        const bool click =
            left && m_leftPressed && !m_secondPress && m_widget.rect().contains(mouse->position().toPoint());
        if (left) m_leftPressed = false;
        m_secondPress = false;
        if (click) LeftRelease();
        return true;
    }
    default:
        return false;
    }
}

void MouseGestures::LeftRelease() {
    // Without a handler to ask, or when it says no, the click runs at once. Otherwise the timer
    // runs it, unless a new press or a double click stops the timer first.
    if (m_handlers.waitsForDoubleClick && m_handlers.waitsForDoubleClick()) {
        m_heldClick.start(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        return;
    }
    if (m_handlers.click) m_handlers.click();
}
