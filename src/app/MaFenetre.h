#pragma once

#include "advisors/Markers.h"
#include "app/CellBoard.h"

#include <QMainWindow>
#include <QPalette>

#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

// The one window of the program. It owns every widget and the whole state of
// a session: the six histories, the ten score arrays, the hit counters, the
// thresholds and the settled indexes. Every user action is a parameterless
// slot; the family chains are member functions that bind the pure rules to
// these members and to the layout cells.
class MaFenetre : public QMainWindow {
    Q_OBJECT

public:
    MaFenetre();
    ~MaFenetre() override;

    using History = std::array<int, historySize>;
    using BlockScore = std::array<int, blockScoreSize>;
    using PairScore = std::array<int, pairScoreSize>;

    // State, read by tests and the replay driver as the player's state behind
    // the pictures. Only the slots and chains below write it.
    History numberHistory{};
    BlockScore colorPatternScore{};
    BlockScore colorOppositeScore{};
    History colorHistory{};
    History columnHistory{};
    History dozenHistory{};
    PairScore columnOppositeScore{};
    PairScore columnPatternScore{};
    PairScore dozenOppositeScore{};
    PairScore dozenPatternScore{};
    BlockScore lowHighPatternScore{};
    BlockScore lowHighOppositeScore{};
    BlockScore parityPatternScore{};
    BlockScore parityOppositeScore{};
    std::array<int, numberCount> numberHits{};
    History lowHighHistory{};
    History parityHistory{};
    int colorThreshold = 0;
    int lowHighSettledIndex = 0;
    int lowHighThreshold = 0;
    int parityThreshold = 0;
    int paritySettledIndex = 0;
    int colorSettledIndex = 0;
    int columnSettledIndex = 0;
    int dozenSettledIndex = 0;
    int columnThreshold = 0;
    int dozenThreshold = 0;
    int lastNumberIndex = 0;
    int lastColorIndex = 0;
    int lastSpinIndex = 0;
    int lastLowHighIndex = 0;
    int lastColumnIndex = 0;
    int lastDozenIndex = 0;
    int lastParityIndex = 0;
    std::array<int, 31> hotNumbers{};
    std::array<int, 30> fullNumThresholds{};

    QPushButton *cell(int index) const { return cells[index]; }
    QPushButton *historyButton(int position) const { return historyButtons[position]; }

public slots:
    void b0();
    void b1();
    void b2();
    void b3();
    void b4();
    void b5();
    void b6();
    void b7();
    void b8();
    void b9();
    void b10();
    void b11();
    void b12();
    void b13();
    void b14();
    void b15();
    void b16();
    void b17();
    void b18();
    void b19();
    void b20();
    void b21();
    void b22();
    void b23();
    void b24();
    void b25();
    void b26();
    void b27();
    void b28();
    void b29();
    void b30();
    void b31();
    void b32();
    void b33();
    void b34();
    void b35();
    void b36();
    void b49();
    void b50();
    void bdel();
    void adel();
    void augf();
    void dimf();
    void rest();
    void dfa();
    void fonct1();
    void fonct2();
    void fonct3();
    void fonct4();
    void fonct5();
    void fonct6();
    void fonct7();
    void fonct8();
    void fonct9();
    void fonct10();
    void fonct11();
    void fonct12();
    void fonct13();

public:
    // Spin entry and the operations around it.
    void updateEvenChanceThresholds();
    void showHistoryStrip();
    void checkSpinLimits();

    // Family chains: scoring, then the family's advisors.
    void updateColorScores();
    void updateParityScores();
    void updateLowHighScores();
    void updateFullNumThreshold();
    void updateColumnScores();
    void updateDozenScores();
    void updateColumnThreshold();
    void updateDozenThreshold();

    // The advisors behind the chains.
    void adviseColorPattern();
    void adviseColorOpposite();
    void adviseParityPattern();
    void adviseParityOpposite();
    void adviseLowHighPattern();
    void adviseLowHighOpposite();
    void adviseColumn();
    void adviseDozen();

private:
    void createMenus();
    void createPalette();
    void createBetsSelection();
    void createCasinos();
    void createBaseBets();
    void createWinsChance();
    void createFullNumTotal();
    void createRowLabels(int column);
    void createCells();
    void createCommandButtons();
    void clearState();
    void createConnections();

    void recordSpin(int number);
    void openPage(const char *address);
    void setPlainPicture(int cell);

public:
    // Widgets, in the order the window declares them.
    QCheckBox *colorCheck = nullptr;
    QCheckBox *parityCheck = nullptr;
    QCheckBox *lowHighCheck = nullptr;
    QCheckBox *columnCheck = nullptr;
    QCheckBox *dozenCheck = nullptr;
    QCheckBox *fullNumCheck = nullptr;
    QGroupBox *betsSelectionGroup = nullptr;
    QRadioButton *playtechRadio = nullptr;
    QRadioButton *casinoModuleRadio = nullptr;
    QVBoxLayout *casinosLayout = nullptr;
    QVBoxLayout *baseBetsLayout = nullptr;
    QVBoxLayout *winsChanceLayout = nullptr;
    QVBoxLayout *betsSelectionLayout = nullptr;
    QVBoxLayout *fullNumTotalLayout = nullptr;
    QGroupBox *casinosGroup = nullptr;
    QGroupBox *baseBetsGroup = nullptr;
    QGroupBox *winsChanceGroup = nullptr;
    QGroupBox *fullNumTotalGroup = nullptr;
    QComboBox *colorBaseBetCombo = nullptr;
    QComboBox *parityBaseBetCombo = nullptr;
    QComboBox *lowHighBaseBetCombo = nullptr;
    QComboBox *columnBaseBetCombo = nullptr;
    QComboBox *dozenBaseBetCombo = nullptr;
    QComboBox *fullNumBaseBetCombo = nullptr;
    QComboBox *colorChanceCombo = nullptr;
    QComboBox *parityChanceCombo = nullptr;
    QComboBox *lowHighChanceCombo = nullptr;
    QComboBox *columnChanceCombo = nullptr;
    QComboBox *dozenChanceCombo = nullptr;
    QComboBox *fullNumChanceCombo = nullptr;
    QComboBox *fullNumTotalCombo = nullptr;
    QPalette windowPalette;
    std::array<QPushButton *, 49> cells{};  // cell0 to cell48
    QPushButton *removeBetsButton = nullptr;
    QPushButton *updateBetsButton = nullptr;
    std::array<QPushButton *, 10> historyButtons{};  // historyButton0 to historyButton9
    QPushButton *deleteButton = nullptr;
    QPushButton *allDeleteButton = nullptr;
    QPushButton *expandButton = nullptr;
    QPushButton *collapseButton = nullptr;
    QAction *restartAction = nullptr;
    QAction *defaultSettingsAction = nullptr;
    QAction *exitAction = nullptr;
    std::array<QAction *, 10> casinoActions{};  // casinoAction1 to casinoAction10
    QAction *instructionsAction = nullptr;
    QAction *contactAction = nullptr;
    QAction *websiteAction = nullptr;

private:
    CellBoard board;  // the advisors' view of the cells, switches and base bets
};
