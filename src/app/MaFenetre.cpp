#include "app/MaFenetre.h"

#include "app/ButtonPicture.h"
#include "app/CellGeometry.h"
#include "pictures/PictureNames.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

// The group boxes of the settings panel are narrow, so their layouts keep
// only this much from the frame at the sides.
constexpr int panelSideMargin = 2;
// The pitch of the row labels, one a family; the family rows of the panel
// follow it.
constexpr int rowPitch = 22;

// Stacks a group's widgets from the top of its contents one a row at the row
// pitch, each centred in its row, so that they stand level with the labels.
void stackInRows(QVBoxLayout *layout, int widgetHeight)
{
    const int gap = std::max(0, rowPitch - widgetHeight);
    layout->setContentsMargins(panelSideMargin, gap / 2, panelSideMargin, 0);
    layout->setSpacing(gap);
    layout->setAlignment(Qt::AlignTop);
}

QComboBox *newSelector(const QStringList &items)
{
    auto *combo = new QComboBox;
    for (const QString &item : items)
        combo->insertItem(combo->count(), item);
    return combo;
}

QStringList baseBetItems()
{
    return {QStringLiteral("0.1"), QStringLiteral("1")};
}

QStringList winsChanceItems()
{
    QStringList items;
    for (int percent = 90; percent <= 99; ++percent)
        items << QStringLiteral("%1/100").arg(percent);
    return items;
}

QStringList totalBetsItems()
{
    QStringList items;
    for (int total = 6; total <= 35; ++total)
        items << QString::number(total);
    return items;
}

// A group box holding its widgets top to bottom in a layout of its own.
QGroupBox *newGroup(const QString &title, QWidget *parent, QVBoxLayout *layout,
                    const QList<QWidget *> &contents, const QRect &geometry)
{
    auto *group = new QGroupBox(title, parent);
    for (QWidget *widget : contents)
        layout->addWidget(widget);
    group->setLayout(layout);
    group->setGeometry(geometry);
    return group;
}

template <typename T>
T *named(T *object, const QString &name)
{
    object->setObjectName(name);
    return object;
}

// Six selectors, one per family in panel order and named after it, in a group
// box of their own; each is set to its start index 1 once the group stands.
QGroupBox *newFamilySelectors(const QString &title, QWidget *parent, const char *nameSuffix,
                              const QStringList &items, QVBoxLayout *layout, const QRect &geometry,
                              const std::array<QComboBox **, 6> &members)
{
    static const char *const families[6] = {"color", "parity", "lowHigh", "column", "dozen", "fullNum"};
    QList<QWidget *> combos;
    for (int f = 0; f < 6; ++f) {
        *members[f] = named(newSelector(items), QLatin1String(families[f]) + QLatin1String(nameSuffix));
        combos << *members[f];
    }
    stackInRows(layout, combos.first()->sizeHint().height());
    QGroupBox *group = newGroup(title, parent, layout, combos, geometry);
    for (QComboBox **combo : members)
        (*combo)->setCurrentIndex(1);
    return group;
}

} // namespace

MaFenetre::MaFenetre()
    : QMainWindow(nullptr)
{
    createMenus();
    setFixedSize(818, 365);
    setWindowTitle(QStringLiteral("Kelvora V2.0"));
    createPalette();
    createBetsSelection();
    createCasinos();
    createBaseBets();
    createRowLabels(0);
    createWinsChance();
    createRowLabels(1);
    createFullNumTotal();
    createCells();
    createCommandButtons();
    clearState();
    board.bind(cells,
               {colorCheck, parityCheck, lowHighCheck, columnCheck, dozenCheck, fullNumCheck},
               {colorBaseBetCombo, parityBaseBetCombo, lowHighBaseBetCombo, columnBaseBetCombo,
                dozenBaseBetCombo, fullNumBaseBetCombo});
    createConnections();
}

MaFenetre::~MaFenetre() = default;

void MaFenetre::createMenus()
{
    QMenu *fileMenu = menuBar()->addMenu(QStringLiteral("File"));
    QMenu *playtechMenu = menuBar()->addMenu(QStringLiteral("Playtech Casinos"));
    QMenu *moduleMenu = menuBar()->addMenu(QStringLiteral("Module Casinos"));
    QMenu *helpMenu = menuBar()->addMenu(QStringLiteral("Help"));

    auto newAction = [this](const char *caption, const QString &name) {
        return named(new QAction(QString::fromLatin1(caption), this), name);
    };
    restartAction = newAction("Restart", QStringLiteral("restartAction"));
    defaultSettingsAction = newAction("Default Settings", QStringLiteral("defaultSettingsAction"));
    exitAction = newAction("Exit", QStringLiteral("exitAction"));
    fileMenu->addAction(restartAction);
    fileMenu->addAction(defaultSettingsAction);
    fileMenu->addAction(exitAction);

    static const char *const casinoNames[10] = {
        "Casino Riva",   "Casino Tropez", "Europa Casino", "Titan Casino", "21 Nova Casino",
        "Unibet Casino", "24h Casino",    "Tower Casino",  "Casino Room",  "Cherry Casino"};
    for (int i = 0; i < 10; ++i) {
        casinoActions[i] = newAction(casinoNames[i], QStringLiteral("casinoAction%1").arg(i + 1));
        (i < 5 ? playtechMenu : moduleMenu)->addAction(casinoActions[i]);
    }

    instructionsAction = newAction("Instructions", QStringLiteral("instructionsAction"));
    contactAction = newAction("Contact", QStringLiteral("contactAction"));
    websiteAction = newAction("Website", QStringLiteral("websiteAction"));
    helpMenu->addAction(instructionsAction);
    helpMenu->addAction(contactAction);
    helpMenu->addAction(websiteAction);
}

void MaFenetre::createPalette()
{
    struct RoleColours {
        QPalette::ColorRole role;
        QColor normal;
        QColor disabled;
    };
    const QColor black(0, 0, 0), white(255, 255, 255), green(54, 170, 36), dark(27, 85, 18);
    const RoleColours roles[] = {
        {QPalette::WindowText, black, dark},
        {QPalette::Button, green, green},
        {QPalette::Light, QColor(81, 255, 54), QColor(81, 255, 54)},
        {QPalette::Midlight, QColor(67, 212, 45), QColor(67, 212, 45)},
        {QPalette::Dark, dark, dark},
        {QPalette::Mid, QColor(36, 113, 24), QColor(36, 113, 24)},
        {QPalette::Text, black, dark},
        {QPalette::BrightText, white, white},
        {QPalette::ButtonText, black, dark},
        {QPalette::Base, white, green},
        {QPalette::Window, green, green},
        {QPalette::Shadow, black, black},
        {QPalette::AlternateBase, QColor(154, 212, 145), green},
        {QPalette::ToolTipBase, QColor(255, 255, 220), QColor(255, 255, 220)},
        {QPalette::ToolTipText, black, black},
    };
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const RoleColours &entry : roles) {
            const QColor &colour = group == QPalette::Disabled ? entry.disabled : entry.normal;
            windowPalette.setBrush(group, entry.role, QBrush(colour, Qt::SolidPattern));
        }
    }
    setPalette(windowPalette);
}

void MaFenetre::createBetsSelection()
{
    auto newCheck = [](const char *caption, const QString &name) {
        auto *check = named(new QCheckBox(QString::fromLatin1(caption)), name);
        check->setChecked(true);
        return check;
    };
    colorCheck = newCheck("Color", QStringLiteral("colorCheck"));
    parityCheck = newCheck("Parity", QStringLiteral("parityCheck"));
    lowHighCheck = newCheck("18/36", QStringLiteral("lowHighCheck"));
    columnCheck = newCheck("Column ", QStringLiteral("columnCheck"));
    dozenCheck = newCheck("Dozen", QStringLiteral("dozenCheck"));
    fullNumCheck = newCheck("Full Num", QStringLiteral("fullNumCheck"));
    betsSelectionLayout = named(new QVBoxLayout, QStringLiteral("betsSelectionLayout"));
    stackInRows(betsSelectionLayout, colorCheck->sizeHint().height());
    betsSelectionGroup = named(
        newGroup(QStringLiteral("Bets Selection"), this, betsSelectionLayout,
                 {colorCheck, parityCheck, lowHighCheck, columnCheck, dozenCheck, fullNumCheck},
                 QRect(562, 25, 75, 175)),
        QStringLiteral("betsSelectionGroup"));
}

void MaFenetre::createCasinos()
{
    casinosGroup = named(new QGroupBox(QStringLiteral("Casinos"), this), QStringLiteral("casinosGroup"));
    playtechRadio = named(new QRadioButton(QStringLiteral("Play-\ntech")), QStringLiteral("playtechRadio"));
    casinoModuleRadio =
        named(new QRadioButton(QStringLiteral("Casino-\nModule")), QStringLiteral("casinoModuleRadio"));
    playtechRadio->setChecked(true);
    casinosLayout = named(new QVBoxLayout, QStringLiteral("casinosLayout"));
    casinosLayout->setContentsMargins(panelSideMargin, 0, panelSideMargin, 0);
    casinosLayout->addWidget(playtechRadio);
    casinosLayout->addWidget(casinoModuleRadio);
    casinosGroup->setLayout(casinosLayout);
    casinosGroup->setGeometry(562, 205, 75, 90);
}

void MaFenetre::createBaseBets()
{
    baseBetsLayout = named(new QVBoxLayout, QStringLiteral("baseBetsLayout"));
    baseBetsGroup = named(
        newFamilySelectors(QStringLiteral("Base Bets"), this, "BaseBetCombo", baseBetItems(),
                           baseBetsLayout, QRect(705, 25, 75, 160),
                           {&colorBaseBetCombo, &parityBaseBetCombo, &lowHighBaseBetCombo,
                            &columnBaseBetCombo, &dozenBaseBetCombo, &fullNumBaseBetCombo}),
        QStringLiteral("baseBetsGroup"));
}

void MaFenetre::createWinsChance()
{
    winsChanceLayout = named(new QVBoxLayout, QStringLiteral("winsChanceLayout"));
    winsChanceGroup = named(
        newFamilySelectors(QStringLiteral("Win's Chance"), this, "ChanceCombo", winsChanceItems(),
                           winsChanceLayout, QRect(705, 193, 75, 160),
                           {&colorChanceCombo, &parityChanceCombo, &lowHighChanceCombo,
                            &columnChanceCombo, &dozenChanceCombo, &fullNumChanceCombo}),
        QStringLiteral("winsChanceGroup"));
}

void MaFenetre::createFullNumTotal()
{
    fullNumTotalCombo = named(newSelector(totalBetsItems()), QStringLiteral("fullNumTotalCombo"));
    fullNumTotalLayout = named(new QVBoxLayout, QStringLiteral("fullNumTotalLayout"));
    fullNumTotalLayout->setContentsMargins(panelSideMargin, 0, panelSideMargin, 0);
    fullNumTotalGroup = named(newGroup(QStringLiteral("Full N. Total B."), this, fullNumTotalLayout,
                                       {fullNumTotalCombo}, QRect(562, 300, 75, 52)),
                              QStringLiteral("fullNumTotalGroup"));
    fullNumTotalCombo->setCurrentIndex(29);
}

// The labels left of "Base Bets" (column 0) or of "Win's Chance" (column 1).
// Each is as wide as its text, so that it covers none of the selectors to its
// right, and tall enough for its text to stand level with its row's selector.
void MaFenetre::createRowLabels(int column)
{
    static const char *const texts[6] = {
        "<strong>Color :</strong>",  "<strong>Parity :</strong>", "<strong>18/36 :</strong>",
        "<strong>Column :</strong>", "<strong>Dozen :</strong>",  "<strong>Full Num :</strong>"};
    static const int ys[2][6] = {{42, 63, 85, 107, 129, 151}, {210, 232, 254, 276, 298, 320}};
    QGroupBox *group = column == 0 ? baseBetsGroup : winsChanceGroup;
    const std::array<QComboBox *, 6> selectors =
        column == 0 ? std::array{colorBaseBetCombo, parityBaseBetCombo, lowHighBaseBetCombo,
                                 columnBaseBetCombo, dozenBaseBetCombo, fullNumBaseBetCombo}
                    : std::array{colorChanceCombo, parityChanceCombo, lowHighChanceCombo,
                                 columnChanceCombo, dozenChanceCombo, fullNumChanceCombo};
    const QString name = QLatin1String(column == 0 ? "baseBetsRowLabel%1" : "winsChanceRowLabel%1");
    group->layout()->activate();  // places the selectors now
    for (int row = 0; row < 6; ++row) {
        const int y = ys[column][row];
        auto *label = named(new QLabel(QString::fromLatin1(texts[row]), this), name.arg(row));
        label->move(650, y);
        const QSize text = label->sizeHint();
        const int selectorMiddle = group->y() + selectors[row]->y() + selectors[row]->height() / 2;
        label->resize(text.width(), std::max(text.height(), 2 * (selectorMiddle - y)));
    }
}

void MaFenetre::createCells()
{
    for (int k = 0; k < cellCount; ++k) {
        auto *button = named(new QPushButton(QString(), this), QStringLiteral("cell%1").arg(k));
        const QRect geometry = cellGeometry(k);
        button->setGeometry(geometry);
        setButtonPicture(button, QString::fromStdString(plainPicture(k)));
        button->setIconSize(geometry.size());
        cells[k] = button;
    }
}

void MaFenetre::createCommandButtons()
{
    auto newButton = [this](const char *caption, const QString &name, const QRect &geometry) {
        auto *button = named(new QPushButton(QString::fromLatin1(caption), this), name);
        button->setGeometry(geometry);
        return button;
    };
    removeBetsButton = newButton("Remove Bets", QStringLiteral("removeBetsButton"), {446, 245, 71, 47});
    updateBetsButton = newButton("Update Bets", QStringLiteral("updateBetsButton"), {446, 197, 71, 47});
    for (int p = 0; p < stripLength; ++p)
        historyButtons[p] = newButton("", QStringLiteral("historyButton%1").arg(p), {0, 0, 0, 0});
    deleteButton = newButton("Delete", QStringLiteral("deleteButton"), {382, 314, 55, 31});
    allDeleteButton = newButton("All Delete", QStringLiteral("allDeleteButton"), {446, 314, 73, 31});
    expandButton = newButton(">>", QStringLiteral("expandButton"), {529, 322, 25, 16});
    collapseButton = newButton("<<", QStringLiteral("collapseButton"), {788, 322, 25, 16});
    expandButton->setEnabled(false);
}

void MaFenetre::clearState()
{
    colorSettledIndex = columnThreshold = columnSettledIndex = 0;
    dozenThreshold = dozenSettledIndex = lowHighSettledIndex = paritySettledIndex = 0;
    for (History *history : {&numberHistory, &colorHistory, &lowHighHistory, &columnHistory,
                             &dozenHistory, &parityHistory})
        history->fill(0);
    for (PairScore *score : {&columnOppositeScore, &columnPatternScore, &dozenOppositeScore,
                             &dozenPatternScore})
        score->fill(0);
    for (BlockScore *score : {&colorPatternScore, &colorOppositeScore, &lowHighPatternScore,
                              &lowHighOppositeScore, &parityPatternScore, &parityOppositeScore})
        score->fill(0);
    numberHits.fill(0);
}

void MaFenetre::createConnections()
{
    using Slot = void (MaFenetre::*)();
    static constexpr Slot numberSlots[37] = {
        &MaFenetre::b0,  &MaFenetre::b1,  &MaFenetre::b2,  &MaFenetre::b3,  &MaFenetre::b4,
        &MaFenetre::b5,  &MaFenetre::b6,  &MaFenetre::b7,  &MaFenetre::b8,  &MaFenetre::b9,
        &MaFenetre::b10, &MaFenetre::b11, &MaFenetre::b12, &MaFenetre::b13, &MaFenetre::b14,
        &MaFenetre::b15, &MaFenetre::b16, &MaFenetre::b17, &MaFenetre::b18, &MaFenetre::b19,
        &MaFenetre::b20, &MaFenetre::b21, &MaFenetre::b22, &MaFenetre::b23, &MaFenetre::b24,
        &MaFenetre::b25, &MaFenetre::b26, &MaFenetre::b27, &MaFenetre::b28, &MaFenetre::b29,
        &MaFenetre::b30, &MaFenetre::b31, &MaFenetre::b32, &MaFenetre::b33, &MaFenetre::b34,
        &MaFenetre::b35, &MaFenetre::b36};
    for (int k = 0; k <= 36; ++k)
        connect(cells[k], &QPushButton::clicked, this, numberSlots[k]);
    connect(removeBetsButton, &QPushButton::clicked, this, &MaFenetre::b49);
    connect(updateBetsButton, &QPushButton::clicked, this, &MaFenetre::b50);
    connect(deleteButton, &QPushButton::clicked, this, &MaFenetre::bdel);
    connect(allDeleteButton, &QPushButton::clicked, this, &MaFenetre::adel);
    connect(expandButton, &QPushButton::clicked, this, &MaFenetre::augf);
    connect(collapseButton, &QPushButton::clicked, this, &MaFenetre::dimf);
    connect(exitAction, &QAction::triggered, qApp, &QCoreApplication::quit);
    connect(restartAction, &QAction::triggered, this, &MaFenetre::rest);
    connect(defaultSettingsAction, &QAction::triggered, this, &MaFenetre::dfa);
    static constexpr Slot casinoSlots[10] = {
        &MaFenetre::fonct1, &MaFenetre::fonct2, &MaFenetre::fonct3, &MaFenetre::fonct4,
        &MaFenetre::fonct5, &MaFenetre::fonct6, &MaFenetre::fonct7, &MaFenetre::fonct8,
        &MaFenetre::fonct9, &MaFenetre::fonct10};
    for (int i = 0; i < 10; ++i)
        connect(casinoActions[i], &QAction::triggered, this, casinoSlots[i]);
    connect(instructionsAction, &QAction::triggered, this, &MaFenetre::fonct11);
    connect(contactAction, &QAction::triggered, this, &MaFenetre::fonct12);
    connect(websiteAction, &QAction::triggered, this, &MaFenetre::fonct13);
}

void MaFenetre::setPlainPicture(int cell)
{
    setButtonPicture(cells[cell], QString::fromStdString(plainPicture(cell)));
}
