#pragma once

#include "pictures/CellLayout.h"

#include <string>
#include <vector>

// Every picture file name the program sets is built here, and the picture
// generator draws exactly the catalogue below, so each name has a file.

// "cas" + cell + ".png": the cell at rest.
std::string plainPicture(int cell);
// "cas" + cell + units + ".png": a stake of whole units (base bet "1").
std::string stakePicture(int cell, int units);
// "cas" + cell + "0" + units + ".png": a stake counted in tenths (base bet "0.1").
std::string tenthStakePicture(int cell, int units);
// The straight-up chip of Full Num: "cas111.png" on a number cell,
// "cas011.png" on the zero cell, "cas1110.png" / "cas0110.png" in tenths.
std::string fullNumStakePicture(int cell, bool tenths);
// The strip picture of a numberHistory value: "n1.png" to "n36.png",
// "n0.png" for 37 (zero); empty for a value that has no picture.
std::string historyPicture(int historyValue);

// The stakes, in units, each kind of cell can show.
const std::vector<int> &evenChanceStakeUnits();  // cells 43 to 48
const std::vector<int> &threeWayStakeUnits();    // cells 37 to 42
// The stakes a layout cell can show: one of the two lists above, or none.
const std::vector<int> &stakeUnitsOfCell(int cell);

struct PictureEntry {
    enum class Kind { Plain, Stake, TenthStake, FullNumStake, History };
    std::string name;
    Kind kind;
    int cell;   // layout cell 0 to 48; for History the number 0 to 36
    int units;  // stake in units (whole or tenths); 1 for FullNumStake; 0 otherwise
    bool tenths;
};

// Every picture the program can set, each name once.
const std::vector<PictureEntry> &pictureCatalogue();
bool isKnownPicture(const std::string &name);

// Pixel size of a layout cell's picture and of a strip picture, equal to
// the size of the button that shows it (CellLayout.h).
struct PictureSize {
    int width;
    int height;
};
PictureSize cellPictureSize(int cell);
inline constexpr PictureSize historyPictureSize{stripLayout.width, stripLayout.height};
