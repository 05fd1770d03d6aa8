#pragma once

#include <QRectF>

class QPainter;

// Paints the application icon: a roulette wheel seen from above.
class WheelIconPainter {
public:
    explicit WheelIconPainter(QPainter &painter);

    void paint(const QRectF &box) const;

private:
    QPainter &painter;
};
