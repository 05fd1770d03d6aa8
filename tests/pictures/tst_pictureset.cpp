#include "pictures/PictureNames.h"
#include "tools/picturegen/StakeAmount.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QTest>

#include <algorithm>
#include <map>

namespace {

const QDir pictureDir(QStringLiteral(KELVORA_PICTURE_DIR));
const QDir iconDir(QStringLiteral(KELVORA_ICON_DIR));

QImage picture(const std::string &name)
{
    return QImage(pictureDir.filePath(QString::fromStdString(name)));
}

enum class Shade { Red, Black, Green };

bool hasShade(QRgb pixel, Shade shade)
{
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    switch (shade) {
    case Shade::Red: return r > 150 && g < 90 && b < 90;
    case Shade::Black: return r < 60 && g < 60 && b < 60;
    case Shade::Green: return g > 90 && g > r + 50 && g > b + 30;
    }
    return false;
}

double shareOf(const QImage &image, Shade shade)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    int matching = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x)
            matching += hasShade(rgb.pixel(x, y), shade) ? 1 : 0;
    }
    return double(matching) / (rgb.width() * rgb.height());
}

Shade shadeOfNumber(int number)
{
    static const std::vector<int> reds{1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
    if (number == 0)
        return Shade::Green;
    return std::count(reds.begin(), reds.end(), number) ? Shade::Red : Shade::Black;
}

} // namespace

Q_DECLARE_METATYPE(Shade)

class TestPictureSet : public QObject {
    Q_OBJECT
private slots:
    void everyNamedPictureIsAReadablePngOfItsSize_data();
    void everyNamedPictureIsAReadablePngOfItsSize();
    void numbersShowTheirColour_data();
    void numbersShowTheirColour();
    void colourFieldsShowTheirColour_data();
    void colourFieldsShowTheirColour();
    void stakePicturesShowAChipOnTheCell();
    void everyStakeOfACellLooksDifferent();
    void applicationIcon();
    void stakeAmountInMoney_data();
    void stakeAmountInMoney();
};

void TestPictureSet::everyNamedPictureIsAReadablePngOfItsSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    for (const PictureEntry &entry : pictureCatalogue()) {
        const PictureSize size = entry.kind == PictureEntry::Kind::History ? historyPictureSize
                                                                         : cellPictureSize(entry.cell);
        QTest::newRow(entry.name.c_str()) << QString::fromStdString(entry.name)
                                         << QSize(size.width, size.height);
    }
}

void TestPictureSet::everyNamedPictureIsAReadablePngOfItsSize()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QImageReader reader(pictureDir.filePath(name));
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
}

void TestPictureSet::numbersShowTheirColour_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Shade>("shade");
    for (int number = 0; number <= 36; ++number) {
        const std::string cell = plainPicture(number);
        const std::string strip = historyPicture(number == 0 ? 37 : number);
        QTest::newRow(cell.c_str()) << QString::fromStdString(cell) << shadeOfNumber(number);
        QTest::newRow(strip.c_str()) << QString::fromStdString(strip) << shadeOfNumber(number);
    }
}

void TestPictureSet::numbersShowTheirColour()
{
    QFETCH(QString, name);
    QFETCH(Shade, shade);
    const QImage image = picture(name.toStdString());
    QVERIFY(!image.isNull());
    QVERIFY2(shareOf(image, shade) > 0.5, "the number's colour covers most of the picture");
}

void TestPictureSet::colourFieldsShowTheirColour_data()
{
    QTest::addColumn<int>("cell");
    QTest::addColumn<Shade>("shade");
    QTest::addColumn<Shade>("otherShade");
    QTest::newRow("red field") << 45 << Shade::Red << Shade::Black;
    QTest::newRow("black field") << 46 << Shade::Black << Shade::Red;
}

void TestPictureSet::colourFieldsShowTheirColour()
{
    QFETCH(int, cell);
    QFETCH(Shade, shade);
    QFETCH(Shade, otherShade);
    const QImage image = picture(plainPicture(cell));
    QVERIFY(!image.isNull());
    QVERIFY(hasShade(image.pixel(image.width() / 2, image.height() / 2), shade));
    QVERIFY(shareOf(image, shade) > 0.3);
    QCOMPARE(shareOf(image, otherShade), 0.0);
}

void TestPictureSet::stakePicturesShowAChipOnTheCell()
{
    for (const PictureEntry &entry : pictureCatalogue()) {
        if (entry.kind != PictureEntry::Kind::Stake && entry.kind != PictureEntry::Kind::TenthStake
            && entry.kind != PictureEntry::Kind::FullNumStake)
            continue;
        const QImage stake = picture(entry.name);
        const QImage plain = picture(plainPicture(entry.cell));
        QVERIFY2(!stake.isNull() && !plain.isNull(), entry.name.c_str());
        QVERIFY2(stake != plain, entry.name.c_str());
    }
    // The Full Num picture goes on red and black numbers alike.
    const QImage fullNum = picture(fullNumStakePicture(1, false));
    QVERIFY(shareOf(fullNum, Shade::Red) < 0.2);
    QVERIFY(shareOf(fullNum, Shade::Black) < 0.2);
}

void TestPictureSet::everyStakeOfACellLooksDifferent()
{
    // A stake the player cannot tell from another would be a wrong bet.
    std::map<int, std::vector<std::pair<std::string, QImage>>> stakesByCell;
    for (const PictureEntry &entry : pictureCatalogue()) {
        if (entry.kind != PictureEntry::Kind::Plain && entry.kind != PictureEntry::Kind::History)
            stakesByCell[entry.cell].emplace_back(entry.name, picture(entry.name));
    }
    for (const auto &[cell, stakes] : stakesByCell) {
        for (std::size_t i = 0; i < stakes.size(); ++i) {
            for (std::size_t j = i + 1; j < stakes.size(); ++j) {
                const std::string pair = stakes[i].first + " / " + stakes[j].first;
                QVERIFY2(stakes[i].second != stakes[j].second, pair.c_str());
            }
        }
    }
}

void TestPictureSet::applicationIcon()
{
    const QImage icon(iconDir.filePath(QStringLiteral("IDI_ICON1.png")));
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.size(), QSize(32, 32));
    QVERIFY(qAlpha(icon.pixel(16, 16)) == 255);
}

void TestPictureSet::stakeAmountInMoney_data()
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

void TestPictureSet::stakeAmountInMoney()
{
    QFETCH(int, units);
    QFETCH(bool, tenths);
    QFETCH(QString, amount);
    QCOMPARE(QString::fromStdString(stakeAmountText(units, tenths)), amount);
}

QTEST_APPLESS_MAIN(TestPictureSet)
#include "tst_pictureset.moc"
