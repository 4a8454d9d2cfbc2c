/*
 * Paints a small fixed-size picture with the program's name, a line on its purpose and the
 * version, drawn afresh in each paint event.
 */
#include "app/view/SplashWindow.h"

#include "app/ProgramVersion.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("Form_Spl"));
    setFixedSize(172, 104);
    // Subtracting the window's own centre turns the screen's centre into a top-left corner: on a
    // 1920 x 1080 screen at the origin, x comes to 959 - 85 = 874. Without a primary screen the
    // window is not moved.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void SplashWindow::paintEvent(QPaintEvent*) {
    // The picture: the program's name on a blue gradient.
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0x1E, 0x4E, 0x9B));
    g.setColorAt(1, QColor(0x9B, 0xC4, 0xF0));
    p.fillRect(rect(), g);
    p.setPen(Qt::white);
    QFont title = font();
    title.setPointSize(16);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRect(0, 14, width(), 34), Qt::AlignCenter, QStringLiteral("QX_vam"));
    QFont small = font();
    small.setPointSize(9);
    p.setFont(small);
    p.drawText(QRect(0, 50, width(), 22), Qt::AlignCenter, QStringLiteral("建築設備 試算ソフト"));
    p.drawText(QRect(0, 74, width(), 20), Qt::AlignCenter, QStringLiteral("v") + ProgramVersion::Text());
}
