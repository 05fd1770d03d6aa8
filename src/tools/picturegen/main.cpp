// Draws the whole picture set that kelvora loads from its working directory,
// and the application icon; or checks that the set is complete.
//
//   kelvora-pictures PICTURE_DIR ICON_DIR
//       draws every picture of the catalogue and the icon
//   kelvora-pictures --check PICTURE_DIR MARKER
//       writes MARKER anew when a picture is missing, so that the build draws
//       the set again
//
// Both remove .png files of PICTURE_DIR that the catalogue does not name.
// Any picture that cannot be drawn as its rules ask stops the build.

#include "pictures/PictureFiles.h"
#include "pictures/PictureNames.h"
#include "tools/picturegen/PictureError.h"
#include "tools/picturegen/PictureFonts.h"
#include "tools/picturegen/PictureRenderer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QStringList>
#include <QTextStream>

namespace {

QTextStream &errors()
{
    static QTextStream stream(stderr);
    return stream;
}

bool writePng(const QImage &image, const QDir &dir, const QString &name)
{
    const QString path = dir.filePath(name);
    if (image.isNull() || !image.save(path, "PNG")) {
        errors() << "kelvora-pictures: cannot write " << path << Qt::endl;
        return false;
    }
    return true;
}

// The directory also holds the program itself: only pictures go.
bool removeStalePictures(QDir dir)
{
    bool removedAll = true;
    for (const QString &name : dir.entryList({QStringLiteral("*.png")}, QDir::Files)) {
        if (isKnownPicture(name.toStdString()))
            continue;
        if (!dir.remove(name)) {
            errors() << "kelvora-pictures: cannot remove " << dir.filePath(name) << Qt::endl;
            removedAll = false;
        }
    }
    return removedAll;
}

int checkSet(const QDir &pictureDir, const QString &marker)
{
    if (!removeStalePictures(pictureDir))
        return 1;
    const std::size_t missing = missingPictureFiles(pictureDir.filesystemPath()).size();
    if (missing == 0 && QFile::exists(marker))
        return 0;
    if (missing != 0)
        QTextStream(stdout) << "kelvora-pictures: " << missing << " of " << pictureCatalogue().size()
                            << " pictures missing, the set is drawn again" << Qt::endl;
    QFile file(marker);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        errors() << "kelvora-pictures: cannot write " << marker << Qt::endl;
        return 1;
    }
    file.write(QByteArray::number(missing) + " pictures were missing\n");
    return 0;
}

int drawSet(const QDir &pictureDir, const QDir &iconDir)
{
    if (!QDir().mkpath(pictureDir.path()) || !QDir().mkpath(iconDir.path())) {
        errors() << "kelvora-pictures: cannot create the output directories" << Qt::endl;
        return 1;
    }
    // A missing font stops the run before any picture is written.
    try {
        for (PictureFont role : {PictureFont::Caption, PictureFont::Amount})
            pictureFont(role, 12);
    } catch (const PictureError &error) {
        errors() << "kelvora-pictures: " << error.what() << Qt::endl;
        return 1;
    }
    for (const PictureEntry &entry : pictureCatalogue()) {
        const QString name = QString::fromStdString(entry.name);
        try {
            if (!writePng(renderPicture(entry), pictureDir, name))
                return 1;
        } catch (const PictureError &error) {
            errors() << "kelvora-pictures: " << name << ": " << error.what() << Qt::endl;
            return 1;
        }
    }
    if (!writePng(renderApplicationIcon(), iconDir, QStringLiteral("IDI_ICON1.png")))
        return 1;
    return removeStalePictures(pictureDir) ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // The check needs no fonts or painting, and so no display platform.
    if (argc == 4 && QLatin1String(argv[1]) == QLatin1String("--check")) {
        QCoreApplication application(argc, argv);
        const QStringList arguments = application.arguments();
        return checkSet(QDir(arguments.at(2)), arguments.at(3));
    }
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() == 3 && !arguments.at(1).startsWith(u'-'))
        return drawSet(QDir(arguments.at(1)), QDir(arguments.at(2)));
    errors() << "usage: kelvora-pictures PICTURE_DIR ICON_DIR\n"
                "       kelvora-pictures --check PICTURE_DIR MARKER"
             << Qt::endl;
    return 2;
}
