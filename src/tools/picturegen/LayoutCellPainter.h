#pragma once

#include "tools/picturegen/CellFace.h"

#include <QRectF>
#include <QSizeF>

class QPainter;

// The layout's line runs along the inside of each cell's edge; captions,
// diamonds, chips and their shadows keep two clear pixels inside it, so
// that neighbouring cells, stakes or not, read as separate cells.
inline constexpr qreal cellLineWidth = 1.5;
inline constexpr qreal cellContentInset = 4;
QRectF cellContentBox(const QSizeF &cell);

// The lowest ink a caption may have; the generator fails rather than shrink it further.
inline constexpr int minimumCaptionInk = 8;

// Paints one cell of the felt layout: its ground, the layout's line around
// it and its caption or diamond.
class LayoutCellPainter {
public:
    explicit LayoutCellPainter(QPainter &painter);

    // Ground and line over the whole cell; the caption is fitted into
    // captionBox at no more than captionPixels, the diamond fills the
    // cell's content box.
    void paint(const CellFace &face, const QSizeF &cell, const QRectF &captionBox,
               int captionPixels) const;

private:
    void paintDiamond(const QColor &colour, const QRectF &box) const;

    QPainter &painter;
};
