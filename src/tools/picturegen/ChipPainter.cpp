#include "tools/picturegen/ChipPainter.h"

#include "tools/picturegen/FittedText.h"
#include "tools/picturegen/LayoutPalette.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

const QColor faceColour{250, 246, 232};
const QColor inkColour{20, 20, 20};
const QColor shadowColour{0, 0, 0, 90};
constexpr qreal shadowDrop = 1;  // straight down, so the chip can use the whole width

QRectF circleBox(const QPointF &centre, qreal radius)
{
    return {centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius};
}

// The part of a token's box its body takes, leaving room for the shadow below.
QRectF bodyArea(const QRectF &box)
{
    return box.adjusted(0, 0, 0, -shadowDrop);
}

void drawAmount(QPainter &painter, const QString &amount, const QFont &font, const QPointF &centre)
{
    painter.setPen(inkColour);
    drawInkCentred(painter, font, amount, centre);
}

} // namespace

ChipPainter::ChipPainter(QPainter &painter) : painter(painter) {}

QRectF ChipPainter::paintChipBody(const QRectF &box, const QColor &body) const
{
    const QRectF area = bodyArea(box);
    const qreal radius = std::min(area.width(), area.height()) / 2;
    const QPointF centre = area.center();

    painter.setPen(Qt::NoPen);
    painter.setBrush(shadowColour);
    painter.drawEllipse(circleBox(centre + QPointF(0, shadowDrop), radius));
    painter.setBrush(body);
    painter.drawEllipse(circleBox(centre, radius));

    // Six white marks round the edge, as on a real chip.
    const qreal rim = std::max<qreal>(3, radius * 0.22);
    QPen markPen(Qt::white, rim * 0.8, Qt::SolidLine, Qt::FlatCap);
    painter.setPen(markPen);
    painter.setBrush(Qt::NoBrush);
    const QRectF markRing = circleBox(centre, radius - rim * 0.45);
    for (int mark = 0; mark < 6; ++mark)
        painter.drawArc(markRing, (mark * 60 + 15) * 16, 26 * 16);

    const qreal faceRadius = radius - rim;
    painter.setPen(QPen(body.darker(130), 1));
    painter.setBrush(faceColour);
    painter.drawEllipse(circleBox(centre, faceRadius - 0.5));
    return circleBox(centre, faceRadius - 1);
}

void ChipPainter::paintChip(const QRectF &box, const QColor &body, const QString &amount,
                            int amountPixels) const
{
    const QRectF face = paintChipBody(box, body);
    const qreal radius = face.width() / 2;
    const QFont font = fittedFont(amount, PictureFont::Amount, amountPixels, minimumAmountInk,
                                  [radius](const QSizeF &ink) {
                                      return std::hypot(ink.width() / 2, ink.height() / 2) <= radius;
                                  });
    drawAmount(painter, amount, font, face.center());
}

void ChipPainter::paintMarkerChip(const QRectF &box, const QColor &body) const
{
    const QRectF face = paintChipBody(box, body);
    const QPointF centre = face.center();
    const qreal outer = face.width() / 2 * 0.9;
    const qreal inner = outer * 0.42;
    QPainterPath star;
    for (int point = 0; point < 10; ++point) {
        const qreal angle = -std::numbers::pi / 2 + point * std::numbers::pi / 5;
        const qreal r = point % 2 == 0 ? outer : inner;
        const QPointF corner = centre + QPointF(r * std::cos(angle), r * std::sin(angle));
        if (point == 0)
            star.moveTo(corner);
        else
            star.lineTo(corner);
    }
    star.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(body);
    painter.drawPath(star);
}

void ChipPainter::paintPlaque(const QRectF &box, const QColor &body, const QString &amount,
                              int amountPixels) const
{
    const QRectF area = bodyArea(box);
    const qreal corner = 2.5;
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadowColour);
    painter.drawRoundedRect(area.translated(0, shadowDrop), corner, corner);

    // A plain frame of the amount's colour, edged in gold: no edge marks, so
    // that tenths never pass for whole chips.
    painter.setBrush(body);
    painter.setPen(QPen(layoutPalette::gold, 1));
    painter.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), corner, corner);

    // The face is just high enough for the amount, so the colour shows in
    // broad bands above and below it.
    const qreal frame = std::clamp<qreal>((std::min(area.width(), area.height()) - 14) / 4, 2, 4);
    const QRectF room = area.adjusted(frame, frame, -frame, -frame);
    const QFont font = fittedFont(amount, PictureFont::Amount, room.size(), amountPixels, minimumAmountInk);
    const qreal inkHeight = QFontMetricsF(font).tightBoundingRect(amount).height();
    const qreal faceHeight = std::min(room.height(), inkHeight + 5);
    const QRectF face(room.left(), area.center().y() - faceHeight / 2, room.width(), faceHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(faceColour);
    painter.drawRect(face);
    drawAmount(painter, amount, font, face.center());
}

std::optional<QColor> chipColour(int units)
{
    switch (units) {
    case 1: return QColor(30, 80, 210);     // blue
    case 2: return QColor(245, 125, 0);     // orange
    case 3: return QColor(125, 45, 185);    // purple
    case 4: return QColor(235, 200, 0);     // yellow
    case 8: return QColor(0, 165, 190);     // turquoise
    case 9: return QColor(235, 80, 165);    // pink
    case 16: return QColor(150, 90, 35);    // brown
    case 27: return QColor(130, 200, 20);   // lime
    case 32: return QColor(120, 15, 60);    // burgundy
    default: return std::nullopt;
    }
}
