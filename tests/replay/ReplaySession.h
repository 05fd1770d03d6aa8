#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <memory>

class MaFenetre;

// Drives the real main window the way a player does, one action a line, and
// describes what the player then sees. Every information box is closed at
// once and its text kept for the action's report.
class ReplaySession {
public:
    ReplaySession();
    ~ReplaySession();

    // Performs one action line ("spin 17", "delete", "basebet color 0", ...).
    // Returns false, with a reason, for a line that is not an action; nothing
    // is done then.
    bool perform(const QString &line, QString *error);

    // The state after the last action: cells, strip, settled indexes, hits,
    // the messages shown during that action, window size and ">>".
    QJsonObject state() const;

    MaFenetre &window() { return *mainWindow; }

private:
    std::unique_ptr<MaFenetre> mainWindow;
    QStringList messages;
};
