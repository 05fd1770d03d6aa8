#pragma once

#include <QRect>

// Where layout cell 0 to 48 stands in the window, which is also the size of
// its picture: the zero spans the three number rows at their left; the
// numbers run in three rows of twelve (3, 6, ... on top, 1, 4, ... at the
// bottom); each row ends in its column cell; the dozens lie under the
// numbers and the six even-chance cells under the dozens.
inline QRect cellGeometry(int cell)
{
    if (cell == 0)
        return {29, 48, 30, 146};
    if (cell <= 36) {
        const int x = 60 + 32 * ((cell - 1) / 3);
        const int y = cell % 3 == 1 ? 146 : cell % 3 == 2 ? 97 : 48;
        return {x, y, 31, 48};
    }
    if (cell <= 39)
        return {444, 48 + 49 * (cell - 37), 73, 48};
    if (cell <= 42)
        return {60 + 128 * (cell - 40), 195, 127, 48};
    return {60 + 64 * (cell - 43), 244, 63, 48};
}
