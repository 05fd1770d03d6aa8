#include "tools/picturegen/WheelIconPainter.h"

#include "input/SpinEncoding.h"
#include "tools/picturegen/LayoutPalette.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>

namespace {

// The pockets of a single-zero wheel, clockwise from the zero.
constexpr std::array<int, 37> wheelOrder{0,  32, 15, 19, 4,  21, 2,  25, 17, 34, 6,  27, 13,
                                         36, 11, 30, 8,  23, 10, 5,  24, 16, 33, 1,  20, 14,
                                         31, 9,  22, 18, 29, 7,  28, 12, 35, 3,  26};

QRectF circleBox(const QPointF &centre, qreal radius)
{
    return {centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius};
}

} // namespace

WheelIconPainter::WheelIconPainter(QPainter &painter) : painter(painter) {}

void WheelIconPainter::paint(const QRectF &box) const
{
    const QPointF centre = box.center();
    const qreal outer = std::min(box.width(), box.height()) / 2;

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(92, 52, 22));
    painter.drawEllipse(circleBox(centre, outer));

    const qreal pocketOuter = outer - 1.5;
    const qreal pocketInner = outer * 0.55;
    const qreal step = 360.0 / wheelOrder.size();
    for (std::size_t pocket = 0; pocket < wheelOrder.size(); ++pocket) {
        const int number = wheelOrder[pocket];
        const QColor colour = number == 0      ? layoutPalette::zeroGreen
                              : isRed(number) ? layoutPalette::red
                                              : layoutPalette::black;
        const qreal start = 90 - (pocket + 0.5) * step;
        QPainterPath wedge;
        wedge.arcMoveTo(circleBox(centre, pocketOuter), start);
        wedge.arcTo(circleBox(centre, pocketOuter), start, step);
        wedge.arcTo(circleBox(centre, pocketInner), start + step, -step);
        wedge.closeSubpath();
        painter.fillPath(wedge, colour);
    }

    painter.setBrush(QColor(140, 84, 36));
    painter.drawEllipse(circleBox(centre, pocketInner));
    painter.setBrush(layoutPalette::gold);
    painter.drawEllipse(circleBox(centre, outer * 0.22));
    painter.setPen(QPen(layoutPalette::gold, 1.2, Qt::SolidLine, Qt::RoundCap));
    const qreal arm = outer * 0.42;
    painter.drawLine(centre - QPointF(arm, 0), centre + QPointF(arm, 0));
    painter.drawLine(centre - QPointF(0, arm), centre + QPointF(0, arm));
}
