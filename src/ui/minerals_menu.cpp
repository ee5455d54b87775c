// The "Minerales" menu: the library's minerals in their groups and a search
// window. Choosing a mineral is typing its three indices and pressing Return
// in each field; the title names the mineral until an index is changed by
// hand.

#include "minerals/library.h"
#include "ui/controls.h"
#include "ui/mineral_search.h"
#include "ui/principal.h"
#include "ui/translatable.h"

#include <QAction>
#include <QHash>
#include <QMenuBar>
#include <QSlider>

namespace telvandor {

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
    for (const QString &group : minerals::groups())
        groupMenus.insert(group, menu->addMenu(group));
    for (int i = 0; i < minerals::count(); ++i) {
        QAction *choice = groupMenus.value(minerals::grupo(i))->addAction(minerals::nombre(i));
        connect(choice, &QAction::triggered, this, [this, i] { applyMineral(i); });
    }
}

void PRINCIPAL::applyMineral(int index)
{
    const optics::MineralRow &mineral = minerals::row(index);
    // All three texts first, so that the reclassification each Return
    // starts reads the mineral's indices, never a mix with the old ones.
    nalfa1->setText(QString::fromStdString(mineral.alfaText));
    nbeta1->setText(QString::fromStdString(mineral.betaText));
    ngamma1->setText(QString::fromStdString(mineral.gammaText));
    const QString commitKey = QStringLiteral("\r");
    nalfa1_KeyDown(commitKey);
    nbeta1_KeyDown(commitKey);
    ngamma1_KeyDown(commitKey);
    chosenMineral_ = index;
    // Only a hand edit forgets the mineral: typing changes a field's text
    // through textEdited, and a slider moved by mouse or keyboard reports an
    // action; the writes above do neither. (The menu is built before the
    // fields exist, so the watch starts here.)
    for (TextField *field : { nalfa1, nbeta1, ngamma1 })
        connect(field, &QLineEdit::textEdited, this, &PRINCIPAL::forgetMineral, Qt::UniqueConnection);
    for (QSlider *slider : { nalfaSlider, nbetaSlider, ngammaSlider })
        connect(
            slider, &QAbstractSlider::actionTriggered, this, &PRINCIPAL::forgetMineral, Qt::UniqueConnection);
    showTitle();
}

void PRINCIPAL::showTitle()
{
    // The mineral in the language of the interface: the library holds both
    // names.
    if (chosenMineral_ < 0) {
        setWindowTitle(plainTitle());
        return;
    }
    const QString mineral
        = language() == Language::English ? minerals::name(chosenMineral_) : minerals::nombre(chosenMineral_);
    setWindowTitle(tr("%1 — %2").arg(plainTitle(), mineral.toLower()));
}

void PRINCIPAL::forgetMineral()
{
    if (chosenMineral_ < 0)
        return;
    chosenMineral_ = -1;
    showTitle();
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
