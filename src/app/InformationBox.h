#pragma once

#include <QString>

#include <functional>

class QWidget;

// The program's only dialog: an information box titled "Information" with a
// single Ok button. Tests and the replay driver install a handler in place of
// the modal box, so they never wait on an event loop.
namespace InformationBox {

inline const QString title = QStringLiteral("Information");

using Handler = std::function<void(QWidget *parent, const QString &title, const QString &text)>;

void show(QWidget *parent, const QString &text);
// An empty handler brings the real modal box back.
void setHandler(Handler handler);

} // namespace InformationBox
