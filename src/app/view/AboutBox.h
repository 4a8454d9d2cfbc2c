#pragma once

#include <QDialog>

class QLabel;

// The about box: the program's name, its version and what it is, closed with OK.
class AboutBox : public QDialog {
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent = nullptr);

    // "Version 3.1.0", from the version the program was built with.
    static QString VersionText();
};
