#pragma once

class QApplication;

// The look every window of the program is laid out for: the Fusion style and
// one narrow font at a fixed pixel size, so that each caption fits the fixed
// pixel geometry of the window whatever the desktop's own style and font.
namespace ApplicationLook {
inline constexpr char fontFamily[] = "Liberation Sans Narrow";
inline constexpr int fontPixelSize = 12;
} // namespace ApplicationLook

// Sets the style and the default font on the application. Call it before the
// first window is created. A missing font is reported on stderr; the program
// then runs with the nearest font the system has.
void applyApplicationLook(QApplication &application);
