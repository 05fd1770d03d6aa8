// The road of one spin, and "Update Bets".
#include "app/MaFenetre.h"

#include "input/SpinEncoding.h"

// Records the spin in every history just before that family's chain runs, so
// each chain sees the new spin in its own history and not yet in the later
// ones. The order of the chains is fixed: Color, 18/36, Parity, Full Num,
// Column, Dozen.
void MaFenetre::recordSpin(int number)
{
    // Both indexes stop at 2999: from then on every spin replaces entry 2999.
    const int spinIndex = storedSpins(numberHistory);
    updateEvenChanceThresholds();
    numberHistory[spinIndex] = numberCode(number);
    showHistoryStrip();
    colorHistory[spinIndex] = colorCode(number);
    updateColorScores();
    lowHighHistory[spinIndex] = lowHighCode(number);
    updateLowHighScores();
    parityHistory[spinIndex] = parityCode(number);
    updateParityScores();
    ++numberHits[number];
    updateFullNumThreshold();
    const int columnIndex = storedThreeWaySpins(columnHistory);
    columnHistory[columnIndex] = columnCode(number);
    updateColumnScores();
    dozenHistory[columnIndex] = dozenCode(number);
    updateDozenScores();
}

void MaFenetre::b0() { recordSpin(0); }
void MaFenetre::b1() { recordSpin(1); }
void MaFenetre::b2() { recordSpin(2); }
void MaFenetre::b3() { recordSpin(3); }
void MaFenetre::b4() { recordSpin(4); }
void MaFenetre::b5() { recordSpin(5); }
void MaFenetre::b6() { recordSpin(6); }
void MaFenetre::b7() { recordSpin(7); }
void MaFenetre::b8() { recordSpin(8); }
void MaFenetre::b9() { recordSpin(9); }
void MaFenetre::b10() { recordSpin(10); }
void MaFenetre::b11() { recordSpin(11); }
void MaFenetre::b12() { recordSpin(12); }
void MaFenetre::b13() { recordSpin(13); }
void MaFenetre::b14() { recordSpin(14); }
void MaFenetre::b15() { recordSpin(15); }
void MaFenetre::b16() { recordSpin(16); }
void MaFenetre::b17() { recordSpin(17); }
void MaFenetre::b18() { recordSpin(18); }
void MaFenetre::b19() { recordSpin(19); }
void MaFenetre::b20() { recordSpin(20); }
void MaFenetre::b21() { recordSpin(21); }
void MaFenetre::b22() { recordSpin(22); }
void MaFenetre::b23() { recordSpin(23); }
void MaFenetre::b24() { recordSpin(24); }
void MaFenetre::b25() { recordSpin(25); }
void MaFenetre::b26() { recordSpin(26); }
void MaFenetre::b27() { recordSpin(27); }
void MaFenetre::b28() { recordSpin(28); }
void MaFenetre::b29() { recordSpin(29); }
void MaFenetre::b30() { recordSpin(30); }
void MaFenetre::b31() { recordSpin(31); }
void MaFenetre::b32() { recordSpin(32); }
void MaFenetre::b33() { recordSpin(33); }
void MaFenetre::b34() { recordSpin(34); }
void MaFenetre::b35() { recordSpin(35); }
void MaFenetre::b36() { recordSpin(36); }

// "Update Bets": the same chains over the stored history, with Parity before
// 18/36, and nothing recorded.
void MaFenetre::b50()
{
    updateEvenChanceThresholds();
    showHistoryStrip();
    updateColorScores();
    updateParityScores();
    updateLowHighScores();
    updateFullNumThreshold();
    updateColumnScores();
    updateDozenScores();
}
