/*
 * Hands both calls to the application's clipboard, so a QGuiApplication must exist first.
 */
#include "platform/qt/QtClipboardService.h"

#include <QClipboard>
#include <QGuiApplication>

QString QtClipboardService::Text() const {
    return QGuiApplication::clipboard()->text();
}

void QtClipboardService::SetText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}
