#include "replay/ReplaySession.h"

#include "app/ApplicationLook.h"
#include "app/ButtonPicture.h"
#include "app/InformationBox.h"
#include "app/MaFenetre.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QPushButton>

namespace {

struct FamilyWidgets {
    QCheckBox *check;
    QComboBox *baseBet;
    QComboBox *chance;
};

bool familyWidgets(MaFenetre &w, const QString &name, FamilyWidgets *out)
{
    if (name == u"color") *out = {w.colorCheck, w.colorBaseBetCombo, w.colorChanceCombo};
    else if (name == u"parity") *out = {w.parityCheck, w.parityBaseBetCombo, w.parityChanceCombo};
    else if (name == u"lowhigh") *out = {w.lowHighCheck, w.lowHighBaseBetCombo, w.lowHighChanceCombo};
    else if (name == u"column") *out = {w.columnCheck, w.columnBaseBetCombo, w.columnChanceCombo};
    else if (name == u"dozen") *out = {w.dozenCheck, w.dozenBaseBetCombo, w.dozenChanceCombo};
    else if (name == u"fullnum") *out = {w.fullNumCheck, w.fullNumBaseBetCombo, w.fullNumChanceCombo};
    else return false;
    return true;
}

bool parseIndex(const QString &text, int lowest, int highest, int *value)
{
    bool ok = false;
    const int parsed = text.toInt(&ok);
    if (!ok || parsed < lowest || parsed > highest)
        return false;
    *value = parsed;
    return true;
}

// The window as the program shows it: in the application's look.
std::unique_ptr<MaFenetre> newWindow()
{
    applyApplicationLook(*qApp);
    return std::make_unique<MaFenetre>();
}

} // namespace

ReplaySession::ReplaySession()
    : mainWindow(newWindow())
{
    InformationBox::setHandler([this](QWidget *, const QString &, const QString &text) {
        messages << text;
    });
    mainWindow->show();
}

ReplaySession::~ReplaySession()
{
    InformationBox::setHandler({});
}

bool ReplaySession::perform(const QString &line, QString *error)
{
    const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
    const QString verb = words.value(0);
    MaFenetre &w = *mainWindow;
    auto fail = [error](const QString &why) {
        *error = why;
        return false;
    };
    auto arity = [&words](int count) { return words.size() == count; };

    if (verb == u"spin" && arity(2)) {
        int number = 0;
        if (!parseIndex(words[1], 0, 36, &number))
            return fail(QStringLiteral("spin takes a number from 0 to 36"));
        messages.clear();
        w.cell(number)->click();
        return true;
    }
    if (verb == u"total" && arity(2)) {
        int index = 0;
        if (!parseIndex(words[1], 0, w.fullNumTotalCombo->count() - 1, &index))
            return fail(QStringLiteral("total takes an index from 0 to 29"));
        messages.clear();
        w.fullNumTotalCombo->setCurrentIndex(index);
        return true;
    }
    if ((verb == u"check" || verb == u"basebet" || verb == u"chance") && arity(3)) {
        FamilyWidgets family{};
        if (!familyWidgets(w, words[1], &family))
            return fail(QStringLiteral("unknown family '%1'").arg(words[1]));
        int index = 0;
        if (verb == u"check") {
            if (!parseIndex(words[2], 0, 1, &index))
                return fail(QStringLiteral("check takes 0 or 1"));
            messages.clear();
            family.check->setChecked(index == 1);
            return true;
        }
        QComboBox *combo = verb == u"basebet" ? family.baseBet : family.chance;
        if (!parseIndex(words[2], 0, combo->count() - 1, &index))
            return fail(QStringLiteral("%1 takes an index from 0 to %2").arg(verb).arg(combo->count() - 1));
        messages.clear();
        combo->setCurrentIndex(index);
        return true;
    }
    if (arity(1)) {
        const struct {
            const char16_t *name;
            QPushButton *button;
            QAction *action;
        } commands[] = {
            {u"update", w.updateBetsButton, nullptr},   {u"delete", w.deleteButton, nullptr},
            {u"alldelete", w.allDeleteButton, nullptr}, {u"removebets", w.removeBetsButton, nullptr},
            {u"expand", w.expandButton, nullptr},       {u"collapse", w.collapseButton, nullptr},
            {u"restart", nullptr, w.restartAction},     {u"defaults", nullptr, w.defaultSettingsAction},
        };
        for (const auto &command : commands) {
            if (verb != command.name)
                continue;
            messages.clear();
            if (command.button)
                command.button->click();  // a disabled ">>" ignores the click, as for a player
            else
                command.action->trigger();
            return true;
        }
    }
    return fail(QStringLiteral("unknown or malformed action '%1'").arg(line.trimmed()));
}

QJsonObject ReplaySession::state() const
{
    const MaFenetre &w = *mainWindow;
    QJsonArray cells;
    for (int k = 0; k < 49; ++k)
        cells.append(buttonPicture(w.cell(k)));
    QJsonArray strip;
    for (int p = 0; p < 10; ++p) {
        const QPushButton *button = w.historyButton(p);
        const QRect g = button->geometry();
        strip.append(QJsonObject{{QStringLiteral("geometry"), QJsonArray{g.x(), g.y(), g.width(), g.height()}},
                                 {QStringLiteral("picture"), buttonPicture(button)}});
    }
    QJsonArray hits;
    for (int count : w.numberHits)
        hits.append(count);
    return QJsonObject{
        {QStringLiteral("cells"), cells},
        {QStringLiteral("strip"), strip},
        {QStringLiteral("settled"), QJsonObject{{QStringLiteral("color"), w.colorSettledIndex},
                                                {QStringLiteral("parity"), w.paritySettledIndex},
                                                {QStringLiteral("lowhigh"), w.lowHighSettledIndex},
                                                {QStringLiteral("column"), w.columnSettledIndex},
                                                {QStringLiteral("dozen"), w.dozenSettledIndex}}},
        {QStringLiteral("hits"), hits},
        {QStringLiteral("messages"), QJsonArray::fromStringList(messages)},
        {QStringLiteral("size"), QJsonArray{w.width(), w.height()}},
        {QStringLiteral("expandEnabled"), w.expandButton->isEnabled()},
    };
}
