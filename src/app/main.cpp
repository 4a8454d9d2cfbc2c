// QX_vam: the building-services trial-estimate program.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QX_vam 建築設備 試算ソフト"));
    QMainWindow window;
    window.setWindowTitle(QApplication::applicationName());
    window.resize(1024, 720);
    window.show();
    return app.exec();
}
