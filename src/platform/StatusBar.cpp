/*
 * Holds the texts, panels and gauge of the status bar as plain state and calls Changed() when they
 * alter, so that a repeated text or percentage costs nothing.
 */
#include "platform/StatusBar.h"

#include "platform/ControlSupport.h"

#include <algorithm>

QString StatusBar::ClassName() const {
    return QStringLiteral("TStatusBar");
}

void StatusBar::SetSimplePanel(bool simple) {
    if (StoreIfChanged(m_simplePanel, simple)) Changed();
}

void StatusBar::SetSimpleText(const QString& text) {
    if (StoreIfChanged(m_simpleText, text)) Changed();
}

void StatusBar::SetFontColor(const QColor& color) {
    if (StoreIfChanged(m_fontColor, color)) Changed();
}

void StatusBar::AddPanel(int width, const QString& text) {
    // A negative width becomes 0, and panels keep the order in which they were added.
    m_panels.push_back(PanelItem{std::max(0, width), text});
    Changed();
}

QString StatusBar::PanelText(int index) const {
    return ValidPanel(index) ? m_panels[static_cast<size_t>(index)].text : QString();
}

void StatusBar::SetPanelText(int index, const QString& text) {
    if (ValidPanel(index) && StoreIfChanged(m_panels[static_cast<size_t>(index)].text, text)) Changed();
}

int StatusBar::PanelWidth(int index) const {
    return ValidPanel(index) ? m_panels[static_cast<size_t>(index)].width : 0;
}

void StatusBar::ShowGauge(int left, int top, int width, int heightMargin, const QColor& color) {
    // Replaces the whole gauge, so a second call also restarts the progress at 0.
    m_gauge = Gauge{true, left, top, std::max(0, width), std::max(0, heightMargin), color, 0};
    Changed();
}

void StatusBar::SetGaugePosition(int percent) {
    // Clamped before the comparison: 120 on a full gauge changes nothing.
    if (StoreIfChanged(m_gauge.position, std::clamp(percent, 0, 100))) Changed();
}

void StatusBar::HideGauge() {
    // Only the visible flag falls; place, colour and progress stay stored.
    if (StoreIfChanged(m_gauge.visible, false)) Changed();
}
