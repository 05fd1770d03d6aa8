#pragma once

#include <QString>

class QAbstractButton;

// Sets a button's picture from a file of the working directory, loaded by its
// bare name, and remembers the name on the button so that tests and the
// replay driver can read back what the player sees.
void setButtonPicture(QAbstractButton *button, const QString &fileName);

// The file name last set with setButtonPicture, or "" when none was set.
QString buttonPicture(const QAbstractButton *button);
