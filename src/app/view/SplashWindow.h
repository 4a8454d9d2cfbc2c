#pragma once

#include <QWidget>

// The splash shown while the program starts: borderless, on top, centred, 172 x 104, one picture.
class SplashWindow : public QWidget {
    Q_OBJECT

public:
    explicit SplashWindow(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
