// The picture generator's rules, called directly: what it refuses to draw
// stops the build instead of turning into a wrong picture.
#include "pictures/PictureNames.h"
#include "tools/picturegen/CellFace.h"
#include "tools/picturegen/ChipPainter.h"
#include "tools/picturegen/FittedText.h"
#include "tools/picturegen/PictureError.h"
#include "tools/picturegen/PictureFonts.h"
#include "tools/picturegen/PictureRenderer.h"
#include "tools/picturegen/StakeAmount.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(PictureEntry)

class TestPictureRules : public QObject {
    Q_OBJECT
private slots:
    void cellFaces_data();
    void cellFaces();
    void chipColours_data();
    void chipColours();
    void refusedEntries_data();
    void refusedEntries();
    void textFitsOrFails();
    void missingFontFails();
    void stakeAmountInMoney_data();
    void stakeAmountInMoney();
    void checkMarksAnIncompleteSetAndRemovesStalePictures();
};

void TestPictureRules::cellFaces_data()
{
    QTest::addColumn<int>("cell");
    QTest::addColumn<bool>("known");
    QTest::addColumn<QString>("caption");
    QTest::newRow("zero") << 0 << true << "0";
    QTest::newRow("36") << 36 << true << "36";
    QTest::newRow("column") << 37 << true << "2 to 1";
    QTest::newRow("19-36") << 48 << true << "19-36";
    QTest::newRow("red field") << 45 << true << "";
    QTest::newRow("below the layout") << -1 << false << "";
    QTest::newRow("past the layout") << 49 << false << "";
}

void TestPictureRules::cellFaces()
{
    QFETCH(int, cell);
    QFETCH(bool, known);
    QFETCH(QString, caption);
    const std::optional<CellFace> face = cellFace(cell);
    QCOMPARE(face.has_value(), known);
    if (face)
        QCOMPARE(face->caption, caption);
    QCOMPARE(numberFace(cell).has_value(), cell >= 0 && cell <= 36);
}

void TestPictureRules::chipColours_data()
{
    QTest::addColumn<int>("units");
    QTest::addColumn<bool>("known");
    for (int units : {1, 2, 3, 4, 8, 9, 16, 27, 32})
        QTest::newRow(qPrintable(QString::number(units))) << units << true;
    for (int units : {0, 5, 6, 64, -1})
        QTest::newRow(qPrintable(QStringLiteral("unknown %1").arg(units))) << units << false;
}

void TestPictureRules::chipColours()
{
    QFETCH(int, units);
    QFETCH(bool, known);
    QCOMPARE(chipColour(units).has_value(), known);
}

void TestPictureRules::refusedEntries_data()
{
    using Kind = PictureEntry::Kind;
    QTest::addColumn<PictureEntry>("entry");
    QTest::addColumn<QString>("reason");
    auto row = [](const char *tag, const PictureEntry &entry, const char *reason) {
        QTest::newRow(tag) << entry << QString::fromLatin1(reason);
    };
    row("stake of an unknown amount", {"cas455.png", Kind::Stake, 45, 5, false}, "5 units is no stake of cell 45");
    row("tenths of an unknown amount", {"cas4306.png", Kind::TenthStake, 43, 6, true}, "6 units is no stake");
    row("three-way amount on an even chance", {"cas433.png", Kind::Stake, 43, 3, false}, "3 units is no stake");
    row("even-chance amount on a dozen", {"cas40032.png", Kind::TenthStake, 40, 32, true}, "32 units is no stake");
    row("stake on a number", {"cas51.png", Kind::Stake, 5, 1, false}, "cell 5 takes no stakes");
    row("stake past the layout", {"cas601.png", Kind::Stake, 60, 1, false}, "cell 60 is not a cell");
    row("plain cell past the layout", {"cas49.png", Kind::Plain, 49, 0, false}, "cell 49 is not a cell");
    row("Full Num off the numbers", {"cas401.png", Kind::FullNumStake, 40, 1, false}, "not cell 40");
    row("Full Num of two units", {"cas112.png", Kind::FullNumStake, 1, 2, false}, "one base bet, not 2");
    row("strip picture of no number", {"n37.png", Kind::History, 37, 0, false}, "37 is not a number");
}

void TestPictureRules::refusedEntries()
{
    QFETCH(PictureEntry, entry);
    QFETCH(QString, reason);
    try {
        renderPicture(entry);
        QFAIL("drawn");
    } catch (const PictureError &error) {
        QVERIFY2(QString::fromUtf8(error.what()).contains(reason), error.what());
    }
}

void TestPictureRules::textFitsOrFails()
{
    const QFont font = fittedFont(QStringLiteral("3.2"), PictureFont::Amount, QSizeF(40, 20), 30, minimumAmountInk);
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(QStringLiteral("3.2"));
    QVERIFY(ink.width() <= 40 && ink.height() <= 20 && ink.height() >= minimumAmountInk);
    QVERIFY_THROWS_EXCEPTION(PictureError, fittedFont(QStringLiteral("88888"), PictureFont::Amount,
                                                      QSizeF(20, 20), 30, minimumAmountInk));
}

void TestPictureRules::missingFontFails()
{
    QVERIFY_THROWS_EXCEPTION(PictureError, installedBoldFont(QStringLiteral("Kelvora No Such Face"), 12));
    QCOMPARE(installedBoldFont(pictureFontFamily(PictureFont::Amount), 12).family(),
             pictureFontFamily(PictureFont::Amount));
}

void TestPictureRules::stakeAmountInMoney_data()
{
    QTest::addColumn<int>("units");
    QTest::addColumn<bool>("tenths");
    QTest::addColumn<QString>("amount");
    QTest::newRow("1") << 1 << false << "1";
    QTest::newRow("16") << 16 << false << "16";
    QTest::newRow("27") << 27 << false << "27";
    QTest::newRow("32") << 32 << false << "32";
    QTest::newRow("0.1") << 1 << true << "0.1";
    QTest::newRow("0.4") << 4 << true << "0.4";
    QTest::newRow("0.9") << 9 << true << "0.9";
    QTest::newRow("1.6") << 16 << true << "1.6";
    QTest::newRow("2.7") << 27 << true << "2.7";
    QTest::newRow("3.2") << 32 << true << "3.2";
}

void TestPictureRules::stakeAmountInMoney()
{
    QFETCH(int, units);
    QFETCH(bool, tenths);
    QFETCH(QString, amount);
    QCOMPARE(QString::fromStdString(stakeAmountText(units, tenths)), amount);
}

void TestPictureRules::checkMarksAnIncompleteSetAndRemovesStalePictures()
{
    // The build runs this check every time: it must ask for a redraw when a
    // picture is missing, and only then, and clear out old pictures, but
    // keep the program that shares the directory.
    QTemporaryDir run;
    QVERIFY(run.isValid());
    QDir dir(run.path());
    auto createFile = [&dir](const std::string &name) {
        QFile file(dir.filePath(QString::fromStdString(name)));
        return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
    };
    const QString marker = dir.filePath(QStringLiteral("pictures.checked"));
    auto check = [&run, &marker] {
        QProcess generator;
        generator.start(QStringLiteral(KELVORA_PICTURE_GENERATOR), {"--check", run.path(), marker});
        return generator.waitForFinished(30000) && generator.exitStatus() == QProcess::NormalExit
            && generator.exitCode() == 0;
    };
    const QDateTime longAgo(QDate(2000, 1, 1), QTime(0, 0));
    auto markerRewritten = [&marker, &longAgo] {
        return QFileInfo(marker).lastModified() > longAgo.addDays(1);
    };
    auto ageMarker = [&marker, &longAgo] {
        QFile file(marker);
        return file.open(QIODevice::ReadWrite) && file.setFileTime(longAgo, QFileDevice::FileModificationTime);
    };

    QVERIFY(createFile("kelvora"));
    QVERIFY(createFile(plainPicture(1)));
    QVERIFY(createFile("cas455.png"));
    QVERIFY(check());
    QVERIFY(QFile::exists(marker));
    QVERIFY(dir.exists(QStringLiteral("kelvora")));
    QVERIFY(dir.exists(QStringLiteral("cas1.png")));
    QVERIFY(!dir.exists(QStringLiteral("cas455.png")));

    for (const PictureEntry &entry : pictureCatalogue())
        QVERIFY(createFile(entry.name));
    QVERIFY(ageMarker());
    QVERIFY(check());
    QVERIFY2(!markerRewritten(), "a complete set is not drawn again");

    QVERIFY(dir.remove(QStringLiteral("n17.png")));
    QVERIFY(check());
    QVERIFY2(markerRewritten(), "a missing picture has the set drawn again");
}

QTEST_MAIN(TestPictureRules)
#include "tst_picturerules.moc"
