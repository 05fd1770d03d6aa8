// The window-size buttons and the menu entries that leave the history alone.
#include "app/MaFenetre.h"

#include "app/InformationBox.h"
#include "app/WebAddresses.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QPushButton>
#include <QUrl>

void MaFenetre::augf()
{
    setFixedSize(818, 365);
    expandButton->setEnabled(false);
}

void MaFenetre::dimf()
{
    setFixedSize(559, 353);
    expandButton->setEnabled(true);
}

void MaFenetre::dfa()
{
    for (QComboBox *combo : {colorBaseBetCombo, parityBaseBetCombo, lowHighBaseBetCombo,
                             columnBaseBetCombo, dozenBaseBetCombo, fullNumBaseBetCombo,
                             colorChanceCombo, parityChanceCombo, lowHighChanceCombo,
                             columnChanceCombo, dozenChanceCombo, fullNumChanceCombo})
        combo->setCurrentIndex(1);
    fullNumTotalCombo->setCurrentIndex(29);
}

void MaFenetre::fonct12()
{
    InformationBox::show(this, QStringLiteral("For all Questions contact us at ")
                                   + QString::fromUtf8(WebAddresses::contactEmailAddress));
}

// A page that cannot be opened is not reported: the player just sees no browser.
void MaFenetre::openPage(const char *address)
{
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(address)));
}

void MaFenetre::fonct1() { openPage(WebAddresses::casinoPageAddresses[0]); }
void MaFenetre::fonct2() { openPage(WebAddresses::casinoPageAddresses[1]); }
void MaFenetre::fonct3() { openPage(WebAddresses::casinoPageAddresses[2]); }
void MaFenetre::fonct4() { openPage(WebAddresses::casinoPageAddresses[3]); }
void MaFenetre::fonct5() { openPage(WebAddresses::casinoPageAddresses[4]); }
void MaFenetre::fonct6() { openPage(WebAddresses::casinoPageAddresses[5]); }
void MaFenetre::fonct7() { openPage(WebAddresses::casinoPageAddresses[6]); }
void MaFenetre::fonct8() { openPage(WebAddresses::casinoPageAddresses[7]); }
void MaFenetre::fonct9() { openPage(WebAddresses::casinoPageAddresses[8]); }
void MaFenetre::fonct10() { openPage(WebAddresses::casinoPageAddresses[9]); }
void MaFenetre::fonct11() { openPage(WebAddresses::instructionsPageAddress); }
void MaFenetre::fonct13() { openPage(WebAddresses::homePageAddress); }
