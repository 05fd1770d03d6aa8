#include "tools/picturegen/PictureFonts.h"

#include "app/ApplicationLook.h"
#include "tools/picturegen/PictureError.h"

#include <QFontInfo>

QString pictureFontFamily(PictureFont role)
{
    // The amounts share the window's narrow font.
    return role == PictureFont::Caption ? QStringLiteral("DejaVu Sans")
                                        : QString::fromLatin1(ApplicationLook::fontFamily);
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
