#include "app/MaFenetre.h"

#include "app/ButtonPicture.h"
#include "app/CellGeometry.h"
#include "input/SpinEncoding.h"
#include "pictures/PictureNames.h"

#include <QPushButton>

// The last ten spins, newest at the right (position 0). Positions without a
// stored spin are left as they are: only "Delete" and the resets hide buttons.
void MaFenetre::showHistoryStrip()
{
    const int count = storedSpins(numberHistory);
    for (int p = 0; p < stripLength && p < count; ++p) {
        const std::string picture = historyPicture(numberHistory[count - 1 - p]);
        if (picture.empty())
            continue;
        QPushButton *button = historyButtons[p];
        const QRect geometry = stripGeometry(p);
        button->setGeometry(geometry);
        setButtonPicture(button, QString::fromStdString(picture));
        button->setIconSize(geometry.size());
    }
}
