// kelvora-replay: reads one player action a line from standard input, performs
// it on the real window (headless) and writes the resulting state as one JSON
// object a line. Blank lines and lines starting with # are skipped; a line
// that is not an action stops the run with status 2.
#include "replay/ReplaySession.h"

#include <QApplication>
#include <QJsonDocument>
#include <QTextStream>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ReplaySession session;

    std::string line;
    for (int lineNumber = 1; std::getline(std::cin, line); ++lineNumber) {
        const QString action = QString::fromStdString(line).trimmed();
        if (action.isEmpty() || action.startsWith(u'#'))
            continue;
        QString error;
        if (!session.perform(action, &error)) {
            std::cerr << "kelvora-replay: line " << lineNumber << ": " << error.toStdString() << '\n';
            return 2;
        }
        std::cout << QJsonDocument(session.state()).toJson(QJsonDocument::Compact).toStdString() << '\n';
    }
    return 0;
}
