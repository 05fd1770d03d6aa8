#pragma once

#include <array>

// Where the 49 layout cells and the ten strip positions stand in the main
// window, in pixels. A cell's picture has the cell's own size, so the window
// and the picture generator both read this table.

inline constexpr int cellCount = 49;
inline constexpr int stripLength = 10;

struct LayoutRect {
    int x;
    int y;
    int width;
    int height;
};

namespace detail {

// The zero spans the three number rows at their left; the numbers run in
// three rows of twelve (3, 6, ... on top, 1, 4, ... at the bottom); each row
// ends in its column cell (37 on top); the dozens lie under the numbers and
// the six even-chance cells under the dozens.
constexpr std::array<LayoutRect, cellCount> buildCellLayout()
{
    std::array<LayoutRect, cellCount> cells{};
    cells[0] = {29, 48, 30, 146};
    for (int n = 1; n <= 36; ++n)
        cells[n] = {60 + 32 * ((n - 1) / 3), n % 3 == 1 ? 146 : n % 3 == 2 ? 97 : 48, 31, 48};
    for (int k = 37; k <= 39; ++k)
        cells[k] = {444, 48 + 49 * (k - 37), 73, 48};
    for (int k = 40; k <= 42; ++k)
        cells[k] = {60 + 128 * (k - 40), 195, 127, 48};
    for (int k = 43; k <= 48; ++k)
        cells[k] = {60 + 64 * (k - 43), 244, 63, 48};
    return cells;
}

} // namespace detail

inline constexpr std::array<LayoutRect, cellCount> cellLayout = detail::buildCellLayout();

constexpr bool isLayoutCell(int cell)
{
    return cell >= 0 && cell < cellCount;
}

// The strip of the last ten spins: position 0 (the newest) at the right,
// each older one a pitch further left.
struct StripLayout {
    int newestX;
    int y;
    int width;
    int height;
    int pitch;
};
inline constexpr StripLayout stripLayout{316, 314, 31, 31, 32};

constexpr LayoutRect stripRect(int position)
{
    return {stripLayout.newestX - stripLayout.pitch * position, stripLayout.y, stripLayout.width,
            stripLayout.height};
}
