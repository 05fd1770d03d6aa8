#pragma once

#include <QColor>
#include <QString>

#include <optional>

// What one layout cell shows at rest: its ground and either a caption or,
// on the red and black fields, a diamond of the field's colour.
struct CellFace {
    enum class Mark { Caption, Diamond, Nothing };
    QColor ground;
    Mark mark;
    QString caption;       // for Mark::Caption
    QColor diamondColour;  // for Mark::Diamond
};

// The face of layout cell 0 to 48, as on a single-zero layout; none for any
// other cell.
std::optional<CellFace> cellFace(int cell);
// The face of a number 0 to 36 alone, for the strip pictures; none otherwise.
std::optional<CellFace> numberFace(int number);
// A felt cell without caption: the Full Num mark goes on any number, so its
// picture must not show one number's colour.
CellFace neutralNumberFace();
