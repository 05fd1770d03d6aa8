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
    void exitEndsTheProgramCleanly();

private:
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

void TestRealWindow::initTestCase()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);  // its warnings show in the log
    program.setWorkingDirectory(QStringLiteral(KELVORA_RUN_DIR));
    program.start(QStringLiteral(KELVORA_RUN_DIR "/kelvora"), {});
    QVERIFY2(program.waitForStarted(10000), qPrintable(program.errorString()));

    // Wait for the main window to be mapped.
    for (int tries = 0; tries < 100 && windowId.isEmpty(); ++tries) {
        windowId = xdotool({"search", "--onlyvisible", "--name", "^Kelvora V2\\.0$"}).section(u'\n', 0, 0);
        if (windowId.isEmpty())
            QTest::qWait(100);
    }
    QVERIFY2(!windowId.isEmpty(), "no window titled \"Kelvora V2.0\"");
    QTest::qWait(500);  // let it paint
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

void TestRealWindow::exitEndsTheProgramCleanly()
{
    const QString pid = QString::number(program.processId());
    auto visibleWindows = [&] {
        return xdotool({"search", "--onlyvisible", "--pid", pid}).split(u'\n', Qt::SkipEmptyParts).size();
    };
    const int before = visibleWindows();
    click(20, 10);  // the "File" menu
    for (int tries = 0; tries < 50 && visibleWindows() <= before; ++tries)
        QTest::qWait(100);
    QVERIFY2(visibleWindows() > before, "the File menu did not open");
    xdotool({"key", "Up"});  // the last entry, "Exit"
    xdotool({"key", "Return"});
    QVERIFY2(program.waitForFinished(10000), "the program did not end after File/Exit");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

QTEST_MAIN(TestRealWindow)
#include "tst_realwindow.moc"
