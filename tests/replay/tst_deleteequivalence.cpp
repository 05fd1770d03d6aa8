// "Delete" must leave the layout exactly as if the spins that remain had been
// entered without it: random games with random Deletes, checked against a
// second window that only ever saw the remaining spins.
#include "app/ApplicationLook.h"
#include "app/ButtonPicture.h"
#include "app/InformationBox.h"
#include "app/MaFenetre.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

class TestDeleteEquivalence : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        applyApplicationLook(*qApp);
        InformationBox::setHandler([](QWidget *, const QString &, const QString &) {});
    }
    void cleanupTestCase() { InformationBox::setHandler({}); }
    void picturesMatchAGameWithoutDelete_data();
    void picturesMatchAGameWithoutDelete();
};

namespace {

void setThresholds(MaFenetre &w, const QList<int> &chances)
{
    QComboBox *const combos[] = {w.colorChanceCombo, w.parityChanceCombo, w.lowHighChanceCombo,
                                 w.columnChanceCombo, w.dozenChanceCombo, w.fullNumChanceCombo};
    for (int f = 0; f < 6; ++f)
        combos[f]->setCurrentIndex(chances[f]);
}

QStringList layout(const MaFenetre &w)
{
    QStringList pictures;
    for (int k = 0; k < 49; ++k)
        pictures << buttonPicture(w.cell(k));
    return pictures;
}

} // namespace

void TestDeleteEquivalence::picturesMatchAGameWithoutDelete_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("actions");
    for (quint32 seed = 1; seed <= 12; ++seed)
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed << 160;
    QTest::newRow("long game") << quint32(99) << 1200;
}

void TestDeleteEquivalence::picturesMatchAGameWithoutDelete()
{
    QFETCH(quint32, seed);
    QFETCH(int, actions);
    QRandomGenerator random(seed);
    QList<int> chances;
    for (int f = 0; f < 6; ++f)
        chances << int(random.bounded(10));

    MaFenetre played;
    setThresholds(played, chances);
    QList<int> remaining;
    int deletes = 0;
    for (int a = 0; a < actions; ++a) {
        // A Delete now and then, sometimes several in a row.
        if (!remaining.isEmpty() && random.bounded(5) == 0) {
            const int run = 1 + int(random.bounded(3));
            for (int d = 0; d < run && !remaining.isEmpty(); ++d, ++deletes) {
                played.deleteButton->click();
                remaining.removeLast();
            }
            continue;
        }
        // Keep the zero out of the first three spins so that every family advises.
        const int number = remaining.size() < 3 ? 1 + int(random.bounded(36)) : int(random.bounded(37));
        played.cell(number)->click();
        remaining << number;

        if (a % 40 == 39 || a == actions - 1) {
            MaFenetre fresh;
            setThresholds(fresh, chances);
            for (int n : remaining)
                fresh.cell(n)->click();
            const QStringList expected = layout(fresh);
            const QStringList actual = layout(played);
            for (int k = 0; k < 49; ++k)
                QVERIFY2(actual[k] == expected[k],
                         qPrintable(QStringLiteral("seed %1, action %2, cell%3: %4, expected %5")
                                        .arg(seed).arg(a).arg(k).arg(actual[k], expected[k])));
        }
    }
    QVERIFY(deletes > 0);
}

QTEST_MAIN(TestDeleteEquivalence)
#include "tst_deleteequivalence.moc"
