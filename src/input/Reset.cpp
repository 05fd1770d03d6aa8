// "All Delete", File/"Restart" and "Remove Bets".
#include "app/MaFenetre.h"

#include "pictures/PictureNames.h"

#include <QPushButton>

// Starts over: no spin, score or hit is left and the strip is empty. The
// settings stay as they are.
void MaFenetre::adel()
{
    for (QPushButton *button : historyButtons)
        button->setGeometry(156, 314, 0, 0);
    for (int k = 0; k < cellCount; ++k)
        setPlainPicture(k);
    clearState();
}

void MaFenetre::rest()
{
    adel();
}

// Takes the advice off the layout; the next chain run shows it again.
void MaFenetre::b49()
{
    for (int k = 0; k < cellCount; ++k)
        setPlainPicture(k);
}
