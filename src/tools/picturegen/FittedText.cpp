#include "tools/picturegen/FittedText.h"

#include "tools/picturegen/PictureError.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

QFont fittedFont(const QString &text, PictureFont role, int maxPixels, int minInkHeight,
                 const std::function<bool(const QSizeF &ink)> &fits)
{
    for (int pixels = maxPixels; pixels > 0; --pixels) {
        const QFont font = pictureFont(role, pixels);
        const QRectF ink = QFontMetricsF(font).tightBoundingRect(text);
        if (ink.height() < minInkHeight)
            break;
        if (fits(ink.size()))
            return font;
    }
    throw PictureError(QStringLiteral("\"%1\" does not fit its place at %2 px of ink height")
                           .arg(text)
                           .arg(minInkHeight));
}

QFont fittedFont(const QString &text, PictureFont role, const QSizeF &box, int maxPixels,
                 int minInkHeight)
{
    return fittedFont(text, role, maxPixels, minInkHeight, [&box](const QSizeF &ink) {
        return ink.width() <= box.width() && ink.height() <= box.height();
    });
}

void drawInkCentred(QPainter &painter, const QFont &font, const QString &text, const QPointF &centre)
{
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(text);
    const QPointF inkTopLeft(std::round(centre.x() - ink.width() / 2),
                             std::round(centre.y() - ink.height() / 2));
    painter.setFont(font);
    painter.drawText(inkTopLeft - ink.topLeft(), text);
}
