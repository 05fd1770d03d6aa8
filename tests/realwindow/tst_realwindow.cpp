// The built program itself, as a player meets it: started in its picture
// directory on a real X display (Xvfb), looked at on the screen and clicked
// with the mouse, then closed through File/"Exit".
#include "app/CellGeometry.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRect>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

class TestRealWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowOpensAtItsSize();
    void layoutShowsItsPictures_data();
    void layoutShowsItsPictures();
    void clickedNumbersAppearOnTheStrip();
    void selectorOpensWhereItIsClicked();
    void exitEndsTheProgramCleanly();
    void startedElsewhereFindsItsPictures();

private:
    // Starts the built program in `workingDirectory` and waits for its window.
    bool start(QProcess &process, const QString &workingDirectory, QString *id) const;
    QPoint origin(const QString &id) const;
    int visibleWindowsOf(const QProcess &process) const;
    // Where the mean colour of a cell on screen differs from its picture file.
    QString cellMismatch(const QPoint &origin, const QList<int> &cells) const;
    QImage screenshot() const;
    QRect onScreen(const QRect &inWindow) const { return inWindow.translated(windowOrigin); }
    QString xdotool(const QStringList &arguments) const;
    void click(int x, int y) const;

    QProcess program;
    QString windowId;
    QPoint windowOrigin;
};

namespace {

// The mean colour of the middle of an area: the picture's face, whatever text
// or chip sits on it, and whatever margin the button's frame takes.
QColor meanColour(const QImage &image, const QRect &area)
{
    const QRect middle = area.adjusted(area.width() / 5, area.height() / 5, -area.width() / 5,
                                       -area.height() / 5);
    qint64 r = 0, g = 0, b = 0, count = 0;
    for (int y = middle.top(); y <= middle.bottom(); ++y)
        for (int x = middle.left(); x <= middle.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            r += c.red();
            g += c.green();
            b += c.blue();
            ++count;
        }
    return count ? QColor(int(r / count), int(g / count), int(b / count)) : QColor();
}

bool near(const QColor &a, const QColor &b)
{
    const int tolerance = 48;
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

QColor pictureColour(const QString &fileName)
{
    const QImage picture(QStringLiteral(KELVORA_RUN_DIR "/") + fileName);
    return meanColour(picture, picture.rect());
}

QString describe(const QColor &c)
{
    return QStringLiteral("(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

} // namespace

QString TestRealWindow::xdotool(const QStringList &arguments) const
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    process.waitForFinished(10000);
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

void TestRealWindow::click(int x, int y) const
{
    xdotool({"mousemove", "--window", windowId, QString::number(x), QString::number(y)});
    xdotool({"click", "1"});
    QTest::qWait(150);
}

QImage TestRealWindow::screenshot() const
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

bool TestRealWindow::start(QProcess &process, const QString &workingDirectory, QString *id) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);  // its warnings show in the log
    process.setWorkingDirectory(workingDirectory);
    process.start(QStringLiteral(KELVORA_RUN_DIR "/kelvora"), {});
    if (!process.waitForStarted(10000))
        return false;

    // Wait for the main window to be mapped.
    const QString pid = QString::number(process.processId());
    for (int tries = 0; tries < 100 && id->isEmpty(); ++tries) {
        *id = xdotool({"search", "--onlyvisible", "--pid", pid, "--name", "^Kelvora V2\\.0$"})
                  .section(u'\n', 0, 0);
        if (id->isEmpty())
            QTest::qWait(100);
    }
    QTest::qWait(500);  // let it paint
    return !id->isEmpty();
}

QPoint TestRealWindow::origin(const QString &id) const
{
    const QString shell = xdotool({"getwindowgeometry", "--shell", id});
    QMap<QString, int> geometry;
    for (const QString &line : shell.split(u'\n'))
        geometry[line.section(u'=', 0, 0)] = line.section(u'=', 1).toInt();
    return {geometry.value("X"), geometry.value("Y")};
}

int TestRealWindow::visibleWindowsOf(const QProcess &process) const
{
    return xdotool({"search", "--onlyvisible", "--pid", QString::number(process.processId())})
        .split(u'\n', Qt::SkipEmptyParts)
        .size();
}

QString TestRealWindow::cellMismatch(const QPoint &origin, const QList<int> &cells) const
{
    const QImage shot = screenshot();
    for (int cell : cells) {
        const QColor shown = meanColour(shot, cellGeometry(cell).translated(origin));
        const QColor drawn = pictureColour(QStringLiteral("cas%1.png").arg(cell));
        if (!near(shown, drawn))
            return QStringLiteral("cell%1 shows %2, its picture is %3")
                .arg(cell).arg(describe(shown), describe(drawn));
    }
    return QString();
}

void TestRealWindow::initTestCase()
{
    QVERIFY2(start(program, QStringLiteral(KELVORA_RUN_DIR), &windowId),
             "no window titled \"Kelvora V2.0\"");
}

void TestRealWindow::cleanupTestCase()
{
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished(5000);
    }
}

void TestRealWindow::windowOpensAtItsSize()
{
    const QString shell = xdotool({"getwindowgeometry", "--shell", windowId});
    QMap<QString, int> geometry;
    for (const QString &line : shell.split(u'\n'))
        geometry[line.section(u'=', 0, 0)] = line.section(u'=', 1).toInt();
    QCOMPARE(geometry.value("WIDTH"), 818);
    QCOMPARE(geometry.value("HEIGHT"), 365);
    windowOrigin = QPoint(geometry.value("X"), geometry.value("Y"));

    // The embedded application icon reaches the desktop.
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {"-id", windowId, "_NET_WM_ICON"});
    QVERIFY(xprop.waitForFinished(10000));
    QVERIFY(xprop.readAllStandardOutput().contains("Icon (32 x 32)"));
}

void TestRealWindow::layoutShowsItsPictures_data()
{
    QTest::addColumn<int>("cell");
    for (int cell : {0, 1, 2, 3, 17, 36, 38, 41, 43, 45, 46, 48})
        QTest::newRow(qPrintable(QStringLiteral("cell%1").arg(cell))) << cell;
}

void TestRealWindow::layoutShowsItsPictures()
{
    QFETCH(int, cell);
    const QColor drawn = pictureColour(QStringLiteral("cas%1.png").arg(cell));
    QImage shot;
    QColor shown;
    for (int tries = 0; tries < 50; ++tries) {  // a loaded machine may paint late
        shot = screenshot();
        shown = meanColour(shot, onScreen(cellGeometry(cell)));
        if (near(shown, drawn))
            break;
        QTest::qWait(100);
    }
    shot.copy(QRect(windowOrigin, QSize(818, 365))).save(QStringLiteral("realwindow.png"));
    QVERIFY2(near(shown, drawn), qPrintable(QStringLiteral("cell%1 shows %2, its picture is %3")
                                                .arg(cell).arg(describe(shown), describe(drawn))));
}

void TestRealWindow::clickedNumbersAppearOnTheStrip()
{
    const QColor background(54, 170, 36);
    const QRect position0 = onScreen({316, 314, 31, 31});
    QVERIFY(near(meanColour(screenshot(), position0), background));

    for (int number : {1, 2, 3}) {
        const QRect cell = cellGeometry(number);
        click(cell.center().x(), cell.center().y());
    }
    const int newestFirst[] = {3, 2, 1};
    auto stripMismatch = [&](const QImage &shot) {
        for (int p = 0; p < 3; ++p) {
            const QColor shown = meanColour(shot, onScreen({316 - 32 * p, 314, 31, 31}));
            const QColor drawn = pictureColour(QStringLiteral("n%1.png").arg(newestFirst[p]));
            if (!near(shown, drawn))
                return QStringLiteral("strip position %1 shows %2, n%3.png is %4")
                    .arg(p).arg(describe(shown)).arg(newestFirst[p]).arg(describe(drawn));
        }
        return QString();
    };
    QImage after = screenshot();
    for (int tries = 0; tries < 50 && !stripMismatch(after).isEmpty(); ++tries) {
        QTest::qWait(100);
        after = screenshot();
    }
    const QString mismatch = stripMismatch(after);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    // The fourth position holds no spin yet.
    QVERIFY(near(meanColour(after, onScreen({316 - 32 * 3, 314, 31, 31})), background));
}

void TestRealWindow::selectorOpensWhereItIsClicked()
{
    // The left part of a Base Bets selector, under where the row labels
    // stand: the click must reach the selector and open its list.
    const int before = visibleWindowsOf(program);
    click(722, 50);
    for (int tries = 0; tries < 50 && visibleWindowsOf(program) <= before; ++tries)
        QTest::qWait(100);
    QVERIFY2(visibleWindowsOf(program) > before, "the Color base-bet selector did not open");
    xdotool({"key", "Escape"});
    for (int tries = 0; tries < 50 && visibleWindowsOf(program) > before; ++tries)
        QTest::qWait(100);
    QCOMPARE(visibleWindowsOf(program), before);
}

void TestRealWindow::exitEndsTheProgramCleanly()
{
    const int before = visibleWindowsOf(program);
    click(20, 10);  // the "File" menu
    for (int tries = 0; tries < 50 && visibleWindowsOf(program) <= before; ++tries)
        QTest::qWait(100);
    QVERIFY2(visibleWindowsOf(program) > before, "the File menu did not open");
    xdotool({"key", "Up"});  // the last entry, "Exit"
    xdotool({"key", "Return"});
    QVERIFY2(program.waitForFinished(10000), "the program did not end after File/Exit");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

void TestRealWindow::startedElsewhereFindsItsPictures()
{
    // Started from a directory without pictures, as a launcher or a shell
    // elsewhere would, the program still shows its layout.
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    QProcess other;
    QString id;
    QVERIFY2(start(other, elsewhere.path(), &id), "no window titled \"Kelvora V2.0\"");
    const QPoint at = origin(id);
    const QList<int> cells{0, 1, 2, 3, 36, 38, 41, 43, 45, 46, 48};
    QString mismatch = cellMismatch(at, cells);
    for (int tries = 0; tries < 50 && !mismatch.isEmpty(); ++tries) {  // a loaded machine may paint late
        QTest::qWait(100);
        mismatch = cellMismatch(at, cells);
    }
    other.kill();
    other.waitForFinished(5000);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

QTEST_MAIN(TestRealWindow)
#include "tst_realwindow.moc"
