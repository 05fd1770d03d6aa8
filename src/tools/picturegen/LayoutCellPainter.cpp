#include "tools/picturegen/LayoutCellPainter.h"

#include "tools/picturegen/FittedText.h"
#include "tools/picturegen/LayoutPalette.h"

#include <QPainter>
#include <QPolygonF>

LayoutCellPainter::LayoutCellPainter(QPainter &painter) : painter(painter) {}

void LayoutCellPainter::paint(const CellFace &face, const QRectF &cell, const QRectF &captionBox,
                              int captionPixels) const
{
    painter.fillRect(cell, face.ground);
    // The cells sit side by side; a line inside each edge draws the layout's grid.
    painter.setPen(QPen(layoutPalette::line, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(cell.adjusted(0.75, 0.75, -0.75, -0.75));

    switch (face.mark) {
    case CellFace::Mark::Caption:
        painter.setFont(fittedBoldFont(face.caption, captionBox, captionPixels));
        painter.setPen(layoutPalette::text);
        painter.drawText(captionBox, Qt::AlignCenter, face.caption);
        break;
    case CellFace::Mark::Diamond:
        paintDiamond(face.diamondColour, cell);
        break;
    case CellFace::Mark::Nothing:
        break;
    }
}

void LayoutCellPainter::paintDiamond(const QColor &colour, const QRectF &cell) const
{
    const QRectF box = cell.adjusted(4, 4, -4, -4);
    const QPolygonF diamond{{box.center().x(), box.top()},
                            {box.right(), box.center().y()},
                            {box.center().x(), box.bottom()},
                            {box.left(), box.center().y()}};
    painter.setPen(QPen(layoutPalette::line, 1.5));
    painter.setBrush(colour);
    painter.drawPolygon(diamond);
}
