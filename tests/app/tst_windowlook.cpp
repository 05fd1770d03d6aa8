// The window in the application's look, shown: every caption fits the fixed
// geometry the window gives its widget, the row labels stand level with their
// selectors, and a click on a selector reaches it.
#include "app/ApplicationLook.h"
#include "app/MaFenetre.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTest>

namespace {

const QString fontFamily = QStringLiteral("Liberation Sans Narrow");

const char *const families[6] = {"color", "parity", "lowHigh", "column", "dozen", "fullNum"};

QString describe(const QRect &r)
{
    return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QSize textSize(const QWidget *widget, const QString &text)
{
    return widget->fontMetrics().size(Qt::TextShowMnemonic, text);
}

// The room the style gives a button's caption at the button's real size.
QRect captionRoom(const QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox *>(button))
        element = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton *>(button))
        element = QStyle::SE_RadioButtonContents;
    else if (auto *push = qobject_cast<const QPushButton *>(button); push && push->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    return button->style()->subElementRect(element, &option, button);
}

QRect titleRoom(const QGroupBox *box)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.textAlignment = box->alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
}

QRect itemRoom(const QComboBox *combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.currentText = combo->currentText();
    const QRect field =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    return field.adjusted(1, 0, -1, 0);  // the style draws the item one pixel in from each side
}

QSize widestItem(const QComboBox *combo)
{
    int width = combo->fontMetrics().horizontalAdvance(combo->currentText());
    for (int i = 0; i < combo->count(); ++i)
        width = std::max(width, combo->fontMetrics().horizontalAdvance(combo->itemText(i)));
    return {width, combo->fontMetrics().height()};
}

QRect inWindow(const QWidget *widget, const QWidget *window)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

} // namespace

class TestWindowLook : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { applyApplicationLook(*qApp); }
    void init();
    void cleanup() { window.reset(); }

    void fontAndStyle();
    void captionsFit_data();
    void captionsFit();
    void rowLabelsStandLevelWithTheirSelectors_data();
    void rowLabelsStandLevelWithTheirSelectors();
    void selectorsTakeTheClick_data();
    void selectorsTakeTheClick();

private:
    std::unique_ptr<MaFenetre> window;
};

void TestWindowLook::init()
{
    window = std::make_unique<MaFenetre>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TestWindowLook::fontAndStyle()
{
    const QFont font = QApplication::font();
    QCOMPARE(font.family(), fontFamily);
    QCOMPARE(QFontInfo(font).family(), fontFamily);  // installed, not a fallback
    QVERIFY2(font.pixelSize() >= 11, qPrintable(QString::number(font.pixelSize())));
    QCOMPARE(QApplication::style()->name().toLower(), QStringLiteral("fusion"));
    QCOMPARE(window->colorChanceCombo->fontInfo().family(), fontFamily);
}

void TestWindowLook::captionsFit_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"betsSelectionGroup", "casinosGroup", "baseBetsGroup", "winsChanceGroup",
                             "fullNumTotalGroup", "colorCheck", "parityCheck", "lowHighCheck", "columnCheck",
                             "dozenCheck", "fullNumCheck", "playtechRadio", "casinoModuleRadio",
                             "removeBetsButton", "updateBetsButton", "deleteButton", "allDeleteButton",
                             "expandButton", "collapseButton", "fullNumTotalCombo"})
        QTest::newRow(name) << QString::fromLatin1(name);
    for (const char *family : families)
        for (const char *suffix : {"BaseBetCombo", "ChanceCombo"}) {
            const QString name = QLatin1String(family) + QLatin1String(suffix);
            QTest::newRow(qPrintable(name)) << name;
        }
    for (const char *column : {"baseBetsRowLabel", "winsChanceRowLabel"})
        for (int row = 0; row < 6; ++row) {
            const QString name = QLatin1String(column) + QString::number(row);
            QTest::newRow(qPrintable(name)) << name;
        }
}

// The caption's size against the room the style leaves it in the widget at
// the geometry the window gives it; and the widget inside its parent.
void TestWindowLook::captionsFit()
{
    QFETCH(QString, name);
    QWidget *widget = window->findChild<QWidget *>(name);
    QVERIFY(widget);
    QVERIFY(widget->isVisible());
    QVERIFY2(widget->parentWidget()->rect().contains(widget->geometry()),
             qPrintable(describe(widget->geometry()) + " outside " + describe(widget->parentWidget()->rect())));

    QRect room;
    QSize needed;
    if (auto *box = qobject_cast<QGroupBox *>(widget)) {
        room = titleRoom(box);
        needed = textSize(box, box->title());
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        room = captionRoom(button);
        needed = textSize(button, button->text());
    } else if (auto *label = qobject_cast<QLabel *>(widget)) {
        room = label->rect();
        needed = label->sizeHint();
    } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        room = itemRoom(combo);
        needed = widestItem(combo);
    } else {
        QFAIL("no caption check for this kind of widget");
    }
    QVERIFY(!needed.isEmpty());
    QVERIFY2(widget->rect().contains(room), qPrintable(describe(room) + " outside " + describe(widget->rect())));
    QVERIFY2(room.width() >= needed.width() && room.height() >= needed.height(),
             qPrintable(QStringLiteral("needs %1 x %2, has %3").arg(needed.width()).arg(needed.height())
                            .arg(describe(room))));
}

void TestWindowLook::rowLabelsStandLevelWithTheirSelectors_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("selector");
    for (int row = 0; row < 6; ++row) {
        const QString family = QString::fromLatin1(families[row]);
        QTest::newRow(qPrintable("base bet " + family))
            << QStringLiteral("baseBetsRowLabel%1").arg(row) << family + "BaseBetCombo";
        QTest::newRow(qPrintable("win's chance " + family))
            << QStringLiteral("winsChanceRowLabel%1").arg(row) << family + "ChanceCombo";
    }
}

void TestWindowLook::rowLabelsStandLevelWithTheirSelectors()
{
    QFETCH(QString, label);
    QFETCH(QString, selector);
    auto *rowLabel = window->findChild<QLabel *>(label);
    auto *combo = window->findChild<QComboBox *>(selector);
    QVERIFY(rowLabel);
    QVERIFY(combo);
    QVERIFY(rowLabel->alignment() & Qt::AlignVCenter);
    const int labelMiddle = rowLabel->y() + rowLabel->height() / 2;
    const QRect selectorArea = inWindow(combo, window.get());
    const int selectorMiddle = selectorArea.y() + selectorArea.height() / 2;
    QVERIFY2(qAbs(labelMiddle - selectorMiddle) <= 1,
             qPrintable(QStringLiteral("label middle %1, selector middle %2").arg(labelMiddle).arg(selectorMiddle)));
    for (const QComboBox *other : window->findChildren<QComboBox *>())
        QVERIFY2(!rowLabel->geometry().intersects(inWindow(other, window.get())),
                 qPrintable(describe(rowLabel->geometry()) + " covers " + other->objectName()));
}

void TestWindowLook::selectorsTakeTheClick_data()
{
    QTest::addColumn<QString>("name");
    for (const char *family : families)
        for (const char *suffix : {"BaseBetCombo", "ChanceCombo"}) {
            const QString name = QLatin1String(family) + QLatin1String(suffix);
            QTest::newRow(qPrintable(name)) << name;
        }
    QTest::newRow("fullNumTotalCombo") << QStringLiteral("fullNumTotalCombo");
}

// A press near the left edge of the selector, where a label to its left
// would lie over it first, sent to the window as the platform sends it.
void TestWindowLook::selectorsTakeTheClick()
{
    QFETCH(QString, name);
    auto *combo = window->findChild<QComboBox *>(name);
    QVERIFY(combo);
    const QPoint point = combo->mapTo(window.get(), QPoint(2, combo->height() / 2));
    QCOMPARE(window->childAt(point), combo);
    const int index = combo->currentIndex();

    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, point);
    const bool opened = combo->view()->isVisible();
    combo->hidePopup();
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, point);
    QVERIFY(opened);
    QVERIFY(!combo->view()->isVisible());
    QCOMPARE(combo->currentIndex(), index);
}

QTEST_MAIN(TestWindowLook)
#include "tst_windowlook.moc"
