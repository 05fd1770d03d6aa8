// The advice after every spin of whole sequences, driven through a pure
// family chain (scoring, pattern advisor, opposite advisor) like the window's.

#include "EvenChanceChain.h"

#include <QTest>

#include <array>
#include <optional>
#include <tuple>

namespace {

enum class Run { PatternAdvisorOnly, Chain };

// What must hold after one step; unset fields are not looked at.
struct Expect {
    CellPictures pattern = {};          // left by the pattern advisor
    CellPictures screen = {};           // left by the opposite advisor (end of the chain)
    std::optional<int> settled = {};    // the family's settled index after the step
    std::vector<int> patternScore = {}; // leading entries of the pattern score
    std::vector<int> oppositeScore = {};
};

// A spin letter, 'D' for "Delete" or 'U' for rerunning the chain as "Update Bets".
struct Step {
    char action;
    Expect expect;
    std::optional<int> threshold; // changed before the step
    std::optional<int> baseBet;
    std::optional<bool> checked;
};

struct Scenario {
    Family family = Family::Color;
    int threshold = 2;
    int baseBet = 1;
    Run run = Run::Chain;
    std::vector<Step> steps;

    // Spins with nothing checked (spaces only group them into blocks).
    Scenario &spins(const char *letters)
    {
        for (const char *c = letters; *c; ++c) {
            if (*c != ' ')
                steps.push_back({*c, {}, {}, {}, {}});
        }
        return *this;
    }
    Scenario &then(char action, Expect expect)
    {
        steps.push_back({action, std::move(expect), {}, {}, {}});
        return *this;
    }
    // Every spin of `letters` leaves the same.
    Scenario &thenEach(const char *letters, const Expect &expect)
    {
        for (const char *c = letters; *c; ++c) {
            if (*c != ' ')
                then(*c, expect);
        }
        return *this;
    }
    Scenario &update(Expect expect, std::optional<int> threshold, std::optional<int> baseBet,
                     std::optional<bool> checked = {})
    {
        steps.push_back({'U', std::move(expect), threshold, baseBet, checked});
        return *this;
    }
};

CellPictures cells(const char *value1, const char *value2)
{
    return {value1, value2};
}

} // namespace

Q_DECLARE_METATYPE(Scenario)

class TestEvenChanceGames : public QObject {
    Q_OBJECT
private slots:
    void advice_data();
    void advice();
};

void TestEvenChanceGames::advice_data()
{
    QTest::addColumn<Scenario>("scenario");

    const CellPictures colorPlain = cells("cas45.png", "cas46.png");
    const CellPictures parityPlain = cells("cas44.png", "cas47.png");
    const CellPictures lowHighPlain = cells("cas43.png", "cas48.png");

    // Color chain, T = 2, base bet "1": RRB | BBR | BBB | RZR | BBB | BRB. The
    // pattern advisor bets Below throughout; the screen shows the opposite
    // advisor (Neutral, then AtThreshold, then AboveFlat).
    {
        Scenario s;
        s.thenEach("RRBBB", {colorPlain, colorPlain, 0});
        s.then('R', {cells("cas451.png", "cas46.png"), colorPlain, 0});
        s.then('B', {cells("cas452.png", "cas46.png"), colorPlain, 0});
        s.then('B', {cells("cas45.png", "cas464.png"), colorPlain, 0});
        s.then('B', {cells("cas451.png", "cas46.png"), cells("cas451.png", "cas46.png"), 1});
        s.then('R', {colorPlain, colorPlain, 1});
        s.then('Z', {colorPlain, colorPlain, 1});
        s.then('R', {cells("cas451.png", "cas46.png"), cells("cas451.png", "cas46.png"), 2});
        s.then('B', {cells("cas452.png", "cas46.png"), cells("cas452.png", "cas46.png"), 2});
        s.then('B', {cells("cas45.png", "cas464.png"), cells("cas45.png", "cas464.png"), 2});
        s.then('B', {cells("cas451.png", "cas46.png"), cells("cas451.png", "cas46.png"), 3});
        s.then('B', {cells("cas452.png", "cas46.png"), cells("cas452.png", "cas46.png"), 3});
        s.then('R', {colorPlain, colorPlain, 3});
        s.then('B', {cells("cas451.png", "cas46.png"), cells("cas451.png", "cas46.png"), 4,
                     {0, -7, -6, -5, -4, -3}, {0, 1, 2, 3, 4, 5}});
        QTest::newRow("color chain") << s;
    }
    {
        Scenario s;
        s.baseBet = 0;
        s.spins("RRB BB");
        s.then('R', {cells("cas4501.png", "cas46.png"), colorPlain, 0});
        s.then('B', {cells("cas4502.png", "cas46.png"), colorPlain, 0});
        s.then('B', {cells("cas45.png", "cas4604.png"), colorPlain, 0});
        s.then('B', {cells("cas4501.png", "cas46.png"), cells("cas4501.png", "cas46.png"), 1});
        QTest::newRow("color chain, base bet 0.1") << s;
    }

    // Color pattern advisor alone, T = 2: RRB | RBR | RRR | RZB | BBB | RBR,
    // and the same with red and black swapped. `stakes` are the cells after
    // spins 9, 10, 11, 15, 16 and 18; every other spin leaves both plain.
    const auto colorPatternAlone = [&](int baseBet, bool swapped,
                                       const std::array<CellPictures, 6> &stakes) {
        const auto swap = [&](const char *letters) {
            std::string out;
            for (const char *c = letters; *c; ++c)
                out += !swapped ? *c : *c == 'R' ? 'B' : *c == 'B' ? 'R' : *c;
            return out;
        };
        Scenario s;
        s.baseBet = baseBet;
        s.run = Run::PatternAdvisorOnly;
        s.thenEach(swap("RRB RBR RR").c_str(), {colorPlain, {}, 0});
        s.then(swap("R")[0], {stakes[0], {}, 0});
        s.then(swap("R")[0], {stakes[1], {}, 0});
        s.then('Z', {stakes[2], {}, 0});
        s.then(swap("B")[0], {colorPlain, {}, 2});
        s.thenEach(swap("BB").c_str(), {colorPlain, {}, 2});
        s.then(swap("B")[0], {stakes[3], {}, 3});
        s.then(swap("R")[0], {stakes[4], {}, 3});
        s.then(swap("B")[0], {colorPlain, {}, 3});
        s.then(swap("R")[0], {stakes[5], {}, 4, {0, 1, 2, 3, 4, 5}, {0, 1, 2, -5, -4, -3}});
        return s;
    };
    QTest::newRow("color pattern advisor")
        << colorPatternAlone(1, false,
                             {cells("cas45.png", "cas461.png"), cells("cas45.png", "cas462.png"),
                              cells("cas454.png", "cas46.png"), cells("cas45.png", "cas468.png"),
                              cells("cas45.png", "cas4616.png"), cells("cas45.png", "cas461.png")});
    QTest::newRow("color pattern advisor, base bet 0.1")
        << colorPatternAlone(0, false,
                             {cells("cas45.png", "cas4601.png"), cells("cas45.png", "cas4602.png"),
                              cells("cas4504.png", "cas46.png"), cells("cas45.png", "cas4608.png"),
                              cells("cas45.png", "cas46016.png"), cells("cas45.png", "cas4601.png")});
    QTest::newRow("color pattern advisor, red and black swapped")
        << colorPatternAlone(1, true,
                             {cells("cas451.png", "cas46.png"), cells("cas452.png", "cas46.png"),
                              cells("cas45.png", "cas464.png"), cells("cas458.png", "cas46.png"),
                              cells("cas4516.png", "cas46.png"), cells("cas451.png", "cas46.png")});

    // Color through a Delete: the corrections reopen index 2 and the chain
    // settles it again.
    {
        Scenario s;
        s.spins("RRB BBR BBB RZR B");
        s.then('B', {{}, cells("cas45.png", "cas464.png"), 2});
        s.then('B', {{}, cells("cas451.png", "cas46.png"), 3});
        s.then('D', {{}, cells("cas45.png", "cas464.png"), 2});
        QTest::newRow("color delete of a block's third spin") << s;
    }

    // Parity pattern advisor, T = 2, reference E E O.
    {
        Scenario s;
        s.family = Family::Parity;
        s.run = Run::PatternAdvisorOnly;
        s.thenEach("EE", {parityPlain, {}, 0});
        s.then('O', {parityPlain, {}, 0, {0, 0}, {0, 0}});
        s.thenEach("EO", {parityPlain, {}, 0});
        s.then('O', {parityPlain, {}, 0, {0, 1}, {0, 1}});
        s.thenEach("OE", {parityPlain, {}, 0});
        s.then('E', {cells("cas44.png", "cas471.png"), {}, 0, {0, 1, 2}, {0, 1, 2}});
        s.then('E', {cells("cas44.png", "cas472.png"), {}, 0});
        s.then('E', {cells("cas444.png", "cas47.png"), {}, 0});
        s.then('O', {parityPlain, {}, 2, {0, 1, 2, 3}, {0, 1, 2, -5}});
        s.thenEach("OO", {parityPlain, {}, 2});
        s.then('E', {cells("cas441.png", "cas47.png"), {}, 3, {0, 1, 2, 3, -4}, {0, 1, 2, -5, -4}});
        s.then('O', {cells("cas442.png", "cas47.png"), {}, 3});
        s.then('E', {parityPlain, {}, 3});
        s.then('Z', {cells("cas441.png", "cas47.png"), {}, 4, {0, 1, 2, 3, -4, -3},
                     {0, 1, 2, -5, -4, -3}});
        QTest::newRow("parity pattern advisor") << s;
    }

    // Parity opposite advisor: what the screen shows after the whole chain.
    {
        Scenario s;
        s.family = Family::Parity;
        s.threshold = 3;
        s.thenEach("OOE EEO EEO EE", {{}, parityPlain, {}});
        s.then('O', {{}, cells("cas44.png", "cas471.png")});
        s.thenEach("OE", {{}, parityPlain});
        s.then('E', {{}, cells("cas44.png", "cas478.png")});
        s.then('E', {{}, cells("cas44.png", "cas4716.png")});
        s.then('O', {{}, parityPlain});
        s.then('O', {{}, cells("cas44.png", "cas471.png")});
        s.then('E', {{}, cells("cas44.png", "cas472.png")});
        s.then('O', {{}, parityPlain});
        s.then('E', {{}, cells("cas44.png", "cas471.png")});
        QTest::newRow("parity opposite: threshold, recovery, flat") << s;
    }
    {
        // The numbers 2, 1, 4, 6, 3, 8, 20, 22, 5.
        Scenario s;
        s.family = Family::Parity;
        s.spins("EOE EO");
        s.then('E', {{}, cells("cas44.png", "cas471.png")});
        s.then('E', {{}, cells("cas442.png", "cas47.png")});
        s.then('E', {{}, parityPlain});
        s.then('O', {{}, cells("cas44.png", "cas471.png"), 1});
        QTest::newRow("parity opposite: below") << s;
    }
    {
        Scenario s;
        s.family = Family::Parity;
        s.baseBet = 0;
        s.spins("OOO OO");
        s.then('O', {{}, cells("cas4401.png", "cas47.png")});
        s.then('O', {{}, cells("cas4402.png", "cas47.png")});
        s.then('O', {{}, cells("cas4404.png", "cas47.png")});
        s.then('O', {{}, parityPlain});
        s.thenEach("EO", {{}, parityPlain});
        s.then('O', {{}, cells("cas4408.png", "cas47.png")});
        s.then('O', {{}, cells("cas44016.png", "cas47.png")});
        s.then('Z', {{}, cells("cas44032.png", "cas47.png")});
        s.then('E', {{}, cells("cas4401.png", "cas47.png")});
        QTest::newRow("parity opposite: deep stop, recovery, flat in tenths") << s;
    }
    {
        Scenario s;
        s.family = Family::Parity;
        s.spins("OOO EOO EO");
        s.then('O', {{}, cells("cas44.png", "cas471.png")});
        s.then('E', {{}, cells("cas44.png", "cas472.png")});
        s.then('E', {{}, cells("cas44.png", "cas474.png")});
        s.then('E', {{}, parityPlain});
        s.thenEach("EO", {{}, parityPlain});
        s.then('O', {{}, cells("cas44.png", "cas478.png")});
        s.then('O', {{}, parityPlain});
        QTest::newRow("parity opposite: threshold, stop, recovery") << s;
    }
    // Reference E E O, Below at index 1 and two lost odd stakes: the third spin
    // settles index 1, and the cells stay plain only when index 2 does not bet.
    for (const auto &[third, screen, tag] :
         {std::tuple{'O', parityPlain, "odd: deep stop"},
          std::tuple{'Z', parityPlain, "zero: deep stop"},
          std::tuple{'E', cells("cas44.png", "cas471.png"), "even: index 2 bets"}}) {
        Scenario s;
        s.family = Family::Parity;
        s.spins("EEO EEO E");
        s.then('E', {{}, cells("cas444.png", "cas47.png"), 0});
        s.then(third, {{}, screen, 1});
        QTest::newRow((std::string("parity opposite: third spin ") + tag).c_str()) << s;
    }

    // 18/36 pattern advisor (its pictures, before the opposite advisor repaints).
    {
        Scenario s;
        s.family = Family::LowHigh;
        s.spins("LLL LHH LH");
        s.then('H', {cells("cas43.png", "cas481.png"), {}, {}, {0, 1, 2}, {0, 1, 2}});
        s.then('L', {cells("cas43.png", "cas482.png")});
        s.then('L', {cells("cas43.png", "cas484.png")});
        s.then('L', {lowHighPlain, {}, 2});
        QTest::newRow("18/36 pattern: threshold, two lost") << s;
    }
    {
        Scenario s;
        s.family = Family::LowHigh;
        s.baseBet = 0;
        s.spins("LLL LHH LH");
        s.then('H', {cells("cas43.png", "cas4801.png")});
        s.then('L', {cells("cas43.png", "cas4802.png")});
        s.then('L', {cells("cas43.png", "cas4804.png")});
        QTest::newRow("18/36 pattern: threshold in tenths") << s;
    }
    for (const auto &[next, pattern, tag] :
         {std::tuple{'H', lowHighPlain, "won"},
          std::tuple{'Z', cells("cas43.png", "cas482.png"), "zero loses"}}) {
        Scenario s;
        s.family = Family::LowHigh;
        s.spins("LLL LHH LHH");
        s.then(next, {pattern});
        QTest::newRow((std::string("18/36 pattern: first spin ") + tag).c_str()) << s;
    }
    {
        Scenario s;
        s.family = Family::LowHigh;
        s.spins("LLH HH");
        s.then('L', {cells("cas431.png", "cas48.png"), {}, {}, {0, -7}});
        s.then('H', {cells("cas432.png", "cas48.png")});
        s.then('H', {cells("cas43.png", "cas484.png")});
        QTest::newRow("18/36 pattern: below") << s;
    }
    {
        Scenario s;
        s.family = Family::LowHigh;
        s.spins("LLL HHH HHH LH");
        s.then('H', {cells("cas438.png", "cas48.png"), {}, {}, {0, -7, -14, -13}});
        s.then('H', {cells("cas4316.png", "cas48.png")});
        s.then('H', {cells("cas4332.png", "cas48.png")});
        s.then('L', {cells("cas431.png", "cas48.png"), {}, {}, {0, -7, -14, -13, -12}});
        QTest::newRow("18/36 pattern: deep recovery, then deep flat") << s;
    }

    // 18/36 opposite advisor: the screen after the whole chain.
    {
        Scenario s;
        s.family = Family::LowHigh;
        s.baseBet = 0;
        s.spins("LLH HHL HH");
        s.then('L', {{}, cells("cas4301.png", "cas48.png"), {}, {}, {0, 1, 2}});
        s.then('H', {{}, cells("cas4302.png", "cas48.png")});
        s.then('H', {{}, cells("cas43.png", "cas4804.png")});
        s.then('L', {{}, lowHighPlain, {}, {}, {0, 1, 2, 3}});
        s.thenEach("HL", {{}, lowHighPlain});
        QTest::newRow("18/36 opposite: threshold, then stop") << s;
    }
    {
        Scenario s;
        s.family = Family::LowHigh;
        s.spins("LLH HHL HHL LH");
        s.then('L', {{}, cells("cas438.png", "cas48.png"), {}, {}, {0, 1, 2, 3}});
        s.then('H', {{}, cells("cas4316.png", "cas48.png")});
        s.then('H', {{}, cells("cas43.png", "cas4832.png")});
        s.then('H', {{}, cells("cas431.png", "cas48.png")});
        QTest::newRow("18/36 opposite: recovery, then flat") << s;
    }
    {
        Scenario s;
        s.family = Family::LowHigh;
        s.spins("LHL HLH HL");
        s.then('H', {{}, cells("cas431.png", "cas48.png"), {}, {}, {0, 1, 2}});
        s.then('Z', {{}, cells("cas43.png", "cas482.png")});
        s.then('L', {{}, cells("cas434.png", "cas48.png")});
        s.then('L', {{}, cells("cas438.png", "cas48.png"), {}, {}, {0, 1, 2, 3}});
        s.then('H', {{}, cells("cas43.png", "cas4816.png")});
        s.then('H', {{}, lowHighPlain});
        QTest::newRow("18/36 opposite: zero, then recovery on the pattern side") << s;
    }
    const auto lowHighDeep = [&](int baseBet) {
        const auto stake = [&](const char *whole, const char *tenth) {
            return baseBet == 0 ? tenth : whole;
        };
        Scenario s;
        s.family = Family::LowHigh;
        s.baseBet = baseBet;
        s.spins("HHL HH");
        s.then('L', {{}, cells(stake("cas431.png", "cas4301.png"), "cas48.png"), {}, {}, {0, -7}});
        s.then('H', {{}, cells(stake("cas432.png", "cas4302.png"), "cas48.png")});
        s.then('H', {{}, cells("cas43.png", stake("cas484.png", "cas4804.png"))});
        s.then('L', {{}, lowHighPlain, {}, {}, {0, -7, -14}});
        s.thenEach("LL", {{}, lowHighPlain});
        s.then('H', {{}, cells(stake("cas438.png", "cas4308.png"), "cas48.png"), {}, {},
                     {0, -7, -14, -13}});
        s.then('H', {{}, cells(stake("cas4316.png", "cas43016.png"), "cas48.png")});
        s.then('Z', {{}, cells("cas43.png", stake("cas4832.png", "cas48032.png"))});
        s.then('H', {{}, cells(stake("cas431.png", "cas4301.png"), "cas48.png"), {}, {},
                     {0, -7, -14, -13, -12}});
        return s;
    };
    QTest::newRow("18/36 opposite: deep stop, recovery, zero, flat") << lowHighDeep(1);
    QTest::newRow("18/36 opposite: deep band in tenths") << lowHighDeep(0);
    {
        Scenario s;
        s.family = Family::LowHigh;
        s.spins("HHL HHL HHL LLH H");
        s.then('Z', {{}, cells("cas43.png", "cas4832.png")});
        s.then('D', {{}, cells("cas4316.png", "cas48.png")});
        s.then('H', {{}, cells("cas43.png", "cas4832.png")});
        s.then('D', {{}, cells("cas4316.png", "cas48.png")});
        s.then('D', {{}, cells("cas438.png", "cas48.png")});
        s.then('D', {{}, lowHighPlain});
        QTest::newRow("18/36 opposite: delete reopens a block") << s;
    }
    {
        Scenario s;
        s.family = Family::LowHigh;
        s.spins("HHH LHL HL");
        s.then('L', {{}, cells("cas43.png", "cas481.png")});
        s.then('L', {{}, cells("cas43.png", "cas482.png")});
        s.then('Z', {{}, cells("cas43.png", "cas484.png")});
        s.then('L', {{}, lowHighPlain});
        QTest::newRow("18/36 opposite: three lost spins") << s;
    }
    {
        Scenario s;
        s.family = Family::LowHigh;
        s.spins("HLL LHH LH");
        s.then('H', {{}, cells("cas43.png", "cas481.png")});
        s.then('Z', {{}, cells("cas432.png", "cas48.png")});
        s.then('H', {{}, cells("cas434.png", "cas48.png")});
        s.then('L', {{}, cells("cas43.png", "cas488.png")});
        QTest::newRow("18/36 opposite: won third spin starts a recovery") << s;
    }
    {
        Scenario s;
        s.family = Family::LowHigh;
        s.spins("HLH LLH HH");
        s.then('L', {{}, cells("cas43.png", "cas481.png")});
        s.update({{}, cells("cas43.png", "cas4801.png")}, {}, 0);
        s.update({{}, lowHighPlain}, 13, {});
        s.update({{}, cells("cas43.png", "cas4801.png")}, 2, {});
        QTest::newRow("18/36 opposite: base bet and threshold at update") << s;
    }
    {
        Scenario s;
        s.family = Family::LowHigh;
        s.update({{}, lowHighPlain, 0}, {}, {}, false);
        s.thenEach("HLH LLH HHL", {{}, lowHighPlain, 0});
        s.update({{}, lowHighPlain, 0}, {}, {});
        s.update({{}, cells("cas43.png", "cas481.png")}, {}, {}, true);
        QTest::newRow("18/36 opposite: unticked, then ticked") << s;
    }
    {
        Scenario s;
        s.family = Family::LowHigh;
        s.thenEach("LZH HHL HHL LHL HHH", {lowHighPlain, lowHighPlain, 0, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}});
        QTest::newRow("18/36: zero among the first three spins") << s;
    }
}

namespace {

bool sameCells(const CellPictures &actual, const CellPictures &expected, const QString &what,
               QString &failure)
{
    if (!expected.isSet() || actual == expected)
        return true;
    failure = QStringLiteral("%1: got %2, %3; expected %4, %5")
                  .arg(what, QString::fromStdString(actual.value1),
                       QString::fromStdString(actual.value2),
                       QString::fromStdString(expected.value1),
                       QString::fromStdString(expected.value2));
    return false;
}

bool sameLeadingEntries(const std::vector<int> &actual, const std::vector<int> &expected,
                        const QString &what, QString &failure)
{
    if (std::equal(expected.begin(), expected.end(), actual.begin()))
        return true;
    failure = what + QStringLiteral(" differs in its first %1 entries").arg(expected.size());
    return false;
}

} // namespace

void TestEvenChanceGames::advice()
{
    QFETCH(Scenario, scenario);

    EvenChanceChain chain(scenario.family, scenario.threshold);
    chain.withOppositeAdvisor = scenario.run == Run::Chain;
    chain.setBaseBet(scenario.baseBet);

    int spinNumber = 0;
    for (std::size_t i = 0; i < scenario.steps.size(); ++i) {
        const Step &step = scenario.steps[i];
        if (step.threshold)
            chain.threshold = *step.threshold;
        if (step.baseBet)
            chain.setBaseBet(*step.baseBet);
        if (step.checked)
            chain.setChecked(*step.checked);

        QString label;
        if (step.action == 'D') {
            chain.deleteLastSpin();
            label = QStringLiteral("Delete after spin %1").arg(spinNumber--);
        } else if (step.action == 'U') {
            chain.runChain();
            label = QStringLiteral("update after spin %1").arg(spinNumber);
        } else {
            chain.spin(outcomeOfLetter(step.action));
            label = QStringLiteral("spin %1 (%2)").arg(++spinNumber).arg(QChar(step.action));
        }

        const Expect &expect = step.expect;
        QString failure;
        bool ok = sameCells(chain.afterPattern, expect.pattern, "pattern advisor", failure)
            && sameCells(chain.pictures(), expect.screen, "screen", failure)
            && sameLeadingEntries(chain.patternScore, expect.patternScore, "pattern score", failure)
            && sameLeadingEntries(chain.oppositeScore, expect.oppositeScore, "opposite score",
                                  failure);
        if (ok && expect.settled && chain.settledIndex != *expect.settled) {
            failure = QStringLiteral("settled index %1, expected %2")
                          .arg(chain.settledIndex)
                          .arg(*expect.settled);
            ok = false;
        }
        QVERIFY2(ok, qPrintable(label + ": " + failure));
    }
}

QTEST_APPLESS_MAIN(TestEvenChanceGames)
#include "tst_evenchancegames.moc"
