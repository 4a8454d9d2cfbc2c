#include "platform/qt/QtPrinterService.h"
#include "platform/qt/PdfTextLayer.h"
#include "platform/qt/PrintRenderer.h"

#include "platform/Errors.h"
#include "platform/FileBytes.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

QPageLayout A4Portrait() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

// Writes the document as a PDF file: the message of the failure, or an empty text when the whole
// file was written.
QString WritePdfFile(const PrintDocument& document, const QString& path, const QPageLayout& layout,
                     int resolution) {
    // The whole PDF is made in memory first: the writer closes the device it draws on, which a
    // file that is renamed into place only at the end must not be.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        if (!buffer.open(QIODevice::WriteOnly)) return QStringLiteral("印刷データを作れませんでした｡");
        QPdfWriter writer(&buffer);
        writer.setPageLayout(layout);
        if (resolution > 0) writer.setResolution(resolution);
        writer.setTitle(document.Title());
        writer.setCreator(QCoreApplication::applicationName());
        if (!printrender::RenderDocument(document, writer))
            return QStringLiteral("印刷データを作れませんでした｡");
    }
    if (bytes.isEmpty()) return QStringLiteral("印刷データを作れませんでした｡");
    // What a reader copies or searches names each character as the page draws it.
    bytes = pdftextlayer::NameDrawnCharacters(bytes, document);
    // The program's own file writing: a temporary file beside the old one, renamed into place when
    // complete, and the same refusal of a write-protected file as every save.
    try {
        filebytes::Write(path, bytes);
    } catch (const FileError& e) {
        return e.Message();
    }
    return QString();
}

// The preview draws its pages through a picture engine of its own; the print dialog's "print to
// file" leaves the printer drawing straight into the chosen file, which a full disk would cut
// short over the old file.
bool PrintsToFile(const QPrinter& printer) {
    const QPaintEngine* engine = printer.paintEngine();
    return !printer.outputFileName().isEmpty() && engine && engine->type() == QPaintEngine::Pdf;
}

} // namespace

QtPrinterService::QtPrinterService(MessageService& messages, QWidget* parent)
    : m_messages(messages), m_parent(parent) {}

void QtPrinterService::Preview(const PrintDocument& document) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(A4Portrait());
    // The document places everything on the whole sheet; the printer's margins are its own.
    printer.setFullPage(true);
    printer.setDocName(document.Title());

    QPrintPreviewDialog dialog(&printer, m_parent ? m_parent : QApplication::activeWindow());
    if (!document.Title().isEmpty()) dialog.setWindowTitle(document.Title());
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [this, &document](QPrinter* target) { PrintOn(document, *target); });
    dialog.exec();
}

void QtPrinterService::PrintOn(const PrintDocument& document, QPrinter& printer) {
    if (!PrintsToFile(printer)) {
        printrender::RenderDocument(document, printer);
        return;
    }
    const QString failure =
        WritePdfFile(document, printer.outputFileName(), printer.pageLayout(), printer.resolution());
    if (failure.isEmpty()) return;
    MessageRequest request;
    request.text = QStringLiteral("印刷できませんでした｡\r\n") + failure;
    request.icon = MsgIcon::Warning;
    m_messages.Show(request);
}

bool QtPrinterService::WritePdf(const PrintDocument& document, const QString& path) {
    return WritePdfFile(document, path, A4Portrait(), 0).isEmpty();
}

PrintDocument::TextMeasure QtPrinterService::Measure() const {
    return &printrender::TextWidth;
}
