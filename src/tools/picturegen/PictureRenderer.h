#pragma once

#include "pictures/PictureNames.h"

#include <QImage>

// Draws one picture of the catalogue at its size.
QImage renderPicture(const PictureSpec &spec);

inline constexpr int applicationIconSize = 32;
QImage renderApplicationIcon();
