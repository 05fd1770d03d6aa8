#include "tools/picturegen/PictureRenderer.h"

#include "tools/picturegen/CellFace.h"
#include "tools/picturegen/ChipPainter.h"
#include "tools/picturegen/LayoutCellPainter.h"
#include "tools/picturegen/PictureError.h"
#include "tools/picturegen/StakeAmount.h"
#include "tools/picturegen/StakeLayout.h"
#include "tools/picturegen/WheelIconPainter.h"

#include <QPainter>

#include <algorithm>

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

CellFace knownCellFace(int cell)
{
    const std::optional<CellFace> face = cellFace(cell);
    if (!face)
        throw PictureError(QStringLiteral("cell %1 is not a cell of the layout").arg(cell));
    return *face;
}

QColor knownChipColour(int units)
{
    const std::optional<QColor> colour = chipColour(units);
    if (!colour)
        throw PictureError(QStringLiteral("no chip for a stake of %1 units").arg(units));
    return *colour;
}

void checkStake(int cell, int units)
{
    const std::vector<int> &allowed = stakeUnitsOfCell(cell);
    if (allowed.empty())
        throw PictureError(QStringLiteral("cell %1 takes no stakes").arg(cell));
    if (std::find(allowed.begin(), allowed.end(), units) == allowed.end())
        throw PictureError(QStringLiteral("%1 units is no stake of cell %2").arg(units).arg(cell));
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
    LayoutCellPainter(painter).paint(face, size, cellContentBox(size), pixels);
    return image;
}

enum class Token { Chip, Plaque, Marker };

QImage cellWithToken(const CellFace &face, const QSize &size, Token token, int units, bool tenths)
{
    const QColor colour = knownChipColour(units);
    QImage image = blankImage(size);
    QPainter painter(&image);
    prepare(painter);
    const StakeLayout layout = stakeLayout(size, face);
    LayoutCellPainter(painter).paint(face, size, layout.captionBox, layout.captionPixels);
    const QString amount = QString::fromStdString(stakeAmountText(units, tenths));
    const ChipPainter chips(painter);
    switch (token) {
    case Token::Chip: chips.paintChip(layout.chipBox, colour, amount, layout.amountPixels); break;
    case Token::Plaque: chips.paintPlaque(layout.plaqueBox, colour, amount, layout.amountPixels); break;
    case Token::Marker: chips.paintMarkerChip(layout.chipBox, colour); break;
    }
    return image;
}

} // namespace

QImage renderPicture(const PictureEntry &entry)
{
    using Kind = PictureEntry::Kind;
    switch (entry.kind) {
    case Kind::Plain: {
        const CellFace face = knownCellFace(entry.cell);
        return plainCell(face, sizeOf(cellPictureSize(entry.cell)), captionPixels(entry.cell));
    }
    case Kind::Stake:
    case Kind::TenthStake: {
        const CellFace face = knownCellFace(entry.cell);
        checkStake(entry.cell, entry.units);
        return cellWithToken(face, sizeOf(cellPictureSize(entry.cell)),
                             entry.tenths ? Token::Plaque : Token::Chip, entry.units, entry.tenths);
    }
    case Kind::FullNumStake: {
        // One picture serves every number cell, so it shows no number and,
        // whole, no digit at all; the zero keeps its caption.
        if (entry.cell < 0 || entry.cell > 36)
            throw PictureError(QStringLiteral("Full Num marks numbers, not cell %1").arg(entry.cell));
        if (entry.units != 1)
            throw PictureError(QStringLiteral("Full Num stakes one base bet, not %1").arg(entry.units));
        const CellFace face = entry.cell == 0 ? knownCellFace(0) : neutralNumberFace();
        return cellWithToken(face, sizeOf(cellPictureSize(entry.cell)),
                             entry.tenths ? Token::Plaque : Token::Marker, entry.units, entry.tenths);
    }
    case Kind::History: {
        const std::optional<CellFace> face = numberFace(entry.cell);
        if (!face)
            throw PictureError(QStringLiteral("%1 is not a number of the wheel").arg(entry.cell));
        return plainCell(*face, sizeOf(historyPictureSize), 16);
    }
    }
    throw PictureError(QStringLiteral("unknown kind of picture"));
}

QImage renderApplicationIcon()
{
    QImage image = blankImage({applicationIconSize, applicationIconSize});
    QPainter painter(&image);
    prepare(painter);
    WheelIconPainter(painter).paint(QRectF(0, 0, applicationIconSize, applicationIconSize));
    return image;
}
