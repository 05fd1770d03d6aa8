#include "app/MaFenetre.h"

#include "app/InformationBox.h"
#include "input/SpinEncoding.h"

// Warnings only: neither refuses the spin nor changes any state.
void MaFenetre::checkSpinLimits()
{
    if (numberHistory[0] == 37 || numberHistory[1] == 37 || numberHistory[2] == 37)
        InformationBox::show(this, QStringLiteral("The software does not Work With a 0 on the "
                                                  "First Three Spins,\n So Please Restart"));
    if (storedSpins(numberHistory) == 2997)
        InformationBox::show(this, QStringLiteral("The Maximum Number of Turns is Reached.\n"
                                                  "Please Restart the Software"));
}
