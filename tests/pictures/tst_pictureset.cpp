#include "pictures/PictureNames.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QTest>

#include <algorithm>
#include <cmath>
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

int distance(QRgb a, QRgb b)
{
    return int(std::hypot(qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b)));
}

bool saturated(QRgb pixel)
{
    const int high = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    const int low = std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    return high - low >= 60;
}

// The pixels at a given distance inside the picture's edge.
std::vector<QRgb> ring(const QImage &image, int inset)
{
    std::vector<QRgb> pixels;
    const int right = image.width() - 1 - inset, bottom = image.height() - 1 - inset;
    for (int x = inset; x <= right; ++x) {
        pixels.push_back(image.pixel(x, inset));
        pixels.push_back(image.pixel(x, bottom));
    }
    for (int y = inset + 1; y < bottom; ++y) {
        pixels.push_back(image.pixel(inset, y));
        pixels.push_back(image.pixel(right, y));
    }
    return pixels;
}

QRgb commonest(const std::vector<QRgb> &pixels)
{
    std::map<QRgb, int> counts;
    for (QRgb pixel : pixels)
        ++counts[pixel];
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto &a, const auto &b) { return a.second < b.second; })
        ->first;
}

// The light face of chips and plaques, and the dark ink of their amounts.
bool onFace(QRgb pixel)
{
    return std::abs(qRed(pixel) - 250) <= 10 && std::abs(qGreen(pixel) - 246) <= 10
        && std::abs(qBlue(pixel) - 232) <= 10;
}

bool isInk(QRgb pixel)
{
    return !saturated(pixel) && qGray(pixel) < 135;
}

// The height of the dark ink that lies on the light face, row by row
// between the face's first and last pixel: the amount's digits.
int amountInkHeight(const QImage &image)
{
    int first = -1, last = -1;
    for (int y = 0; y < image.height(); ++y) {
        int faceLeft = -1, faceRight = -1;
        for (int x = 0; x < image.width(); ++x) {
            if (onFace(image.pixel(x, y))) {
                faceLeft = faceLeft < 0 ? x : faceLeft;
                faceRight = x;
            }
        }
        bool ink = false;
        for (int x = faceLeft + 1; faceLeft >= 0 && x < faceRight && !ink; ++x)
            ink = isInk(image.pixel(x, y));
        if (ink) {
            first = first < 0 ? y : first;
            last = y;
        }
    }
    return first < 0 ? 0 : last - first + 1;
}

// The pixels of a stake picture that its cell at rest does not have, the
// border left aside: the chip or plaque with its shadow.
std::vector<bool> tokenMask(const QImage &stake, const QImage &rest)
{
    std::vector<bool> mask(std::size_t(stake.width()) * stake.height());
    for (int y = 2; y < stake.height() - 2; ++y)
        for (int x = 2; x < stake.width() - 2; ++x)
            mask[std::size_t(y) * stake.width() + x] = distance(stake.pixel(x, y), rest.pixel(x, y)) > 40;
    return mask;
}

// A picture of the cell at rest for a stake picture: the plain picture, or
// for Full Num, whose picture serves every number, the bare ground.
QImage restingCell(const PictureEntry &entry, const QImage &stake)
{
    if (entry.kind != PictureEntry::Kind::FullNumStake)
        return picture(plainPicture(entry.cell)).convertToFormat(QImage::Format_RGB32);
    QImage ground(stake.size(), QImage::Format_RGB32);
    ground.fill(stake.pixel(2, 2));
    return ground;
}

// The colour that covers most of a chip: saturated pixels that are neither
// the cell's ground nor its diamond, counted in coarse steps.
QRgb chipColour(const QImage &stake, const QImage &plain)
{
    const QRgb ground = stake.pixel(2, 2);
    const QRgb middle = plain.pixel(plain.width() / 2, plain.height() / 2);
    std::map<int, std::vector<QRgb>> bins;
    for (int y = 0; y < stake.height(); ++y)
        for (int x = 0; x < stake.width(); ++x) {
            const QRgb pixel = stake.pixel(x, y);
            if (saturated(pixel) && distance(pixel, ground) > 45 && distance(pixel, middle) > 45)
                bins[(qRed(pixel) / 16) << 8 | (qGreen(pixel) / 16) << 4 | qBlue(pixel) / 16].push_back(pixel);
        }
    if (bins.empty())
        return 0;
    const auto &most = std::max_element(bins.begin(), bins.end(), [](const auto &a, const auto &b) {
                           return a.second.size() < b.second.size();
                       })->second;
    int r = 0, g = 0, b = 0;
    for (QRgb pixel : most) {
        r += qRed(pixel);
        g += qGreen(pixel);
        b += qBlue(pixel);
    }
    const int n = int(most.size());
    return qRgb(r / n, g / n, b / n);
}

QString describe(QRgb pixel)
{
    return QStringLiteral("(%1, %2, %3)").arg(qRed(pixel)).arg(qGreen(pixel)).arg(qBlue(pixel));
}

bool isStake(const PictureEntry &entry)
{
    return entry.kind == PictureEntry::Kind::Stake || entry.kind == PictureEntry::Kind::TenthStake
        || entry.kind == PictureEntry::Kind::FullNumStake;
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
    void noPictureOutsideTheCatalogue();
    void borderAndClearBand_data();
    void borderAndClearBand();
    void amountDigitsAreTallEnough_data();
    void amountDigitsAreTallEnough();
    void tenthsAndTheirWholeTwinDifferInShape_data();
    void tenthsAndTheirWholeTwinDifferInShape();
    void eachAmountHasAChipColourOfItsOwn_data();
    void eachAmountHasAChipColourOfItsOwn();
    void applicationIcon();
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

void TestPictureSet::noPictureOutsideTheCatalogue()
{
    for (const QString &name : pictureDir.entryList({QStringLiteral("*.png")}, QDir::Files))
        QVERIFY2(isKnownPicture(name.toStdString()), qPrintable(name));
}

void TestPictureSet::borderAndClearBand_data()
{
    QTest::addColumn<QString>("name");
    for (const PictureEntry &entry : pictureCatalogue())
        QTest::newRow(entry.name.c_str()) << QString::fromStdString(entry.name);
}

void TestPictureSet::borderAndClearBand()
{
    // The layout's line runs all round the edge, and nothing of caption,
    // diamond, chip or shadow comes into the two pixels inside it: stakes
    // side by side, Full Num's blocks of marks above all, stay separate cells.
    QFETCH(QString, name);
    const QImage image = picture(name.toStdString()).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!image.isNull());
    const std::vector<QRgb> line = ring(image, 0);
    for (QRgb pixel : line)
        QVERIFY2(distance(pixel, line.front()) <= 6, qPrintable(describe(pixel)));
    std::vector<QRgb> band = ring(image, 2);
    const std::vector<QRgb> inner = ring(image, 3);
    band.insert(band.end(), inner.begin(), inner.end());
    const QRgb ground = commonest(band);
    for (QRgb pixel : band)
        QVERIFY2(distance(pixel, ground) <= 6,
                 qPrintable(QStringLiteral("%1 in the band of %2").arg(describe(pixel), describe(ground))));
    QVERIFY2(distance(line.front(), ground) > 100, "the line stands out from the ground");
}

void TestPictureSet::amountDigitsAreTallEnough_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("showsAmount");
    for (const PictureEntry &entry : pictureCatalogue()) {
        // Full Num's whole mark serves every number: a digit 1 would read as the number.
        if (isStake(entry))
            QTest::newRow(entry.name.c_str()) << QString::fromStdString(entry.name)
                                              << (entry.kind != PictureEntry::Kind::FullNumStake || entry.tenths);
    }
}

void TestPictureSet::amountDigitsAreTallEnough()
{
    QFETCH(QString, name);
    QFETCH(bool, showsAmount);
    const QImage image = picture(name.toStdString()).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!image.isNull());
    const int ink = amountInkHeight(image);
    if (showsAmount)
        QVERIFY2(ink >= 11, qPrintable(QStringLiteral("%1 px of ink").arg(ink)));
    else
        QCOMPARE(ink, 0);
}

void TestPictureSet::tenthsAndTheirWholeTwinDifferInShape_data()
{
    QTest::addColumn<QString>("whole");
    QTest::addColumn<QString>("tenths");
    for (const PictureEntry &entry : pictureCatalogue()) {
        if (entry.kind == PictureEntry::Kind::Stake)
            QTest::newRow(entry.name.c_str()) << QString::fromStdString(entry.name)
                                              << QString::fromStdString(tenthStakePicture(entry.cell, entry.units));
        if (entry.kind == PictureEntry::Kind::FullNumStake && !entry.tenths)
            QTest::newRow(entry.name.c_str()) << QString::fromStdString(entry.name)
                                              << QString::fromStdString(fullNumStakePicture(entry.cell, true));
    }
}

void TestPictureSet::tenthsAndTheirWholeTwinDifferInShape()
{
    // Not a decimal point: a good part of the token itself differs.
    QFETCH(QString, whole);
    QFETCH(QString, tenths);
    const auto entryOf = [](const QString &name) {
        return *std::find_if(pictureCatalogue().begin(), pictureCatalogue().end(),
                             [&name](const PictureEntry &e) { return e.name == name.toStdString(); });
    };
    const QImage wholeImage = picture(whole.toStdString()).convertToFormat(QImage::Format_RGB32);
    const QImage tenthImage = picture(tenths.toStdString()).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!wholeImage.isNull() && !tenthImage.isNull());
    const std::vector<bool> a = tokenMask(wholeImage, restingCell(entryOf(whole), wholeImage));
    const std::vector<bool> b = tokenMask(tenthImage, restingCell(entryOf(tenths), tenthImage));
    int either = 0, onlyOne = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        either += a[i] || b[i] ? 1 : 0;
        onlyOne += a[i] != b[i] ? 1 : 0;
    }
    QVERIFY(either > 0);
    const double share = double(onlyOne) / either;
    QVERIFY2(share >= 0.25, qPrintable(QStringLiteral("the outlines share %1 %").arg(100 * (1 - share))));
}

void TestPictureSet::eachAmountHasAChipColourOfItsOwn_data()
{
    QTest::addColumn<bool>("tenths");
    QTest::newRow("whole units") << false;
    QTest::newRow("tenths") << true;
}

void TestPictureSet::eachAmountHasAChipColourOfItsOwn()
{
    // Among whole stakes and among tenths, a colour stands for one amount,
    // on whichever cell it lies.
    QFETCH(bool, tenths);
    struct Chip {
        std::string name;
        int units;
        QRgb colour;
    };
    std::vector<Chip> chips;
    for (const PictureEntry &entry : pictureCatalogue()) {
        if ((entry.kind == PictureEntry::Kind::Stake || entry.kind == PictureEntry::Kind::TenthStake)
            && entry.tenths == tenths) {
            const QImage stake = picture(entry.name).convertToFormat(QImage::Format_RGB32);
            const QImage plain = picture(plainPicture(entry.cell)).convertToFormat(QImage::Format_RGB32);
            QVERIFY2(!stake.isNull() && !plain.isNull(), entry.name.c_str());
            chips.push_back({entry.name, entry.units, chipColour(stake, plain)});
        }
    }
    for (std::size_t i = 0; i < chips.size(); ++i) {
        for (std::size_t j = i + 1; j < chips.size(); ++j) {
            const int apart = distance(chips[i].colour, chips[j].colour);
            const bool sameAmount = chips[i].units == chips[j].units;
            const QString pair = QStringLiteral("%1 %2 / %3 %4")
                                     .arg(QString::fromStdString(chips[i].name), describe(chips[i].colour),
                                          QString::fromStdString(chips[j].name), describe(chips[j].colour));
            QVERIFY2(sameAmount ? apart <= 24 : apart >= 60, qPrintable(pair));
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

QTEST_APPLESS_MAIN(TestPictureSet)
#include "tst_pictureset.moc"
