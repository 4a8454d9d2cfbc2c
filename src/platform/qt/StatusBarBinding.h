#pragma once

#include "platform/qt/ComponentBinding.h"

#include <QList>

class QLabel;
class QProgressBar;
class QStatusBar;
class StatusBar;

// Shows the status bar in a QStatusBar: a label across the bar for the simple text, or a label of
// its width for each panel, in the bar's text colour; and the progress gauge as a QProgressBar
// placed inside the bar where the program puts it, as high as the bar less its margin, in its
// colour. The status bar takes no gestures.
class StatusBarBinding : public ComponentBinding {
public:
    StatusBarBinding(StatusBar& statusBar, QStatusBar& view);

    QLabel* SimpleLabel() const { return m_simple; }
    const QList<QLabel*>& PanelLabels() const { return m_panels; }
    QProgressBar* GaugeBar() const { return m_gauge; }

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void Paint() override;

private:
    void PlaceGauge();

    StatusBar& m_statusBar;
    QStatusBar& m_view;
    QLabel* m_simple = nullptr;
    QList<QLabel*> m_panels;
    QProgressBar* m_gauge = nullptr;
};
