#pragma once

// The six bet families, in the order of the settings panel.
enum class Family { Color, Parity, LowHigh, Column, Dozen, FullNum };

inline constexpr int familyCount = 6;

inline constexpr int familyIndex(Family family) { return static_cast<int>(family); }
