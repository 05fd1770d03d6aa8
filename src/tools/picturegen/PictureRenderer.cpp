#include "tools/picturegen/PictureRenderer.h"

#include "tools/picturegen/CellFace.h"
#include "tools/picturegen/ChipPainter.h"
#include "tools/picturegen/LayoutCellPainter.h"
#include "tools/picturegen/StakeAmount.h"
#include "tools/picturegen/StakeLayout.h"
#include "tools/picturegen/WheelIconPainter.h"

#include <QPainter>

namespace {

QImage blankImage(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void prepare(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
}

QSize sizeOf(PictureSize size)
{
    return {size.width, size.height};
}

int captionPixels(int cell)
{
    if (cell == 0)
        return 22;
    return cell <= 36 ? 16 : 15;
}

QImage plainCell(const CellFace &face, const QSize &size, int pixels)
{
    QImage image = blankImage(size);
    QPainter painter(&image);
    prepare(painter);
    const QRectF whole(QPointF(0, 0), size);
    LayoutCellPainter(painter).paint(face, whole, whole.adjusted(3, 3, -3, -3), pixels);
    return image;
}

QImage cellWithChip(const CellFace &face, const QSize &size, int pixels, int units, bool tenths)
{
    QImage image = blankImage(size);
    QPainter painter(&image);
    prepare(painter);
    const StakeLayout layout = stakeLayout(size, face);
    LayoutCellPainter(painter).paint(face, QRectF(QPointF(0, 0), size), layout.captionBox, pixels);
    ChipPainter(painter).paint(layout.chipCentre, layout.chipDiameter, chipColour(units),
                               QString::fromStdString(stakeAmountText(units, tenths)));
    return image;
}

} // namespace

QImage renderPicture(const PictureEntry &entry)
{
    using Kind = PictureEntry::Kind;
    switch (entry.kind) {
    case Kind::Plain:
        return plainCell(cellFace(entry.cell), sizeOf(cellPictureSize(entry.cell)), captionPixels(entry.cell));
    case Kind::Stake:
    case Kind::TenthStake:
        return cellWithChip(cellFace(entry.cell), sizeOf(cellPictureSize(entry.cell)),
                            captionPixels(entry.cell), entry.units, entry.tenths);
    case Kind::FullNumStake: {
        // One picture serves every number cell, so it shows no number.
        const CellFace face = entry.cell == 0 ? cellFace(0) : neutralNumberFace();
        return cellWithChip(face, sizeOf(cellPictureSize(entry.cell)), captionPixels(entry.cell),
                            entry.units, entry.tenths);
    }
    case Kind::History:
        return plainCell(numberFace(entry.cell), sizeOf(historyPictureSize), 16);
    }
    return {};
}

QImage renderApplicationIcon()
{
    QImage image = blankImage({applicationIconSize, applicationIconSize});
    QPainter painter(&image);
    prepare(painter);
    WheelIconPainter(painter).paint(QRectF(0, 0, applicationIconSize, applicationIconSize));
    return image;
}
