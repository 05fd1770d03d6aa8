#include "app/ApplicationLook.h"
#include "app/ButtonPicture.h"
#include "app/MaFenetre.h"
#include "app/WebAddresses.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

// Receives the addresses the window asks the desktop to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { applyApplicationLook(*qApp); }
    void init() { window = std::make_unique<MaFenetre>(); }
    void cleanup() { window.reset(); }

    void titleAndFixedSize();
    void menus();
    void settingsWidgets_data();
    void settingsWidgets();
    void selectorItems();
    void rowLabels();
    void cells_data();
    void cells();
    void commandButtons_data();
    void commandButtons();
    void palette_data();
    void palette();
    void stateStartsEmpty();
    void collapseAndExpand();
    void collapseKeepsSettings();
    void defaultSettingsRestoresSelectorsOnly();
    void contactShowsOneInformationBox();
    void linksOpenTheirAddresses_data();
    void linksOpenTheirAddresses();
    void clicksOnOtherCellsDoNothing();

private:
    std::unique_ptr<MaFenetre> window;
};

void TestMainWindow::titleAndFixedSize()
{
    QCOMPARE(window->windowTitle(), QStringLiteral("Kelvora V2.0"));
    QCOMPARE(window->size(), QSize(818, 365));
    QCOMPARE(window->minimumSize(), QSize(818, 365));
    QCOMPARE(window->maximumSize(), QSize(818, 365));
}

void TestMainWindow::menus()
{
    const QList<QAction *> menuActions = window->menuBar()->actions();
    const QList<QStringList> expected = {
        {"File", "Restart", "Default Settings", "Exit"},
        {"Playtech Casinos", "Casino Riva", "Casino Tropez", "Europa Casino", "Titan Casino", "21 Nova Casino"},
        {"Module Casinos", "Unibet Casino", "24h Casino", "Tower Casino", "Casino Room", "Cherry Casino"},
        {"Help", "Instructions", "Contact", "Website"},
    };
    QCOMPARE(menuActions.size(), expected.size());
    for (int m = 0; m < expected.size(); ++m) {
        QMenu *menu = menuActions[m]->menu();
        QVERIFY(menu);
        QCOMPARE(menu->title(), expected[m][0]);
        QStringList entries;
        for (QAction *action : menu->actions()) {
            QVERIFY(!action->isSeparator());
            QVERIFY(!action->isCheckable());
            QVERIFY(action->shortcut().isEmpty());
            entries << action->text();
        }
        QCOMPARE(entries, expected[m].mid(1));
    }
}

void TestMainWindow::settingsWidgets_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<int>("state");  // checked (0/1) or current index; -1 for a group box

    const char *checks[][2] = {{"colorCheck", "Color"}, {"parityCheck", "Parity"}, {"lowHighCheck", "18/36"},
                               {"columnCheck", "Column "}, {"dozenCheck", "Dozen"}, {"fullNumCheck", "Full Num"}};
    for (auto &check : checks)
        QTest::newRow(check[0]) << check[0] << "QCheckBox" << check[1] << "betsSelectionGroup" << 1;
    QTest::newRow("playtechRadio") << "playtechRadio" << "QRadioButton" << "Play-\ntech" << "casinosGroup" << 1;
    QTest::newRow("casinoModuleRadio") << "casinoModuleRadio" << "QRadioButton" << "Casino-\nModule" << "casinosGroup" << 0;
    for (const char *family : {"color", "parity", "lowHigh", "column", "dozen", "fullNum"}) {
        const QString base = QString::fromLatin1(family) + "BaseBetCombo";
        const QString chance = QString::fromLatin1(family) + "ChanceCombo";
        QTest::newRow(qPrintable(base)) << base << "QComboBox" << "1" << "baseBetsGroup" << 1;
        QTest::newRow(qPrintable(chance)) << chance << "QComboBox" << "91/100" << "winsChanceGroup" << 1;
    }
    QTest::newRow("fullNumTotalCombo") << "fullNumTotalCombo" << "QComboBox" << "35" << "fullNumTotalGroup" << 29;
}

void TestMainWindow::settingsWidgets()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, caption);
    QFETCH(QString, parentName);
    QFETCH(int, state);
    QWidget *widget = window->findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    QCOMPARE(widget->parentWidget()->objectName(), parentName);
    QVERIFY(widget->isEnabled());
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        QCOMPARE(button->text(), caption);
        QCOMPARE(int(button->isChecked()), state);
    } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        QCOMPARE(combo->currentText(), caption);
        QCOMPARE(combo->currentIndex(), state);
    }
}

void TestMainWindow::selectorItems()
{
    QStringList chances, totals;
    for (int p = 90; p <= 99; ++p)
        chances << QStringLiteral("%1/100").arg(p);
    for (int t = 6; t <= 35; ++t)
        totals << QString::number(t);
    auto items = [](QComboBox *combo) {
        QStringList list;
        for (int i = 0; i < combo->count(); ++i)
            list << combo->itemText(i);
        return list;
    };
    for (QComboBox *combo : {window->colorBaseBetCombo, window->fullNumBaseBetCombo})
        QCOMPARE(items(combo), QStringList({"0.1", "1"}));
    for (QComboBox *combo : {window->colorChanceCombo, window->dozenChanceCombo, window->fullNumChanceCombo})
        QCOMPARE(items(combo), chances);
    QCOMPARE(items(window->fullNumTotalCombo), totals);

    const struct {
        QGroupBox *group;
        const char *title;
        QRect geometry;
    } groups[] = {{window->betsSelectionGroup, "Bets Selection", {562, 25, 75, 175}},
                  {window->casinosGroup, "Casinos", {562, 205, 75, 90}},
                  {window->baseBetsGroup, "Base Bets", {705, 25, 75, 160}},
                  {window->winsChanceGroup, "Win's Chance", {705, 193, 75, 160}},
                  {window->fullNumTotalGroup, "Full N. Total B.", {562, 300, 75, 52}}};
    for (const auto &g : groups) {
        QCOMPARE(g.group->title(), QString::fromLatin1(g.title));
        QCOMPARE(g.group->geometry(), g.geometry);
        QCOMPARE(g.group->parentWidget(), window.get());
    }
}

void TestMainWindow::rowLabels()
{
    QList<QPair<QString, QPoint>> labels;
    QStringList names;
    for (QLabel *label : window->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        labels << qMakePair(label->text(), label->pos());
        names << label->objectName();
    }
    const char *texts[] = {"Color", "Parity", "18/36", "Column", "Dozen", "Full Num"};
    const int ys[2][6] = {{42, 63, 85, 107, 129, 151}, {210, 232, 254, 276, 298, 320}};
    QList<QPair<QString, QPoint>> expected;
    QStringList expectedNames;
    for (int column = 0; column < 2; ++column)
        for (int row = 0; row < 6; ++row) {
            expected << qMakePair(QStringLiteral("<strong>%1 :</strong>").arg(texts[row]), QPoint(650, ys[column][row]));
            expectedNames << QStringLiteral("%1RowLabel%2").arg(column == 0 ? "baseBets" : "winsChance").arg(row);
        }
    QCOMPARE(labels, expected);
    QCOMPARE(names, expectedNames);
    QCOMPARE(window->findChildren<QLabel *>(Qt::FindDirectChildrenOnly).first()->textFormat(), Qt::AutoText);
}

void TestMainWindow::cells_data()
{
    QTest::addColumn<int>("cell");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("zero") << 0 << QRect(29, 48, 30, 146);
    QTest::newRow("1 bottom row") << 1 << QRect(60, 146, 31, 48);
    QTest::newRow("2 middle row") << 2 << QRect(60, 97, 31, 48);
    QTest::newRow("3 top row") << 3 << QRect(60, 48, 31, 48);
    QTest::newRow("7") << 7 << QRect(124, 146, 31, 48);
    QTest::newRow("31") << 31 << QRect(380, 146, 31, 48);
    QTest::newRow("36") << 36 << QRect(412, 48, 31, 48);
    QTest::newRow("column top") << 37 << QRect(444, 48, 73, 48);
    QTest::newRow("column bottom") << 39 << QRect(444, 146, 73, 48);
    QTest::newRow("1st 12") << 40 << QRect(60, 195, 127, 48);
    QTest::newRow("3rd 12") << 42 << QRect(316, 195, 127, 48);
    QTest::newRow("1-18") << 43 << QRect(60, 244, 63, 48);
    QTest::newRow("red") << 45 << QRect(188, 244, 63, 48);
    QTest::newRow("19-36") << 48 << QRect(380, 244, 63, 48);
}

void TestMainWindow::cells()
{
    QFETCH(int, cell);
    QFETCH(QRect, geometry);
    QPushButton *button = window->findChild<QPushButton *>(QStringLiteral("cell%1").arg(cell));
    QVERIFY(button);
    QCOMPARE(button, window->cell(cell));
    QCOMPARE(button->geometry(), geometry);
    QCOMPARE(button->iconSize(), geometry.size());
    QCOMPARE(button->text(), QString());
    QCOMPARE(buttonPicture(button), QStringLiteral("cas%1.png").arg(cell));
    QCOMPARE(button->parentWidget(), window.get());
}

void TestMainWindow::commandButtons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("remove") << "removeBetsButton" << "Remove Bets" << QRect(446, 245, 71, 47) << true;
    QTest::newRow("update") << "updateBetsButton" << "Update Bets" << QRect(446, 197, 71, 47) << true;
    QTest::newRow("delete") << "deleteButton" << "Delete" << QRect(382, 314, 55, 31) << true;
    QTest::newRow("all delete") << "allDeleteButton" << "All Delete" << QRect(446, 314, 73, 31) << true;
    QTest::newRow(">>") << "expandButton" << ">>" << QRect(529, 322, 25, 16) << false;
    QTest::newRow("<<") << "collapseButton" << "<<" << QRect(788, 322, 25, 16) << true;
    for (int p = 0; p < 10; ++p)
        QTest::newRow(qPrintable(QStringLiteral("strip %1").arg(p)))
            << QStringLiteral("historyButton%1").arg(p) << "" << QRect(0, 0, 0, 0) << true;
}

void TestMainWindow::commandButtons()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    QFETCH(bool, enabled);
    auto *button = window->findChild<QPushButton *>(name);
    QVERIFY(button);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->geometry(), geometry);
    QCOMPARE(button->isEnabled(), enabled);
    if (name.startsWith(u"historyButton"))
        QVERIFY(button->icon().isNull());
}

void TestMainWindow::palette_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QColor>("normal");
    QTest::addColumn<QColor>("disabled");
    auto row = [](const char *name, QPalette::ColorRole role, QColor normal, QColor disabled) {
        QTest::newRow(name) << int(role) << normal << disabled;
    };
    row("WindowText", QPalette::WindowText, QColor(0, 0, 0), QColor(27, 85, 18));
    row("Button", QPalette::Button, QColor(54, 170, 36), QColor(54, 170, 36));
    row("Light", QPalette::Light, QColor(81, 255, 54), QColor(81, 255, 54));
    row("Midlight", QPalette::Midlight, QColor(67, 212, 45), QColor(67, 212, 45));
    row("Dark", QPalette::Dark, QColor(27, 85, 18), QColor(27, 85, 18));
    row("Mid", QPalette::Mid, QColor(36, 113, 24), QColor(36, 113, 24));
    row("Text", QPalette::Text, QColor(0, 0, 0), QColor(27, 85, 18));
    row("BrightText", QPalette::BrightText, QColor(255, 255, 255), QColor(255, 255, 255));
    row("ButtonText", QPalette::ButtonText, QColor(0, 0, 0), QColor(27, 85, 18));
    row("Base", QPalette::Base, QColor(255, 255, 255), QColor(54, 170, 36));
    row("Window", QPalette::Window, QColor(54, 170, 36), QColor(54, 170, 36));
    row("Shadow", QPalette::Shadow, QColor(0, 0, 0), QColor(0, 0, 0));
    row("AlternateBase", QPalette::AlternateBase, QColor(154, 212, 145), QColor(54, 170, 36));
    row("ToolTipBase", QPalette::ToolTipBase, QColor(255, 255, 220), QColor(255, 255, 220));
    row("ToolTipText", QPalette::ToolTipText, QColor(0, 0, 0), QColor(0, 0, 0));
}

void TestMainWindow::palette()
{
    QFETCH(int, role);
    QFETCH(QColor, normal);
    QFETCH(QColor, disabled);
    const auto colorRole = QPalette::ColorRole(role);
    for (const QPalette &palette : {window->windowPalette, window->palette()}) {
        QCOMPARE(palette.brush(QPalette::Active, colorRole).color(), normal);
        QCOMPARE(palette.brush(QPalette::Inactive, colorRole).color(), normal);
        QCOMPARE(palette.brush(QPalette::Disabled, colorRole).color(), disabled);
        QCOMPARE(palette.brush(QPalette::Active, colorRole).style(), Qt::SolidPattern);
    }
    // Children inherit the window's palette.
    QCOMPARE(window->deleteButton->palette().color(QPalette::Active, colorRole), normal);
}

void TestMainWindow::stateStartsEmpty()
{
    auto allZero = [](const auto &array) {
        return std::all_of(array.begin(), array.end(), [](int v) { return v == 0; });
    };
    for (const auto *history : {&window->numberHistory, &window->colorHistory, &window->lowHighHistory,
                                &window->parityHistory, &window->columnHistory, &window->dozenHistory})
        QVERIFY(allZero(*history));
    for (const auto *score : {&window->colorPatternScore, &window->colorOppositeScore, &window->parityPatternScore,
                              &window->parityOppositeScore, &window->lowHighPatternScore, &window->lowHighOppositeScore})
        QVERIFY(allZero(*score));
    for (const auto *score : {&window->columnOppositeScore, &window->columnPatternScore,
                              &window->dozenOppositeScore, &window->dozenPatternScore})
        QVERIFY(allZero(*score));
    QVERIFY(allZero(window->numberHits));
    for (int value : {window->colorSettledIndex, window->paritySettledIndex, window->lowHighSettledIndex,
                      window->columnSettledIndex, window->dozenSettledIndex, window->columnThreshold,
                      window->dozenThreshold})
        QCOMPARE(value, 0);
}

void TestMainWindow::collapseAndExpand()
{
    QVERIFY(!window->expandButton->isEnabled());
    window->expandButton->click();  // disabled: nothing happens
    QCOMPARE(window->size(), QSize(818, 365));

    window->collapseButton->click();
    QCOMPARE(window->size(), QSize(559, 353));
    QCOMPARE(window->maximumSize(), QSize(559, 353));
    QVERIFY(window->expandButton->isEnabled());
    QVERIFY(window->collapseButton->isEnabled());

    window->collapseButton->click();
    QCOMPARE(window->size(), QSize(559, 353));
    QVERIFY(window->expandButton->isEnabled());

    window->expandButton->click();
    QCOMPARE(window->size(), QSize(818, 365));
    QVERIFY(!window->expandButton->isEnabled());
}

void TestMainWindow::collapseKeepsSettings()
{
    window->dozenCheck->setChecked(false);
    window->casinoModuleRadio->setChecked(true);
    window->parityBaseBetCombo->setCurrentIndex(0);
    window->columnChanceCombo->setCurrentIndex(7);
    window->fullNumTotalCombo->setCurrentIndex(3);
    window->collapseButton->click();
    window->expandButton->click();
    QVERIFY(!window->dozenCheck->isChecked());
    QVERIFY(window->casinoModuleRadio->isChecked());
    QCOMPARE(window->parityBaseBetCombo->currentIndex(), 0);
    QCOMPARE(window->columnChanceCombo->currentIndex(), 7);
    QCOMPARE(window->fullNumTotalCombo->currentIndex(), 3);
}

void TestMainWindow::defaultSettingsRestoresSelectorsOnly()
{
    const QList<QComboBox *> selectors = {
        window->colorBaseBetCombo, window->parityBaseBetCombo, window->lowHighBaseBetCombo,
        window->columnBaseBetCombo, window->dozenBaseBetCombo, window->fullNumBaseBetCombo,
        window->colorChanceCombo, window->parityChanceCombo, window->lowHighChanceCombo,
        window->columnChanceCombo, window->dozenChanceCombo, window->fullNumChanceCombo};
    for (QComboBox *combo : selectors)
        combo->setCurrentIndex(0);
    window->fullNumTotalCombo->setCurrentIndex(0);
    window->colorCheck->setChecked(false);
    window->fullNumCheck->setChecked(false);
    window->casinoModuleRadio->setChecked(true);

    window->defaultSettingsAction->trigger();

    for (QComboBox *combo : selectors)
        QCOMPARE(combo->currentIndex(), 1);
    QCOMPARE(window->fullNumTotalCombo->currentText(), QStringLiteral("35"));
    QVERIFY(!window->colorCheck->isChecked());
    QVERIFY(!window->fullNumCheck->isChecked());
    QVERIFY(window->parityCheck->isChecked());
    QVERIFY(window->casinoModuleRadio->isChecked());
    QVERIFY(!window->playtechRadio->isChecked());
    for (int k = 0; k < 49; ++k)
        QCOMPARE(buttonPicture(window->cell(k)), QStringLiteral("cas%1.png").arg(k));
}

void TestMainWindow::contactShowsOneInformationBox()
{
    window->show();
    QString title, text;
    QList<QAbstractButton *> buttons;
    int boxes = 0;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        ++boxes;
        title = box->windowTitle();
        text = box->text();
        buttons = box->buttons();
        QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        box->button(QMessageBox::Ok)->click();
    });
    window->contactAction->trigger();
    QCOMPARE(boxes, 1);
    QCOMPARE(title, QStringLiteral("Information"));
    QVERIFY(text.startsWith(QStringLiteral("For all Questions contact us at ")));
    QVERIFY(text.contains(u'@'));
    QCOMPARE(buttons.size(), 1);
}

void TestMainWindow::linksOpenTheirAddresses_data()
{
    QTest::addColumn<QString>("actionName");
    QTest::addColumn<QString>("address");
    // The build settings, in menu order.
    for (int i = 0; i < 10; ++i)
        QTest::newRow(qPrintable(QStringLiteral("casino %1").arg(i + 1)))
            << QStringLiteral("casinoAction%1").arg(i + 1)
            << QString::fromUtf8(WebAddresses::casinoPageAddresses[i]);
    const QString home = QString::fromUtf8(WebAddresses::homePageAddress);
    QTest::newRow("instructions") << "instructionsAction" << home + "#instructions";
    QTest::newRow("website") << "websiteAction" << home;
}

void TestMainWindow::linksOpenTheirAddresses()
{
    QFETCH(QString, actionName);
    QFETCH(QString, address);
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &recorder, "open");
    window->findChild<QAction *>(actionName)->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QCOMPARE(recorder.opened, QList<QUrl>{QUrl(address)});
}

void TestMainWindow::clicksOnOtherCellsDoNothing()
{
    for (int k = 37; k < 49; ++k)
        window->cell(k)->click();
    for (int p = 0; p < 10; ++p)
        window->historyButton(p)->click();
    QVERIFY(std::all_of(window->numberHistory.begin(), window->numberHistory.end(), [](int v) { return v == 0; }));
    for (int k = 0; k < 49; ++k)
        QCOMPARE(buttonPicture(window->cell(k)), QStringLiteral("cas%1.png").arg(k));
    for (int p = 0; p < 10; ++p)
        QCOMPARE(window->historyButton(p)->geometry(), QRect(0, 0, 0, 0));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
