#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

// The lowest ink the digits of an amount may have; the generator fails
// rather than draw a stake smaller.
inline constexpr int minimumAmountInk = 11;

// Paints the stakes. Whole units are round chips, with white marks round
// their edge; tenths are rectangular plaques, with a plain coloured frame
// edged in gold. Both show the amount in dark digits on a light face, and
// each sits with its shadow inside the box it is given.
class ChipPainter {
public:
    explicit ChipPainter(QPainter &painter);

    void paintChip(const QRectF &box, const QColor &body, const QString &amount, int amountPixels) const;
    void paintPlaque(const QRectF &box, const QColor &body, const QString &amount, int amountPixels) const;
    // Full Num's mark: one picture serves every number, so its chip carries
    // a star instead of a digit that would read as the number 1.
    void paintMarkerChip(const QRectF &box, const QColor &body) const;

private:
    // The chip's body and edge marks; returns its light face.
    QRectF paintChipBody(const QRectF &box, const QColor &body) const;

    QPainter &painter;
};

// The chip colour of a stake of so many units, whole or tenths alike (the
// shape tells them apart); each amount of the advisors has its own colour,
// any other amount none.
std::optional<QColor> chipColour(int units);
