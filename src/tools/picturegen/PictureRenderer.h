#pragma once

#include "pictures/PictureNames.h"

#include <QImage>

// Draws one picture of the catalogue at its size.
QImage renderPicture(const PictureEntry &entry);

inline constexpr int applicationIconSize = 32;
QImage renderApplicationIcon();
