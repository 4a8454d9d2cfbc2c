// QX_vam: the building-services trial-estimate program.
#include "app/view/MainWindow.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    MainWindow::PrepareApplication();
    MainWindow window;
    window.show();
    return app.exec();
}
