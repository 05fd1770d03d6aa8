#pragma once

#include "tools/picturegen/PictureFonts.h"

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>

class QPainter;

// The role's font at the largest pixel size, no more than maxPixels, whose
// ink of text passes fits. Throws PictureError when the text does not fit
// before its ink gets lower than minInkHeight.
QFont fittedFont(const QString &text, PictureFont role, int maxPixels, int minInkHeight,
                 const std::function<bool(const QSizeF &ink)> &fits);
// The same for text whose ink must lie inside a box.
QFont fittedFont(const QString &text, PictureFont role, const QSizeF &box, int maxPixels,
                 int minInkHeight);

// Draws text with the middle of its ink, not of its line, at centre, on
// whole pixels so that the digits stay sharp.
void drawInkCentred(QPainter &painter, const QFont &font, const QString &text, const QPointF &centre);
