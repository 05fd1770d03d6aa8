#include "tools/picturegen/LayoutCellPainter.h"

#include "tools/picturegen/FittedText.h"
#include "tools/picturegen/LayoutPalette.h"

#include <QPainter>
#include <QPolygonF>

QRectF cellContentBox(const QSizeF &cell)
{
    return QRectF(QPointF(0, 0), cell)
        .adjusted(cellContentInset, cellContentInset, -cellContentInset, -cellContentInset);
}

LayoutCellPainter::LayoutCellPainter(QPainter &painter) : painter(painter) {}

void LayoutCellPainter::paint(const CellFace &face, const QSizeF &cell, const QRectF &captionBox,
                              int captionPixels) const
{
    const QRectF whole(QPointF(0, 0), cell);
    // The line as a filled frame: square, even corners.
    painter.fillRect(whole, layoutPalette::line);
    painter.fillRect(whole.adjusted(cellLineWidth, cellLineWidth, -cellLineWidth, -cellLineWidth), face.ground);

    switch (face.mark) {
    case CellFace::Mark::Caption: {
        const QFont font = fittedFont(face.caption, PictureFont::Caption, captionBox.size(),
                                      captionPixels, minimumCaptionInk);
        painter.setPen(layoutPalette::text);
        drawInkCentred(painter, font, face.caption, captionBox.center());
        break;
    }
    case CellFace::Mark::Diamond:
        paintDiamond(face.diamondColour, cellContentBox(cell));
        break;
    case CellFace::Mark::Nothing:
        break;
    }
}

void LayoutCellPainter::paintDiamond(const QColor &colour, const QRectF &box) const
{
    // A thinner outline than the cell's line, all of it inside the box.
    const qreal outline = 1;
    const qreal half = outline / 2;
    const QRectF inner = box.adjusted(half, half, -half, -half);
    const QPolygonF diamond{{inner.center().x(), inner.top()},
                            {inner.right(), inner.center().y()},
                            {inner.center().x(), inner.bottom()},
                            {inner.left(), inner.center().y()}};
    painter.setPen(QPen(layoutPalette::line, outline));  // bevelled tips: no miter past the box
    painter.setBrush(colour);
    painter.drawPolygon(diamond);
}
