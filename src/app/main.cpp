#include "app/ApplicationLook.h"
#include "app/MaFenetre.h"
#include "app/PictureDirectory.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    applyApplicationLook(application);
    application.setWindowIcon(QIcon(QStringLiteral(":/IDI_ICON1.png")));
    choosePictureDirectory(QCoreApplication::applicationDirPath());
    // The window lives until the process ends and is never deleted; closing
    // it ends the event loop. Held in a static so that it stays reachable.
    static MaFenetre *const window = new MaFenetre;
    window->show();
    return application.exec();
}
