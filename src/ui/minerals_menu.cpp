// SPDX-License-Identifier: GPL-3.0-or-later
// The "Minerales" menu: the library's minerals in their groups and a search
// window. Choosing a mineral commits its three indices as typing them and
// pressing Return in each field would (model/actions.h); the title names
// the mineral until an index is changed by hand.

#include "minerals/library.h"
#include "ui/mineral_search.h"
#include "ui/principal.h"
#include "ui/translatable.h"

#include <QAction>
#include <QHash>
#include <QLineEdit>
#include <QMenuBar>

namespace telvandor {

namespace {

// The groups of data/minerales.tsv, for the translation files: the menu
// looks each group up by its Spanish name in this context. A group added to
// the table needs its line here (the language test finds it untranslated).
constexpr const char *kGroupContext = "telvandor::minerals";
[[maybe_unused]] constexpr const char *kGroupNames[] = {
    QT_TRANSLATE_NOOP("telvandor::minerals", "Sílice"),
    QT_TRANSLATE_NOOP("telvandor::minerals", "Feldespatos"),
    QT_TRANSLATE_NOOP("telvandor::minerals", "Feldespatoides"),
    QT_TRANSLATE_NOOP("telvandor::minerals", "Olivinos"),
    QT_TRANSLATE_NOOP("telvandor::minerals", "Piroxenos y piroxenoides"),
    QT_TRANSLATE_NOOP("telvandor::minerals", "Anfíboles"),
    QT_TRANSLATE_NOOP("telvandor::minerals", "Micas y filosilicatos"),
    QT_TRANSLATE_NOOP("telvandor::minerals", "Silicatos de aluminio"),
    QT_TRANSLATE_NOOP("telvandor::minerals", "Epidotas"),
    QT_TRANSLATE_NOOP("telvandor::minerals", "Granates y espinela"),
    QT_TRANSLATE_NOOP("telvandor::minerals", "Carbonatos"),
    QT_TRANSLATE_NOOP("telvandor::minerals", "Sulfatos"),
    QT_TRANSLATE_NOOP("telvandor::minerals", "Accesorios"),
};

} // namespace

void PRINCIPAL::buildMineralMenu()
{
    QMenu *menu = menuBar()->addMenu(QString());
    setTranslatedText(menu, staticMetaObject.className(), QT_TR_NOOP("&Minerales"));
    menu->setObjectName(QStringLiteral("MenuMinerales"));
    QAction *search = menu->addAction(QString());
    setTranslatedText(search, staticMetaObject.className(), QT_TR_NOOP("Buscar mineral…"));
    search->setObjectName(QStringLiteral("BuscarMineral"));
    search->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    connect(search, &QAction::triggered, this, &PRINCIPAL::showMineralSearch);
    menu->addSeparator();

    QHash<QString, QMenu *> groupMenus;
    for (const QString &group : minerals::groups()) {
        QMenu *groupMenu = menu->addMenu(QString());
        setTranslatedText(groupMenu, kGroupContext, group.toUtf8().constData());
        groupMenus.insert(group, groupMenu);
    }
    for (int i = 0; i < minerals::count(); ++i) {
        QAction *choice = groupMenus.value(minerals::grupo(i))->addAction(QString());
        mineralChoices_.append(choice);
        connect(choice, &QAction::triggered, this, [this, i] { applyMineral(i); });
    }
    showMineralNames();
}

void PRINCIPAL::showMineralNames()
{
    for (int i = 0; i < mineralChoices_.size(); ++i)
        mineralChoices_[i]->setText(minerals::shownName(i));
}

void PRINCIPAL::applyMineral(int index)
{
    model::chooseMineral(*model_, index);
}

int PRINCIPAL::chosenMineral() const
{
    return choices().mineral.isEmpty() ? -1 : minerals::indexOf(choices().mineral);
}

void PRINCIPAL::forgetMineral()
{
    if (!choices().mineral.isEmpty())
        act([](model::Choices &c) { c.mineral.clear(); });
}

void PRINCIPAL::showMineralSearch()
{
    if (!mineralSearch_) {
        mineralSearch_ = new MineralSearch(this);
        connect(mineralSearch_, &MineralSearch::chosen, this, &PRINCIPAL::applyMineral);
    }
    mineralSearch_->filter()->clear();
    mineralSearch_->show();
    mineralSearch_->raise();
    mineralSearch_->activateWindow();
    mineralSearch_->filter()->setFocus();
}

} // namespace telvandor
