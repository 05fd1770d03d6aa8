#pragma once

#include <QString>
#include <QStringList>

// The cell and strip pictures are loaded by bare file name, so they must lie
// in the working directory. A program started from elsewhere (a launcher, a
// shell in another directory) would show a blank layout without a word.

// The picture files of the set that the directory lacks, in catalogue order.
QStringList missingPictures(const QString &directory);

// Run once at start, before the window is built. A working directory that
// holds the whole picture set is kept. Otherwise, when the program's own
// directory holds it, that becomes the working directory; when neither does,
// one information box tells which files are missing and where the program
// looked, and the program goes on in the working directory it was given.
void choosePictureDirectory(const QString &programDirectory);
