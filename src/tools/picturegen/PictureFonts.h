#pragma once

#include <QFont>
#include <QString>

// The two bold faces of the pictures: DejaVu Sans for the layout's captions
// and numbers, the window's narrow font for the stake amounts, which must stay
// tall on narrow chips.
enum class PictureFont { Caption, Amount };

QString pictureFontFamily(PictureFont role);

// The bold font of a family at a pixel size. Throws PictureError when the
// family is not installed, instead of drawing with whatever font stands in.
QFont installedBoldFont(const QString &family, int pixels);
QFont pictureFont(PictureFont role, int pixels);
