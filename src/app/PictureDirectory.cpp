#include "app/PictureDirectory.h"

#include "app/InformationBox.h"
#include "pictures/PictureFiles.h"
#include "pictures/PictureNames.h"

#include <QDir>

namespace {

// Names beyond this many are summed up, so the box stays readable when the
// whole set is missing.
constexpr int listedNames = 8;

QString missingText(const QStringList &missing)
{
    const int total = int(pictureCatalogue().size());
    if (missing.size() == total)
        return QStringLiteral("All %1 picture files (%2 to %3) are missing.")
            .arg(total)
            .arg(missing.first(), missing.last());
    QStringList shown = missing.mid(0, listedNames);
    QString text = QStringLiteral("Missing picture files: %1").arg(shown.join(QStringLiteral(", ")));
    if (missing.size() > listedNames)
        text += QStringLiteral(" and %1 more").arg(missing.size() - listedNames);
    return text + u'.';
}

} // namespace

QStringList missingPictures(const QString &directory)
{
    QStringList missing;
    for (const std::string &name : missingPictureFiles(QDir(directory).filesystemPath()))
        missing << QString::fromStdString(name);
    return missing;
}

void choosePictureDirectory(const QString &programDirectory)
{
    const QString working = QDir::currentPath();
    const QStringList missingHere = missingPictures(working);
    if (missingHere.isEmpty())
        return;
    if (!programDirectory.isEmpty() && missingPictures(programDirectory).isEmpty()
        && QDir::setCurrent(programDirectory))
        return;

    QStringList looked{QDir::toNativeSeparators(working)};
    const QString program = QDir::toNativeSeparators(QDir(programDirectory).absolutePath());
    if (!programDirectory.isEmpty() && !looked.contains(program))
        looked << program;
    InformationBox::show(nullptr, QStringLiteral("The layout cannot show its pictures.\n%1\n"
                                                 "Looked in:\n%2")
                                      .arg(missingText(missingHere), looked.join(u'\n')));
}
