#pragma once

#include <QColor>
#include <QPointF>
#include <QString>

class QPainter;

// Paints a casino chip: a coloured disc with white edge marks and a light
// centre that shows the amount staked.
class ChipPainter {
public:
    explicit ChipPainter(QPainter &painter);

    void paint(const QPointF &centre, qreal diameter, const QColor &body, const QString &amount) const;

private:
    QPainter &painter;
};

// The chip colour of a stake, so that different stakes differ at a glance.
QColor chipColour(int units);
