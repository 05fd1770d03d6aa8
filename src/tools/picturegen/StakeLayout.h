#pragma once

#include "tools/picturegen/CellFace.h"

#include <QRectF>
#include <QSize>

// Where a stake picture puts the cell's caption and its chip or plaque, all
// inside the cell's content box: the token beside the caption on the wide
// dozen cells, under it on the column and even-chance cells, over the
// diamond on the red and black fields, and alone on a number or under the
// zero's caption for Full Num.
struct StakeLayout {
    QRectF captionBox;  // empty when the cell shows no caption
    int captionPixels;
    QRectF chipBox;     // a round chip and its shadow: whole units
    QRectF plaqueBox;   // a plaque and its shadow: tenths
    int amountPixels;   // the largest amount type; it may shrink to fit
};

StakeLayout stakeLayout(const QSize &cell, const CellFace &face);
