#include "tools/picturegen/FittedText.h"

#include <QFontMetricsF>

QFont fittedBoldFont(const QString &text, const QRectF &box, int maxPixels)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // Too small to read below 6 pixels: keep 6 and let the text overflow.
    for (int pixels = maxPixels; pixels > 6; --pixels) {
        font.setPixelSize(pixels);
        const QFontMetricsF metrics(font);
        const QRectF ink = metrics.tightBoundingRect(text);
        if (ink.width() <= box.width() && ink.height() <= box.height())
            return font;
    }
    font.setPixelSize(6);
    return font;
}
