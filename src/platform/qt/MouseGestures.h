#pragma once

#include <QObject>
#include <QTimer>
#include <Qt>

#include <functional>

class QWidget;

// Turns the mouse events of a widget that has no click signals of its own (a label, a panel, a
// picture) into clicks, double clicks, presses and the pointer entering and leaving.
//
// A left press released over the widget is a click. A double click repeats no click: when the
// component waits for double clicks, a click is held back for the double-click interval and a
// double click that follows replaces it (the double click brings its first click along); otherwise
// the click runs at once and the second press of a double click is only a press. Other buttons
// give presses at once.
class MouseGestures : public QObject {
public:
    struct Handlers {
        std::function<void()> click;
        std::function<void()> doubleClick;
        // Asked at each click: whether to hold it back for a double click.
        std::function<bool()> waitsForDoubleClick;
        std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, bool doubleClick)> press;
        std::function<void()> enter;
        std::function<void()> leave;
    };

    // Watches the widget for its owner (a binding of the widget, which outlives nothing of it).
    MouseGestures(QWidget& widget, Handlers handlers, QObject& owner);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool MouseEvent(QEvent* event);
    void LeftRelease();

    QWidget& m_widget;
    Handlers m_handlers;
    QTimer m_heldClick;
    bool m_leftPressed = false;
    bool m_secondPress = false;
};
