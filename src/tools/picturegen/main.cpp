// Draws the whole picture set that kelvora loads from its working directory,
// and the application icon.
//
//   kelvora-pictures PICTURE_DIR ICON_DIR

#include "pictures/PictureNames.h"
#include "tools/picturegen/PictureRenderer.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

namespace {

bool writePng(const QImage &image, const QDir &dir, const QString &name)
{
    const QString path = dir.filePath(name);
    if (image.isNull() || !image.save(path, "PNG")) {
        QTextStream(stderr) << "kelvora-pictures: cannot write " << path << "\n";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3) {
        QTextStream(stderr) << "usage: kelvora-pictures PICTURE_DIR ICON_DIR\n";
        return 2;
    }
    const QDir pictureDir(arguments.at(1));
    const QDir iconDir(arguments.at(2));
    if (!QDir().mkpath(pictureDir.path()) || !QDir().mkpath(iconDir.path())) {
        QTextStream(stderr) << "kelvora-pictures: cannot create the output directories\n";
        return 1;
    }

    for (const PictureEntry &entry : pictureCatalogue()) {
        if (!writePng(renderPicture(entry), pictureDir, QString::fromStdString(entry.name)))
            return 1;
    }
    if (!writePng(renderApplicationIcon(), iconDir, QStringLiteral("IDI_ICON1.png")))
        return 1;
    return 0;
}
