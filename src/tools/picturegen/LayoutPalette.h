#pragma once

#include <QColor>

// The colours of the drawn betting layout.
namespace layoutPalette {
inline const QColor felt{0, 102, 51};
inline const QColor zeroGreen{0, 150, 70};
inline const QColor red{200, 24, 32};
inline const QColor black{24, 24, 24};
inline const QColor line{236, 228, 200};
inline const QColor text{255, 255, 255};
inline const QColor gold{214, 172, 60};
} // namespace layoutPalette
