#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

// The bold layout font at the largest pixel size, no more than maxPixels,
// at which text fits into box.
QFont fittedBoldFont(const QString &text, const QRectF &box, int maxPixels);
