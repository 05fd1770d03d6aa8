#include "tools/picturegen/StakeLayout.h"

#include "tools/picturegen/LayoutCellPainter.h"

#include <algorithm>

namespace {

QRectF centredBox(const QPointF &centre, qreal width, qreal height)
{
    return {centre.x() - width / 2, centre.y() - height / 2, width, height};
}

} // namespace

StakeLayout stakeLayout(const QSize &cell, const CellFace &face)
{
    const QRectF content = cellContentBox(cell);
    const qreal width = content.width();
    const qreal height = content.height();

    if (face.mark == CellFace::Mark::Diamond) {
        // Small enough to leave the diamond's colour in view at its sides.
        const QPointF centre = content.center();
        return {{}, 0, centredBox(centre, 34, 34), centredBox(centre, 46, 30), 22};
    }
    if (face.mark == CellFace::Mark::Nothing) {
        // Full Num on a number: the mark alone in the middle of the cell.
        const QPointF centre = content.center();
        return {{}, 0, centredBox(centre, width, width + 1), centredBox(centre, width, 30), 18};
    }
    if (height > 2 * width) {
        // The zero: its caption above the middle, Full Num's mark in the middle.
        const QPointF centre = content.center();
        const QRectF chip = centredBox(centre, width, width + 1);
        const QRectF plaque = centredBox(centre, width, 30);
        const QRectF caption(content.left(), content.top(), width, plaque.top() - 6 - content.top());
        return {caption, 22, chip, plaque, 18};
    }
    if (width > 100) {
        // A dozen: caption at the left, the token at the right.
        const qreal right = content.right();
        const QRectF chip(right - height, content.top(), height, height);
        const QRectF plaque(right - 54, content.top() + 2, 54, height - 4);
        const QRectF caption(content.left(), content.top(), plaque.left() - 4 - content.left(), height);
        return {caption, 15, chip, plaque, 22};
    }
    // A column or an even-chance field: caption on top, the token under it.
    const qreal captionHeight = 9;
    const QRectF caption(content.left(), content.top(), width, captionHeight);
    const qreal tokenTop = caption.bottom() + 2;
    const qreal tokenHeight = content.bottom() - tokenTop;
    const qreal centreX = content.center().x();
    return {caption, 13,
            QRectF(centreX - tokenHeight / 2, tokenTop, tokenHeight, tokenHeight),
            QRectF(centreX - 21, tokenTop, 42, tokenHeight), 18};
}
