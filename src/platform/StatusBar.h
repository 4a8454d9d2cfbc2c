#pragma once

#include "platform/Component.h"

#include <QColor>
#include <QString>

#include <functional>
#include <vector>

// The status bar at the foot of the main window: one simple text across the bar (the program's
// hints and progress texts), or panels with texts of their own; and a progress gauge that the
// program puts into the bar while a whole trade is generated.
class StatusBar : public Component {
public:
    // The gauge inside the bar, in pixels from the bar's top-left corner; its height is the bar's
    // height less heightMargin.
    struct Gauge {
        bool visible = false;
        int left = 0;
        int top = 0;
        int width = 0;
        int heightMargin = 0;
        QColor color;
        int position = 0; // 0..100
    };

    using Component::Component;
    QString ClassName() const override;

    // True: the bar shows SimpleText only; false: its panels.
    bool SimplePanel() const { return m_simplePanel; }
    void SetSimplePanel(bool simple);
    const QString& SimpleText() const { return m_simpleText; }
    void SetSimpleText(const QString& text);
    // Text colour; an invalid colour is the window text colour.
    QColor FontColor() const { return m_fontColor; }
    void SetFontColor(const QColor& color);

    int PanelCount() const { return static_cast<int>(m_panels.size()); }
    void AddPanel(int width, const QString& text = {});
    // Outside the panels: "" and 0; setting is ignored.
    QString PanelText(int index) const;
    void SetPanelText(int index, const QString& text);
    int PanelWidth(int index) const;

    // The program draws the bar itself: the view runs this before it draws the simple text at the
    // bar's top-left corner.
    std::function<void()> OnDrawPanel;

    const Gauge& GetGauge() const { return m_gauge; }
    // Shows the gauge at position 0.
    void ShowGauge(int left, int top, int width, int heightMargin, const QColor& color);
    // Held within 0..100.
    void SetGaugePosition(int percent);
    void HideGauge();

private:
    struct PanelItem {
        int width = 0;
        QString text;
    };
    bool ValidPanel(int index) const { return index >= 0 && index < PanelCount(); }

    bool m_simplePanel = true;
    QString m_simpleText;
    QColor m_fontColor;
    std::vector<PanelItem> m_panels;
    Gauge m_gauge;
};
