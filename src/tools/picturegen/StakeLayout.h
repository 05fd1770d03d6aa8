#pragma once

#include "tools/picturegen/CellFace.h"

#include <QPointF>
#include <QRectF>
#include <QSize>

// Where a stake picture puts the cell's caption and the chip, so that both
// stay readable: the chip beside the caption on the wide dozen cells, under
// it on the others, and over the diamond on the red and black fields.
struct StakeLayout {
    QRectF captionBox;
    QPointF chipCentre;
    qreal chipDiameter;
};

StakeLayout stakeLayout(const QSize &cell, const CellFace &face);
