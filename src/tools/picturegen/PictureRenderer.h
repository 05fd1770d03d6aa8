#pragma once

#include "pictures/PictureNames.h"

#include <QImage>

// Draws one picture of the catalogue at its size. Throws PictureError when
// the entry names a cell, number or amount that has no look, or when its
// text does not fit.
QImage renderPicture(const PictureEntry &entry);

inline constexpr int applicationIconSize = 32;
QImage renderApplicationIcon();
