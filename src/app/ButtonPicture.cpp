#include "app/ButtonPicture.h"

#include <QAbstractButton>
#include <QIcon>
#include <QPixmap>
#include <QVariant>

namespace {
constexpr char pictureProperty[] = "pictureName";
}

void setButtonPicture(QAbstractButton *button, const QString &fileName)
{
    // QPixmap::load goes through the pixmap cache, keyed by the file's path and
    // modification time: the file is read again only when it has changed,
    // instead of being decoded at every one of the many settings per spin.
    button->setIcon(QIcon(QPixmap(fileName)));
    button->setProperty(pictureProperty, fileName);
}

QString buttonPicture(const QAbstractButton *button)
{
    return button->property(pictureProperty).toString();
}
