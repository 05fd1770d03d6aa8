// Runs every script of scripts/ through kelvora-replay and compares each
// output line with the line of the same number in the script's .expected
// file. An expected line lists only the keys it checks; "cells" may be given
// as an object of cell number to picture, to check a few cells only.
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

class TestReplayScripts : public QObject {
    Q_OBJECT
private slots:
    void script_data();
    void script();
    void malformedLineStopsWithItsNumber_data();
    void malformedLineStopsWithItsNumber();
};

namespace {

struct Run {
    int exitCode;
    QList<QByteArray> lines;
    QByteArray errors;
};

Run replay(const QByteArray &input)
{
    QProcess process;
    process.start(QStringLiteral(KELVORA_REPLAY), {});
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(300000))
        process.kill();
    QList<QByteArray> lines = process.readAllStandardOutput().split('\n');
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return {process.exitCode(), lines, process.readAllStandardError()};
}

QString mismatch(const QJsonObject &expected, const QJsonObject &actual)
{
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        const QJsonValue got = actual.value(it.key());
        if (it.key() == u"cells" && it.value().isObject()) {
            const QJsonObject cells = it.value().toObject();
            for (auto cell = cells.begin(); cell != cells.end(); ++cell) {
                const QJsonValue picture = got.toArray().at(cell.key().toInt());
                if (picture != cell.value())
                    return QStringLiteral("cell%1 is %2, expected %3")
                        .arg(cell.key(), picture.toString(), cell.value().toString());
            }
            continue;
        }
        if (got != it.value())
            return QStringLiteral("%1 is %2, expected %3")
                .arg(it.key(),
                     QString::fromUtf8(QJsonDocument(QJsonObject{{it.key(), got}}).toJson(QJsonDocument::Compact)),
                     QString::fromUtf8(QJsonDocument(QJsonObject{{it.key(), it.value()}}).toJson(QJsonDocument::Compact)));
    }
    return {};
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void TestReplayScripts::script_data()
{
    QTest::addColumn<QString>("scriptPath");
    const QDir dir(QStringLiteral(KELVORA_SCRIPT_DIR));
    for (const QString &name : dir.entryList({QStringLiteral("*.script")}, QDir::Files, QDir::Name))
        QTest::newRow(qPrintable(name)) << dir.filePath(name);
}

void TestReplayScripts::script()
{
    QFETCH(QString, scriptPath);
    QString expectedPath = scriptPath;
    expectedPath.replace(QStringLiteral(".script"), QStringLiteral(".expected"));
    const Run run = replay(readFile(scriptPath));
    QCOMPARE(run.exitCode, 0);

    QList<QByteArray> expectedLines;
    for (const QByteArray &line : readFile(expectedPath).split('\n'))
        if (!line.trimmed().isEmpty() && !line.startsWith('#'))
            expectedLines << line;
    QCOMPARE(run.lines.size(), expectedLines.size());
    for (int i = 0; i < expectedLines.size(); ++i) {
        QJsonParseError parseError{};
        const QJsonObject expected = QJsonDocument::fromJson(expectedLines[i], &parseError).object();
        QVERIFY2(parseError.error == QJsonParseError::NoError, qPrintable(QStringLiteral("bad expected line %1").arg(i + 1)));
        const QJsonObject actual = QJsonDocument::fromJson(run.lines[i]).object();
        const QString why = mismatch(expected, actual);
        QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("action %1: %2").arg(i + 1).arg(why)));
    }
}

void TestReplayScripts::malformedLineStopsWithItsNumber_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("error");
    QTest::addColumn<int>("reported");
    QTest::newRow("unknown verb") << QByteArray("spin 1\n\n# note\nfly\nspin 2\n") << QByteArray("line 4:") << 1;
    QTest::newRow("number out of range") << QByteArray("spin 37\n") << QByteArray("line 1:") << 0;
    QTest::newRow("missing argument") << QByteArray("spin 3\nbasebet color\n") << QByteArray("line 2:") << 1;
    QTest::newRow("unknown family") << QByteArray("check colour 1\n") << QByteArray("line 1:") << 0;
    QTest::newRow("index past the items") << QByteArray("chance dozen 10\n") << QByteArray("line 1:") << 0;
}

void TestReplayScripts::malformedLineStopsWithItsNumber()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, error);
    QFETCH(int, reported);
    const Run run = replay(input);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.errors.contains(error), run.errors.constData());
    // Only the actions before the bad line were reported.
    QCOMPARE(run.lines.size(), reported);
}

QTEST_GUILESS_MAIN(TestReplayScripts)
#include "tst_replayscripts.moc"
