#include "tools/picturegen/ChipPainter.h"

#include "tools/picturegen/FittedText.h"

#include <QPainter>
#include <QRectF>

namespace {

QRectF circleBox(const QPointF &centre, qreal radius)
{
    return {centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius};
}

const QColor chipCentre{250, 246, 232};
const QColor chipInk{20, 20, 20};

} // namespace

ChipPainter::ChipPainter(QPainter &painter) : painter(painter) {}

void ChipPainter::paint(const QPointF &centre, qreal diameter, const QColor &body,
                        const QString &amount) const
{
    const qreal radius = diameter / 2;

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 110));
    painter.drawEllipse(circleBox(centre + QPointF(0.8, 1.2), radius));
    painter.setBrush(body);
    painter.drawEllipse(circleBox(centre, radius));

    // Six white marks around the edge, as on a real chip.
    const qreal markWidth = diameter * 0.12;
    QPen markPen(Qt::white, markWidth, Qt::SolidLine, Qt::FlatCap);
    painter.setPen(markPen);
    painter.setBrush(Qt::NoBrush);
    const QRectF markRing = circleBox(centre, radius - markWidth / 2);
    for (int mark = 0; mark < 6; ++mark)
        painter.drawArc(markRing, (mark * 60 + 15) * 16, 24 * 16);

    const qreal centreRadius = radius * 0.72;
    painter.setPen(QPen(body.darker(140), 1));
    painter.setBrush(chipCentre);
    painter.drawEllipse(circleBox(centre, centreRadius));

    // The amount may reach a little past the square inside the light centre:
    // on the narrow number cells every pixel of type counts.
    const qreal side = centreRadius * 1.7;
    const QRectF textBox(centre.x() - side / 2, centre.y() - side / 2, side, side);
    painter.setFont(fittedBoldFont(amount, textBox, qRound(diameter * 0.45)));
    painter.setPen(chipInk);
    painter.drawText(textBox, Qt::AlignCenter, amount);
}

QColor chipColour(int units)
{
    switch (units) {
    case 1: return {28, 78, 200};
    case 2: return {226, 112, 18};
    case 3:
    case 4: return {118, 44, 168};
    case 8:
    case 9: return {0, 132, 140};
    case 16: return {150, 86, 30};
    default: return {196, 30, 120};
    }
}
