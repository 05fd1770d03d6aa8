#include "tools/picturegen/PictureFonts.h"

#include "tools/picturegen/PictureError.h"

#include <QFontInfo>

QString pictureFontFamily(PictureFont role)
{
    return role == PictureFont::Caption ? QStringLiteral("DejaVu Sans")
                                        : QStringLiteral("Liberation Sans Narrow");
}

QFont installedBoldFont(const QString &family, int pixels)
{
    QFont font(family);
    font.setBold(true);
    font.setPixelSize(pixels);
    // The font system silently substitutes a missing family.
    const QString found = QFontInfo(font).family();
    if (found.compare(family, Qt::CaseInsensitive) != 0)
        throw PictureError(QStringLiteral("font \"%1\" not found (the font system offers \"%2\")")
                               .arg(family, found));
    return font;
}

QFont pictureFont(PictureFont role, int pixels)
{
    return installedBoldFont(pictureFontFamily(role), pixels);
}
