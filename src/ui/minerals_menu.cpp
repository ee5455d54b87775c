// SPDX-License-Identifier: GPL-3.0-or-later
// The "Minerales" menu: the library's minerals in their groups and a search
// window. Choosing a mineral commits its three indices as typing them and
// pressing Return in each field would (model/actions.h); the title names
// the mineral until an index is changed by hand. Choosing a solid-solution
// series opens the composition window.

#include "minerals/library.h"
#include "ui/composition.h"
#include "ui/identificar.h"
#include "ui/mineral_search.h"
#include "ui/principal.h"
#include "ui/translatable.h"

#include <QAction>
#include <QHash>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>

namespace telvandor {

namespace {

// The groups of data/minerales.tsv, for the translation files: the menu
// looks each group up by its Spanish name in this context. A group added to
// the table needs its line here (the language test finds it untranslated).
constexpr const char *kGroupContext = "telvandor::minerals";
[[maybe_unused]] constexpr const char *kGroupNames[] = {
    QT_TRANSLATE_NOOP("telvandor::minerals", "Soluciones sólidas"),
    QT_TRANSLATE_NOOP("telvandor::minerals", "Sílice"),
    QT_TRANSLATE_NOOP("telvandor::minerals", "Feldespatos"),
    QT_TRANSLATE_NOOP("telvandor::minerals", "Feldespatoides"),
    QT_TRANSLATE_NOOP("telvandor::minerals", "Olivinos"),
    QT_TRANSLATE_NOOP("telvandor::minerals", "Piroxenos y piroxenoides"),
    QT_TRANSLATE_NOOP("telvandor::minerals", "Anfíboles"),
    QT_TRANSLATE_NOOP("telvandor::minerals", "Micas y filosilicatos"),
    QT_TRANSLATE_NOOP("telvandor::minerals", "Silicatos de aluminio"),
    QT_TRANSLATE_NOOP("telvandor::minerals", "Epidotas"),
    QT_TRANSLATE_NOOP("telvandor::minerals", "Otros silicatos"),
    QT_TRANSLATE_NOOP("telvandor::minerals", "Granates y espinelas"),
    QT_TRANSLATE_NOOP("telvandor::minerals", "Carbonatos"),
    QT_TRANSLATE_NOOP("telvandor::minerals", "Sulfatos"),
    QT_TRANSLATE_NOOP("telvandor::minerals", "Haluros"),
    QT_TRANSLATE_NOOP("telvandor::minerals", "Accesorios"),
};

// The composition window's distance from the main window's frame, in pixels.
constexpr int kCompositionGap = 12;

// Where the composition last chosen for a series is remembered.
QString compositionKey(int index)
{
    return QStringLiteral("minerales/composicion/") + minerals::nombre(index);
}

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
    addIdentificationAction(*this, menu);
    compositionAction_ = menu->addAction(QString());
    setTranslatedText(
        compositionAction_, staticMetaObject.className(), QT_TR_NOOP("Composición de la serie…"));
    compositionAction_->setObjectName(QStringLiteral("ComposicionSerie"));
    compositionAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
    compositionAction_->setEnabled(false);
    connect(compositionAction_, &QAction::triggered, this, &PRINCIPAL::showCompositionWindow);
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

void PRINCIPAL::applyMineral(int index, std::optional<int> composition)
{
    if (index < 0 || index >= minerals::count())
        return;
    if (!composition && settings_ && minerals::row(index).series) {
        bool ok = false;
        const int remembered = settings_->value(compositionKey(index)).toInt(&ok);
        if (ok)
            composition = remembered;
    }
    model::chooseMineral(*model_, minerals::choiceOf(index, composition));
    const std::optional<int> chosen = choices().composition;
    if (chosen && settings_)
        settings_->setValue(compositionKey(index), *chosen);
    // A series brings its composition control beside the window; a window
    // nobody sees (the render tool's) opens none.
    if (chosen && isVisible())
        showCompositionWindow();
}

minerals::MineralChoice PRINCIPAL::mineralChoice() const
{
    return { choices().mineral.isEmpty() ? -1 : minerals::indexOf(choices().mineral), choices().composition };
}

void PRINCIPAL::forgetMineral()
{
    if (!choices().mineral.isEmpty())
        act([](model::Choices &c) {
            c.mineral.clear();
            c.composition.reset();
        });
}

void PRINCIPAL::showMineralChoice()
{
    const minerals::MineralChoice choice = mineralChoice();
    compositionAction_->setEnabled(choice.composition.has_value());
    if (!compositionWindow_)
        return;
    if (choice.composition)
        compositionWindow_->showSeries(choice.index, *choice.composition);
    else
        compositionWindow_->hide();
}

void PRINCIPAL::showCompositionWindow()
{
    const minerals::MineralChoice choice = mineralChoice();
    if (!choice.composition)
        return;
    const bool first = !compositionWindow_;
    if (first) {
        compositionWindow_ = new CompositionWindow(this);
        connect(
            compositionWindow_, &CompositionWindow::compositionChosen, this, &PRINCIPAL::chooseComposition);
        groupSliderDrags(compositionWindow_);
    }
    compositionWindow_->showSeries(choice.index, *choice.composition);
    if (first) {
        // Beside the window where the screen has room, on the right or else
        // on the left; on a small screen over the banner at the top right,
        // clear of the fields and the picture. Later the user's place stays.
        compositionWindow_->adjustSize();
        const QRect frame = frameGeometry();
        const QRect room = screen() ? screen()->availableGeometry() : frame;
        const int width = compositionWindow_->width();
        QPoint at(frame.right() + kCompositionGap, frame.top());
        if (at.x() + width > room.right())
            at.setX(frame.left() - kCompositionGap - width);
        if (at.x() < room.left())
            at = QPoint(frame.right() - width - kCompositionGap,
                geometry().top() + menuBar()->height() + kCompositionGap);
        compositionWindow_->move(at);
    }
    compositionWindow_->show();
    compositionWindow_->raise();
}

void PRINCIPAL::chooseComposition(int composition)
{
    const minerals::MineralChoice choice = mineralChoice();
    if (choice.index >= 0 && choice.composition)
        applyMineral(choice.index, composition);
}

void PRINCIPAL::showMineralSearch()
{
    if (!mineralSearch_) {
        mineralSearch_ = new MineralSearch(this);
        connect(mineralSearch_, &MineralSearch::chosen, this, [this](int index) { applyMineral(index); });
    }
    mineralSearch_->filter()->clear();
    mineralSearch_->show();
    mineralSearch_->raise();
    mineralSearch_->activateWindow();
    mineralSearch_->filter()->setFocus();
}

} // namespace telvandor
