// Family chains not yet bound to their rules. The Color chain still ends with
// the spin-limit checks, as its last advisor will.
#include "app/MaFenetre.h"

void MaFenetre::updateColorScores() { checkSpinLimits(); }
void MaFenetre::updateParityScores() {}
void MaFenetre::updateLowHighScores() {}
void MaFenetre::updateFullNumThreshold() {}
void MaFenetre::updateColumnScores() {}
void MaFenetre::updateDozenScores() {}
void MaFenetre::updateColumnThreshold() {}
void MaFenetre::updateDozenThreshold() {}
void MaFenetre::adviseColorPattern() {}
void MaFenetre::adviseColorOpposite() {}
void MaFenetre::adviseParityPattern() {}
void MaFenetre::adviseParityOpposite() {}
void MaFenetre::adviseLowHighPattern() {}
void MaFenetre::adviseLowHighOpposite() {}
void MaFenetre::adviseColumn() {}
void MaFenetre::adviseDozen() {}
