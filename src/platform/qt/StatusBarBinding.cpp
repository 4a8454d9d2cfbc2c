/*
 * Mirrors a StatusBar into labels and a progress bar. Paint reads the whole state each time,
 * creates panel labels as they are needed and switches between the simple label and the panel
 * labels. The gauge lies outside the bar's layout, so PlaceGauge sets its geometry both from Paint
 * and, through the event filter, whenever the bar is resized.
 */
#include "platform/qt/StatusBarBinding.h"

#include "platform/StatusBar.h"

#include <QEvent>
#include <QLabel>
#include <QPalette>
#include <QProgressBar>
#include <QStatusBar>

#include <algorithm>

namespace {
// An invalid colour stands for "none set" and falls back to the default palette's text colour,
// which also undoes a colour painted earlier.
void PaintTextColour(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText,
                     colour.isValid() ? colour : QPalette().color(QPalette::WindowText));
    widget.setPalette(palette);
}
} // namespace

StatusBarBinding::StatusBarBinding(StatusBar& statusBar, QStatusBar& view)
    : ComponentBinding(statusBar, view), m_statusBar(statusBar), m_view(view) {
    m_simple = new QLabel(&view);
    m_simple->setTextFormat(Qt::PlainText);
    view.addWidget(m_simple, 1);
    // The gauge stands over the bar's contents, outside its layout.
    m_gauge = new QProgressBar(&view);
    m_gauge->setRange(0, 100);
    m_gauge->hide();
    view.installEventFilter(this);
    Start();
}

bool StatusBarBinding::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_view && event->type() == QEvent::Resize) PlaceGauge();
    // False lets the event travel on, so the status bar still lays out its own labels.
    return false;
}

void StatusBarBinding::PlaceGauge() {
    const StatusBar::Gauge& gauge = m_statusBar.GetGauge();
    // The height is held at 0 or more: a bar 20 high with a margin of 4 gives 16, while a bar 3
    // high gives 0 instead of -1.
    m_gauge->setGeometry(gauge.left, gauge.top, gauge.width,
                         std::max(0, m_view.height() - gauge.heightMargin));
}

void StatusBarBinding::Paint() {
    PaintControl(m_view, m_statusBar);
    // The handler runs before the texts, widths and gauge are read, so what it changes in the
    // status bar shows in this same paint.
    if (m_statusBar.OnDrawPanel) {
        m_statusBar.OnDrawPanel();
        m_simple->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // Existing labels are reused: going from two panels to five adds three labels.
    while (m_panels.size() < m_statusBar.PanelCount()) {
        auto* label = new QLabel(&m_view);
        label->setTextFormat(Qt::PlainText);
        m_view.addWidget(label);
        m_panels.append(label);
    }
    const bool simple = m_statusBar.SimplePanel();
    m_simple->setText(m_statusBar.SimpleText());
    m_simple->setVisible(simple);
    PaintTextColour(*m_simple, m_statusBar.FontColor());
    for (int i = 0; i < m_panels.size(); ++i) {
        QLabel* const label = m_panels.at(i);
        label->setText(m_statusBar.PanelText(i));
        label->setFixedWidth(m_statusBar.PanelWidth(i));
        label->setVisible(!simple);
        PaintTextColour(*label, m_statusBar.FontColor());
    }

    const StatusBar::Gauge& gauge = m_statusBar.GetGauge();
    m_gauge->setValue(gauge.position);
    QPalette palette = m_gauge->palette();
    palette.setColor(QPalette::Highlight,
                     gauge.color.isValid() ? gauge.color : QPalette().color(QPalette::Highlight));
    m_gauge->setPalette(palette);
    PlaceGauge();
    m_gauge->setVisible(gauge.visible);
    // The labels are siblings of the gauge, and one added later would otherwise lie on top of it.
    if (gauge.visible) m_gauge->raise();
}
