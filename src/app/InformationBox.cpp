#include "app/InformationBox.h"

#include <QMessageBox>

namespace {
InformationBox::Handler &currentHandler()
{
    static InformationBox::Handler handler;
    return handler;
}
} // namespace

void InformationBox::show(QWidget *parent, const QString &text)
{
    if (currentHandler()) {
        currentHandler()(parent, title, text);
        return;
    }
    QMessageBox::information(parent, title, text, QMessageBox::Ok, QMessageBox::NoButton);
}

void InformationBox::setHandler(Handler handler)
{
    currentHandler() = std::move(handler);
}
