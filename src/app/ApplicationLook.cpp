#include "app/ApplicationLook.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QStyle>
#include <QStyleFactory>
#include <QtDebug>

void applyApplicationLook(QApplication &application)
{
    if (QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        application.setStyle(fusion);

    const QString family = QString::fromLatin1(ApplicationLook::fontFamily);
    QFont font(family);
    font.setPixelSize(ApplicationLook::fontPixelSize);
    QApplication::setFont(font);

    // The font database falls back to another family without a word.
    const QString found = QFontInfo(font).family();
    if (found.compare(family, Qt::CaseInsensitive) != 0)
        qWarning("kelvora: the font \"%s\" is not installed, \"%s\" is used instead; some captions "
                 "may be clipped (on Debian the font is in the package fonts-liberation)",
                 qPrintable(family), qPrintable(found));
}
