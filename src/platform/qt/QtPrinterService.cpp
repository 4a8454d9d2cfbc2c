#include "platform/qt/QtPrinterService.h"
#include "platform/qt/PrintRenderer.h"

#include "platform/FileBytes.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

QPageLayout A4Portrait() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

} // namespace

QtPrinterService::QtPrinterService(QWidget* parent) : m_parent(parent) {}

void QtPrinterService::Preview(const PrintDocument& document) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(A4Portrait());
    // The document places everything on the whole sheet; the printer's margins are its own.
    printer.setFullPage(true);
    printer.setDocName(document.Title());

    QPrintPreviewDialog dialog(&printer, m_parent ? m_parent : QApplication::activeWindow());
    if (!document.Title().isEmpty()) dialog.setWindowTitle(document.Title());
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&document](QPrinter* target) { printrender::RenderDocument(document, *target); });
    dialog.exec();
}

bool QtPrinterService::WritePdf(const PrintDocument& document, const QString& path) {
    // The whole PDF is made in memory first: the writer closes the device it draws on, which a
    // file that is renamed into place only at the end must not be.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        if (!buffer.open(QIODevice::WriteOnly)) return false;
        QPdfWriter writer(&buffer);
        writer.setPageLayout(A4Portrait());
        writer.setTitle(document.Title());
        writer.setCreator(QCoreApplication::applicationName());
        if (!printrender::RenderDocument(document, writer)) return false;
    }
    if (bytes.isEmpty()) return false;
    // The program's own file writing: a small PDF on a full disk must fail, not come out empty.
    return filebytes::TryWrite(path, bytes).isEmpty();
}
