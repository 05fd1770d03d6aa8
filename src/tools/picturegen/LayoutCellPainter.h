#pragma once

#include "tools/picturegen/CellFace.h"

#include <QRectF>

class QPainter;

// Paints one cell of the felt layout: its ground, the layout's line around
// it and its caption or diamond.
class LayoutCellPainter {
public:
    explicit LayoutCellPainter(QPainter &painter);

    // Ground and line over the whole cell; the caption is fitted into
    // captionBox at no more than captionPixels, the diamond fills the cell.
    void paint(const CellFace &face, const QRectF &cell, const QRectF &captionBox,
               int captionPixels) const;

private:
    void paintDiamond(const QColor &colour, const QRectF &cell) const;

    QPainter &painter;
};
