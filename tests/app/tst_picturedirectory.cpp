// Where the program looks for its pictures at start: the working directory
// when it holds the set, else the program's own directory, else a message.
#include "app/InformationBox.h"
#include "app/PictureDirectory.h"
#include "pictures/PictureNames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Empty files stand for the pictures: only their presence is looked at.
void putPictures(const QString &directory, int leaveOut = 0)
{
    const auto &catalogue = pictureCatalogue();
    for (std::size_t i = leaveOut; i < catalogue.size(); ++i) {
        QFile file(QDir(directory).filePath(QString::fromStdString(catalogue[i].name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
}

} // namespace

class TestPictureDirectory : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void choice_data();
    void choice();
    void missingNamesAreSummedUp();

private:
    QString startDirectory;
    QStringList titles;
    QStringList messages;
};

void TestPictureDirectory::init()
{
    startDirectory = QDir::currentPath();
    titles.clear();
    messages.clear();
    InformationBox::setHandler([this](QWidget *, const QString &title, const QString &text) {
        titles << title;
        messages << text;
    });
}

void TestPictureDirectory::cleanup()
{
    InformationBox::setHandler({});
    QDir::setCurrent(startDirectory);
}

void TestPictureDirectory::choice_data()
{
    QTest::addColumn<int>("workingLacks");  // -1: no picture at all
    QTest::addColumn<int>("programLacks");
    QTest::addColumn<QString>("endsIn");    // "working" or "program"
    QTest::addColumn<bool>("message");

    QTest::newRow("working directory holds the set") << 0 << 0 << "working" << false;
    QTest::newRow("working directory alone holds it") << 0 << -1 << "working" << false;
    QTest::newRow("only the program's directory holds it") << -1 << 0 << "program" << false;
    QTest::newRow("a partial set is not a set") << 3 << 0 << "program" << false;
    QTest::newRow("neither holds it") << -1 << -1 << "working" << true;
    QTest::newRow("neither holds all of it") << 5 << 1 << "working" << true;
}

void TestPictureDirectory::choice()
{
    QFETCH(int, workingLacks);
    QFETCH(int, programLacks);
    QFETCH(QString, endsIn);
    QFETCH(bool, message);

    QTemporaryDir working, program;
    QVERIFY(working.isValid() && program.isValid());
    if (workingLacks >= 0)
        putPictures(working.path(), workingLacks);
    if (programLacks >= 0)
        putPictures(program.path(), programLacks);
    QVERIFY(QDir::setCurrent(working.path()));

    choosePictureDirectory(program.path());

    const QString expected = endsIn == u"working" ? working.path() : program.path();
    QCOMPARE(QDir::current().canonicalPath(), QDir(expected).canonicalPath());
    QCOMPARE(messages.size(), message ? 1 : 0);
    if (message) {
        QCOMPARE(titles, QStringList{QStringLiteral("Information")});
        const QString &text = messages.first();
        QVERIFY2(text.contains(QDir::toNativeSeparators(QDir::currentPath())), qPrintable(text));
        QVERIFY2(text.contains(QDir::toNativeSeparators(program.path())), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("cas0.png")), qPrintable(text));
    }
}

void TestPictureDirectory::missingNamesAreSummedUp()
{
    QTemporaryDir empty, partial;
    QVERIFY(empty.isValid() && partial.isValid());
    putPictures(partial.path(), 10);

    QVERIFY(QDir::setCurrent(empty.path()));
    choosePictureDirectory(QString());
    QVERIFY(QDir::setCurrent(partial.path()));
    choosePictureDirectory(QString());

    const int total = int(pictureCatalogue().size());
    const QString first = QString::fromStdString(pictureCatalogue().front().name);
    const QString last = QString::fromStdString(pictureCatalogue().back().name);
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages[0], QStringLiteral("The layout cannot show its pictures.\n"
                                         "All %1 picture files (%2 to %3) are missing.\n"
                                         "Looked in:\n%4")
                              .arg(total)
                              .arg(first, last, QDir::toNativeSeparators(empty.path())));
    QVERIFY2(messages[1].contains(QStringLiteral("Missing picture files: %1, ").arg(first)),
             qPrintable(messages[1]));
    QVERIFY2(messages[1].contains(QStringLiteral(" and 2 more.")), qPrintable(messages[1]));
    QCOMPARE(missingPictures(partial.path()).size(), 10);
}

QTEST_GUILESS_MAIN(TestPictureDirectory)
#include "tst_picturedirectory.moc"
