#pragma once

#include "pictures/CellLayout.h"

#include <QRect>

// The window positions of the layout table as Qt rectangles.

inline QRect toQRect(const LayoutRect &rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}

// Where layout cell 0 to 48 stands in the window, which is also the size of its picture.
inline QRect cellGeometry(int cell)
{
    return toQRect(cellLayout[cell]);
}

// Where strip position 0 (newest) to 9 stands, which is also its icon size.
inline QRect stripGeometry(int position)
{
    return toQRect(stripRect(position));
}
