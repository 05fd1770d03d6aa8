// Long random sessions on the real window, as a careless player would click:
// spins, Delete, the resets, the size buttons, the switches and every
// selector, with every message box closed at once. After every action the
// state behind the layout must still hang together. A failing session is
// written out as a script for kelvora-replay.
#include "app/ButtonPicture.h"
#include "app/MaFenetre.h"
#include "input/SpinEncoding.h"
#include "pictures/PictureNames.h"
#include "replay/ReplaySession.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

class TestAbuse : public QObject {
    Q_OBJECT
private slots:
    void randomSession_data();
    void randomSession();
};

namespace {

const QStringList families = {"color", "parity", "lowhigh", "column", "dozen", "fullnum"};

// One random action in the driver's language. A "long" session never starts
// over and rarely deletes, so it runs far past the 2,999 stored spins.
QString randomAction(QRandomGenerator &random, bool longSession)
{
    const int roll = int(random.bounded(1000));
    if (roll < (longSession ? 900 : 700))
        return QStringLiteral("spin %1").arg(random.bounded(37));
    if (roll < (longSession ? 930 : 820))
        return QStringLiteral("delete");
    if (roll < 850)
        return QStringLiteral("update");
    if (roll < 865)
        return QStringLiteral("removebets");
    if (roll < 880)
        return random.bounded(2) ? QStringLiteral("collapse") : QStringLiteral("expand");
    if (roll < 910)
        return QStringLiteral("check %1 %2").arg(families[random.bounded(6)]).arg(random.bounded(2));
    if (roll < 940)
        return QStringLiteral("basebet %1 %2").arg(families[random.bounded(6)]).arg(random.bounded(2));
    if (roll < 970)
        return QStringLiteral("chance %1 %2").arg(families[random.bounded(6)]).arg(random.bounded(10));
    if (roll < 985)
        return QStringLiteral("total %1").arg(random.bounded(30));
    if (roll < 990)
        return QStringLiteral("defaults");
    if (longSession)
        return QStringLiteral("update");
    return random.bounded(2) ? QStringLiteral("alldelete") : QStringLiteral("restart");
}

// Returns "" when the window's state is sound, else what is wrong.
QString checkState(const MaFenetre &w, bool historyFull)
{
    const int stored = storedSpins(w.numberHistory);
    if (stored > countedHistorySize)
        return QStringLiteral("stored count %1").arg(stored);

    std::array<int, numberCount> counted{};
    for (int i = 0; i < historySize; ++i) {
        const int n = w.numberHistory[i];
        const int family[5] = {w.colorHistory[i], w.lowHighHistory[i], w.parityHistory[i],
                               w.columnHistory[i], w.dozenHistory[i]};
        if (n >= 1 && n <= 37) {
            const int number = n == 37 ? 0 : n;
            const int codes[5] = {colorCode(number), lowHighCode(number), parityCode(number),
                                  columnCode(number), dozenCode(number)};
            for (int f = 0; f < 5; ++f)
                if (family[f] != codes[f])
                    return QStringLiteral("history %1 of entry %2 is %3 for number %4")
                        .arg(f).arg(i).arg(family[f]).arg(number);
            if (i < countedHistorySize)
                ++counted[number];
            if (i < countedHistorySize && i >= stored)
                return QStringLiteral("spin at entry %1 beyond the stored %2").arg(i).arg(stored);
        } else if (n == 0) {
            for (int f = 0; f < 5; ++f)
                if (family[f] != family[0] || (family[f] != 0 && family[f] != removedMark))
                    return QStringLiteral("empty entry %1 holds %2 in history %3").arg(i).arg(family[f]).arg(f);
        } else {
            return QStringLiteral("numberHistory %1 holds %2").arg(i).arg(n);
        }
    }
    if (!historyFull && counted != w.numberHits)
        return QStringLiteral("numberHits differ from the history");

    const struct {
        const char *name;
        int value;
        int last;
    } settled[] = {{"color", w.colorSettledIndex, 998},   {"parity", w.paritySettledIndex, 998},
                   {"lowhigh", w.lowHighSettledIndex, 998}, {"column", w.columnSettledIndex, 1497},
                   {"dozen", w.dozenSettledIndex, 1497}};
    for (const auto &s : settled)
        if (s.value < 0 || s.value > s.last)
            return QStringLiteral("%1 settled index %2").arg(s.name).arg(s.value);

    for (int k = 0; k < cellCount; ++k) {
        const QString picture = buttonPicture(w.cell(k));
        if (!isKnownPicture(picture.toStdString()))
            return QStringLiteral("cell%1 shows %2").arg(k).arg(picture);
    }
    for (int p = 0; p < stripLength; ++p) {
        const QString picture = buttonPicture(w.historyButton(p));
        if (!picture.isEmpty() && !isKnownPicture(picture.toStdString()))
            return QStringLiteral("historyButton%1 shows %2").arg(p).arg(picture);
    }
    return {};
}

} // namespace

void TestAbuse::randomSession_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("actions");
    QTest::addColumn<bool>("longSession");
    for (quint32 seed = 1; seed <= 6; ++seed)
        QTest::newRow(qPrintable(QStringLiteral("seed%1").arg(seed))) << seed << 12500 << false;
    for (quint32 seed = 7; seed <= 8; ++seed)
        QTest::newRow(qPrintable(QStringLiteral("seed%1").arg(seed))) << seed << 12500 << true;
}

void TestAbuse::randomSession()
{
    QFETCH(quint32, seed);
    QFETCH(int, actions);
    QFETCH(bool, longSession);
    QRandomGenerator random(seed);
    ReplaySession session;
    QStringList script;
    bool historyFull = false;
    int mostStored = 0;

    for (int a = 0; a < actions; ++a) {
        const QString action = randomAction(random, longSession);
        script << action;
        if (action.startsWith(u"spin") && storedSpins(session.window().numberHistory) == countedHistorySize)
            historyFull = true;  // this spin replaces entry 2999: the hits count more than is stored
        if (action == u"alldelete" || action == u"restart")
            historyFull = false;
        QString error;
        QVERIFY2(session.perform(action, &error), qPrintable(error));
        mostStored = std::max(mostStored, storedSpins(session.window().numberHistory));

        const QString fault = checkState(session.window(), historyFull);
        if (!fault.isEmpty()) {
            const QString path = QDir::current().absoluteFilePath(QStringLiteral("abuse-seed%1.script").arg(seed));
            QFile file(path);
            if (file.open(QIODevice::WriteOnly | QIODevice::Text))
                file.write((script.join(u'\n') + u'\n').toUtf8());
            QFAIL(qPrintable(QStringLiteral("seed %1, action %2 (%3): %4; replay with kelvora-replay < %5")
                                 .arg(seed).arg(a + 1).arg(action, fault, path)));
        }
    }
    if (longSession)
        QVERIFY2(historyFull, "a long session should run past the full history");
    qInfo("seed %u: %d actions, at most %d spins stored", seed, actions, mostStored);
}

QTEST_MAIN(TestAbuse)
#include "tst_abuse.moc"
