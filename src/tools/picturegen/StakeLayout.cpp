#include "tools/picturegen/StakeLayout.h"

#include <algorithm>

StakeLayout stakeLayout(const QSize &cell, const CellFace &face)
{
    const qreal width = cell.width();
    const qreal height = cell.height();
    const QRectF whole(0, 0, width, height);

    if (face.mark == CellFace::Mark::Diamond) {
        // Small enough to leave the diamond's colour in view around it.
        return {whole, whole.center(), height - 18};
    }
    if (face.mark == CellFace::Mark::Nothing) {
        const qreal diameter = std::min(width, height) - 2;
        return {whole, whole.center(), diameter};
    }
    if (height > 2 * width) {
        // The zero cell: caption in the upper part, chip in the middle.
        const qreal diameter = width - 2;
        const qreal captionBottom = height / 2 - diameter / 2 - 4;
        return {QRectF(2, 4, width - 4, captionBottom - 4), whole.center(), diameter};
    }
    const qreal sideDiameter = height - 10;
    const qreal sideCaptionWidth = width - sideDiameter - 13;
    if (sideCaptionWidth >= width / 2) {
        return {QRectF(3, 3, sideCaptionWidth, height - 6),
                QPointF(width - 5 - sideDiameter / 2, height / 2), sideDiameter};
    }
    const qreal captionHeight = 14;
    const qreal diameter = std::min(height - captionHeight - 4, width - 6);
    return {QRectF(3, 2, width - 6, captionHeight),
            QPointF(width / 2, captionHeight + 2 + diameter / 2), diameter};
}
