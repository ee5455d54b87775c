// SPDX-License-Identifier: GPL-3.0-or-later
// The "Minerales" menu: a choice commits the three indices exactly as typing
// them and pressing Return would, the title names the mineral until an index
// is changed by hand, and the search window filters as one types.

#include "fixture.h"
#include "minerals/library.h"
#include "ui/mineral_search.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSlider>

using namespace telvandor;

namespace {

QMenu *mineralMenu(PRINCIPAL &w)
{
    return w.menuBar()->findChild<QMenu *>(QStringLiteral("MenuMinerales"));
}

// The menu entry of a mineral, found as a user finds it: by its group's
// submenu and its name.
QAction *menuEntry(PRINCIPAL &w, const QString &nombre)
{
    const int index = minerals::indexOf(nombre);
    for (QAction *group : mineralMenu(w)->actions()) {
        if (!group->menu() || group->text() != minerals::grupo(index))
            continue;
        for (QAction *entry : group->menu()->actions()) {
            if (entry->text() == nombre)
                return entry;
        }
    }
    return nullptr;
}

// What the window shows after a commit, for comparing two windows.
QStringList shownState(PRINCIPAL &w)
{
    QStringList state;
    for (QLineEdit *field : { static_cast<QLineEdit *>(w.nalfa1), static_cast<QLineEdit *>(w.nbeta1),
             static_cast<QLineEdit *>(w.ngamma1), static_cast<QLineEdit *>(w.Signooptico1),
             static_cast<QLineEdit *>(w.Angulo2Vz), static_cast<QLineEdit *>(w.Birrefringencia1),
             static_cast<QLineEdit *>(w.Bisectriz1), static_cast<QLineEdit *>(w.Retardo1),
             static_cast<QLineEdit *>(w.zoom1) })
        state.append(field->text());
    for (QSlider *slider : { w.nalfaSlider, w.nbetaSlider, w.ngammaSlider, w.zoom })
        state.append(QString::number(slider->value()));
    state << w.Label_n1->text() << w.Label_n3->text() << w.shown().texts.line1 << w.shown().texts.line2;
    return state;
}

} // namespace

TEST_F(WindowTest, TheMenuHoldsEveryMineralInItsGroup)
{
    QMenu *menu = mineralMenu(*w);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), QStringLiteral("&Minerales"));
    int entries = 0;
    for (QAction *group : menu->actions()) {
        if (group->menu())
            entries += group->menu()->actions().size();
    }
    EXPECT_EQ(entries, minerals::count());
    for (const char *nombre : { "Cuarzo", "Calcita", "Olivino (forsterita)", "Moscovita" })
        EXPECT_NE(menuEntry(*w, QString::fromUtf8(nombre)), nullptr) << nombre;
}

class MineralChoice : public WindowTest, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(MineralChoice, CommitsLikeTypingAndReturn)
{
    const QString nombre = QString::fromUtf8(GetParam());
    menuEntry(*w, nombre)->trigger();

    PRINCIPAL typed;
    const optics::MineralRow &m = minerals::row(minerals::indexOf(nombre));
    typed.nalfa1->setText(QString::fromStdString(m.alfaText));
    typed.nbeta1->setText(QString::fromStdString(m.betaText));
    typed.ngamma1->setText(QString::fromStdString(m.gammaText));
    for (TextField *field : { typed.nalfa1, typed.nbeta1, typed.ngamma1 })
        press(field, Qt::Key_Return);

    EXPECT_EQ(shownState(*w), shownState(typed));
    EXPECT_TRUE(recorder.warnings.isEmpty()) << recorder.warnings.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Cálculo de telvandor — ") + nombre.toLower());
}

INSTANTIATE_TEST_SUITE_P(Library, MineralChoice,
    ::testing::Values("Cuarzo", "Calcita", "Olivino (forsterita)", "Moscovita", "Piropo"));

TEST_F(WindowTest, TheMineralsCharacterAndSignShow)
{
    menuEntry(*w, QStringLiteral("Calcita"))->trigger();
    EXPECT_EQ(w->Signooptico1->text(), QStringLiteral("Uniáxico -"));
    menuEntry(*w, QStringLiteral("Olivino (forsterita)"))->trigger();
    EXPECT_EQ(w->Signooptico1->text(), QStringLiteral("Biáxico +"));
    EXPECT_EQ(w->nalfa1->text(), QStringLiteral("1.636"));
}

TEST_F(WindowTest, TheTitleForgetsTheMineralOnAHandEdit)
{
    menuEntry(*w, QStringLiteral("Cuarzo"))->trigger();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Cálculo de telvandor — cuarzo"));
    // Pressing Return again changes no index: the mineral stays.
    press(w->ngamma1, Qt::Key_Return);
    EXPECT_EQ(w->chosenMineral(), minerals::indexOf(QStringLiteral("Cuarzo")));

    type(w->nalfa1, QStringLiteral("1"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Cálculo de telvandor"));
    EXPECT_EQ(w->chosenMineral(), -1);

    menuEntry(*w, QStringLiteral("Moscovita"))->trigger();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Cálculo de telvandor — moscovita"));
    w->ngammaSlider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Cálculo de telvandor"));
}

TEST_F(WindowTest, SearchingFiltersAsOneTypesAndReturnChooses)
{
    QAction *search = w->findChild<QAction *>(QStringLiteral("BuscarMineral"));
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->text(), QStringLiteral("Buscar mineral…"));
    EXPECT_EQ(search->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
    search->trigger();
    auto *dialog = w->findChild<MineralSearch *>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isModal());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->shown().size(), minerals::count());

    const int kyanite = minerals::indexOf(QStringLiteral("Cianita"));
    type(dialog->filter(), QStringLiteral("CIANI"));
    EXPECT_EQ(dialog->shown(), QList<int> { kyanite });
    dialog->filter()->clear();
    type(dialog->filter(), QStringLiteral("kya"));
    EXPECT_EQ(dialog->shown(), QList<int> { kyanite });
    type(dialog->filter(), QStringLiteral("zz"));
    EXPECT_TRUE(dialog->shown().isEmpty());
    press(dialog->filter(), Qt::Key_Return); // nothing to choose: nothing happens
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(w->chosenMineral(), -1);

    dialog->filter()->clear();
    type(dialog->filter(), QStringLiteral("olivino"));
    press(dialog->filter(), Qt::Key_Down);
    press(dialog->filter(), Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(w->chosenMineral(), minerals::indexOf(QStringLiteral("Olivino (fayalita)")));
    EXPECT_EQ(w->Signooptico1->text(), QStringLiteral("Biáxico -"));

    // Opening it again starts from the whole list.
    search->trigger();
    EXPECT_TRUE(dialog->filter()->text().isEmpty());
    EXPECT_EQ(dialog->shown().size(), minerals::count());
}
