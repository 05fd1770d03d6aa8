// Runs every script of scripts/ through kelvora-replay and checks its output
// against the script's .expected file. Each expected line describes the state
// after one action: the action after the one before, or the action numbered
// by its "at" key. It lists only the keys it checks, at any depth: "cells" or
// "hits" given as an object of index to value check those entries only.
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

QString compact(const QJsonValue &value)
{
    const QJsonDocument document = value.isObject() ? QJsonDocument(value.toObject())
                                                    : QJsonDocument(QJsonArray{value});
    return QString::fromUtf8(document.toJson(QJsonDocument::Compact));
}

// Compares what is expected with what was reported. An expected object checks
// only its own keys, against an object or, with numbers as keys, an array.
QString mismatch(const QJsonValue &expected, const QJsonValue &actual, const QString &path)
{
    if (expected.isObject() && (actual.isObject() || actual.isArray())) {
        const QJsonObject wanted = expected.toObject();
        for (auto it = wanted.begin(); it != wanted.end(); ++it) {
            const QJsonValue got = actual.isObject() ? actual.toObject().value(it.key())
                                                     : actual.toArray().at(it.key().toInt());
            const QString why = mismatch(it.value(), got, path + u'.' + it.key());
            if (!why.isEmpty())
                return why;
        }
        return {};
    }
    if (expected != actual)
        return QStringLiteral("%1 is %2, expected %3").arg(path, compact(actual), compact(expected));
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
    const QByteArray script = readFile(scriptPath);
    int actions = 0;
    for (const QByteArray &line : script.split('\n'))
        actions += !line.trimmed().isEmpty() && !line.trimmed().startsWith('#');

    const Run run = replay(script);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.lines.size(), actions);

    int action = 0;
    int checked = 0;
    for (const QByteArray &line : readFile(expectedPath).split('\n')) {
        if (line.trimmed().isEmpty() || line.startsWith('#'))
            continue;
        QJsonParseError parseError{};
        QJsonObject expected = QJsonDocument::fromJson(line, &parseError).object();
        QVERIFY2(parseError.error == QJsonParseError::NoError, line.constData());
        action = expected.contains(u"at") ? expected.take(u"at").toInt() : action + 1;
        QVERIFY2(action >= 1 && action <= actions, line.constData());
        const QString why = mismatch(expected, QJsonDocument::fromJson(run.lines[action - 1]).object(), QString());
        QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("action %1: %2").arg(action).arg(why)));
        ++checked;
    }
    QVERIFY(checked > 0);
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
