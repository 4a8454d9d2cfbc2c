#pragma once

#include "platform/Services.h"

class QWidget;

// The print preview, from which the user prints, and PDF files; both drawn by one renderer on
// an A4 portrait sheet.
class QtPrinterService : public PrinterService {
public:
    explicit QtPrinterService(QWidget* parent = nullptr);

    void Preview(const PrintDocument& document) override;
    // The file is replaced only once the whole document is written; on failure an existing file
    // keeps its content.
    bool WritePdf(const PrintDocument& document, const QString& path) override;

private:
    QWidget* m_parent;
};
