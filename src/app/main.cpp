#include "app/MaFenetre.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    application.setWindowIcon(QIcon(QStringLiteral(":/IDI_ICON1.png")));
    // The window lives until the process ends; closing it ends the event loop.
    auto *window = new MaFenetre;
    window->show();
    return application.exec();
}
