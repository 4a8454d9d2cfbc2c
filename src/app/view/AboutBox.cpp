/*
 * Builds a fixed-size dialog from an icon, three lines of text and an OK button, and places it on
 * the primary screen. The constructor does all the work. VersionText() is static, so the version
 * line can also be read without creating a dialog.
 */
#include "app/view/AboutBox.h"
#include "app/ProgramVersion.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

QLabel* NamedLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

} // namespace

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("バージョン情報"));
    setFixedSize(290, 198);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("ProgramIcon"));
    // The program's icon, when the application has one.
    icon->setPixmap(QApplication::windowIcon().pixmap(32, 32));
    // A null icon gives an empty pixmap. Hiding the label takes it out of the row, so the texts
    // start at the left edge instead of after a gap.
    icon->setVisible(!QApplication::windowIcon().isNull());

    QLabel* product = NamedLabel(QStringLiteral("ProductName"), QStringLiteral("QX_vam"), this);
    QFont big = product->font();
    // Scaled from the label's own font, so a 10 point font gives 15 points.
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    product->setFont(big);

    // Created without a parent: addLayout() hands it to the outer layout below, while the labels
    // already belong to the dialog.
    auto* texts = new QVBoxLayout;
    texts->addWidget(product);
    texts->addWidget(NamedLabel(QStringLiteral("Version"), VersionText(), this));
    texts->addWidget(NamedLabel(QStringLiteral("Comments"), QStringLiteral("建築設備 試算ソフト"), this));
    texts->addStretch(1);

    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(texts, 1);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    // As the default button it also answers the Enter key.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(ok, 0, Qt::AlignHCenter);

    // Centred on the screen, not on the window.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

QString AboutBox::VersionText() {
    return QStringLiteral("Version ") + ProgramVersion::Text();
}
