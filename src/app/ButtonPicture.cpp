#include "app/ButtonPicture.h"

#include <QAbstractButton>
#include <QIcon>
#include <QVariant>

namespace {
constexpr char pictureProperty[] = "pictureName";
}

void setButtonPicture(QAbstractButton *button, const QString &fileName)
{
    button->setIcon(QIcon(fileName));
    button->setProperty(pictureProperty, fileName);
}

QString buttonPicture(const QAbstractButton *button)
{
    return button->property(pictureProperty).toString();
}
