#pragma once

#include "platform/Services.h"

class QPageLayout;
class QPrinter;
class QWidget;

// The print preview, from which the user prints, and PDF files; both drawn by one renderer on
// an A4 portrait sheet.
class QtPrinterService : public PrinterService {
public:
    // A print to a file that fails is told through messages.
    explicit QtPrinterService(MessageService& messages, QWidget* parent = nullptr);

    // Printed to a file (a PDF), the file is written the way WritePdf writes it, and a failure
    // is shown.
    void Preview(const PrintDocument& document) override;
    // The file is replaced only once the whole document is written; on failure an existing file
    // keeps its content.
    bool WritePdf(const PrintDocument& document, const QString& path) override;
    // The faces of the renderer.
    PrintDocument::TextMeasure Measure() const override;

private:
    // Draws the document on the printer the preview hands over: its own pages, a printer, or
    // the file the user chose in the print dialog.
    void PrintOn(const PrintDocument& document, QPrinter& printer);

    MessageService& m_messages;
    QWidget* m_parent;
};
