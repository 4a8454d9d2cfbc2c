/*
 * Both public constructors delegate to the private one, passing a null pointer for the kind the
 * control is not, and that pointer decides which mouse handlers are installed. Every handler runs
 * through Gesture, so the view is repainted from the control afterwards. Paint takes its colours
 * and frame from StyleSheet.
 */
#include "platform/qt/CaptionControlBinding.h"

#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/qt/MouseGestures.h"

#include <QLabel>
#include <QStringList>

CaptionControlBinding::CaptionControlBinding(Label& label, QLabel& view)
    : CaptionControlBinding(label, view, &label, nullptr) {}

CaptionControlBinding::CaptionControlBinding(Panel& panel, QLabel& view)
    : CaptionControlBinding(panel, view, nullptr, &panel) {}

CaptionControlBinding::CaptionControlBinding(CaptionControl& control, QLabel& view, Label* label,
                                             Panel* panel)
    : ComponentBinding(control, view), m_control(control), m_view(view) {
    view.setTextFormat(Qt::PlainText);
    MouseGestures::Handlers handlers;
    handlers.click = [this] { Gesture([this] { m_control.UserClick(); }); };
    if (label) {
        handlers.doubleClick = [this, label] { Gesture([label] { label->UserDblClick(); }); };
        // Read at each call, not captured once, so a double-click handler assigned or removed
        // after binding still counts.
        handlers.waitsForDoubleClick = [label] { return static_cast<bool>(label->OnDblClick); };
    }
    if (panel) {
        view.setAlignment(Qt::AlignCenter);
        handlers.enter = [this, panel] { Gesture([panel] { panel->UserMouseEnter(); }); };
        handlers.leave = [this, panel] { Gesture([panel] { panel->UserMouseLeave(); }); };
    }
    new MouseGestures(view, std::move(handlers), *this);
    Start();
}

// A framed panel with no colours set gives "background-color: palette(button); border: 1px solid
// palette(window-text);". A label with no colours gives an empty string, which leaves the QLabel
// its inherited look.
QString CaptionControlBinding::StyleSheet(const CaptionControl& control) {
    const auto* panel = dynamic_cast<const Panel*>(&control);
    QStringList rules;
    if (control.Color().isValid())
        rules << QStringLiteral("background-color: %1").arg(control.Color().name());
    else if (panel)
        rules << QStringLiteral("background-color: palette(button)");
    if (control.FontColor().isValid()) rules << QStringLiteral("color: %1").arg(control.FontColor().name());
    if (panel && panel->Framed()) {
        const QColor border = panel->BorderColor();
        rules << QStringLiteral("border: 1px solid %1")
                     .arg(border.isValid() ? border.name() : QStringLiteral("palette(window-text)"));
    }
    return rules.isEmpty() ? QString() : rules.join(QStringLiteral("; ")) + QLatin1Char(';');
}

void CaptionControlBinding::Paint() {
    PaintControl(m_view, m_control);
    m_view.setText(m_control.Caption());
    const QString styleSheet = StyleSheet(m_control);
    // Setting a style sheet makes Qt restyle the widget, so an unchanged one is not set again.
    if (m_view.styleSheet() != styleSheet) m_view.setStyleSheet(styleSheet);
}
