// SPDX-License-Identifier: GPL-3.0-or-later
// The "Idioma / Language" menu: the interface in Spanish (the default) or in
// English, applied at once to every open window and remembered between runs.
// The menu and its choices name themselves in their own language, so that
// whoever cannot read the active one still finds the way back.

#include "presentation/language.h"
#include "ui/principal.h"
#include "ui/translatable.h"

#include <QAction>
#include <QActionGroup>
#include <QMenuBar>
#include <QSettings>

namespace telvandor {

void PRINCIPAL::buildLanguageMenu()
{
    QMenu *menu = menuBar()->addMenu(QStringLiteral("&Idioma / Language"));
    menu->setObjectName(QStringLiteral("MenuIdioma"));
    auto *choices = new QActionGroup(menu);
    auto choice = [&](QAction *&action, const char *name, const QString &text, Language language) {
        action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        action->setCheckable(true);
        choices->addAction(action);
        connect(action, &QAction::triggered, this, [this, language] { chooseLanguage(language); });
    };
    choice(IdiomaEspanol, "IdiomaEspanol", QStringLiteral("Español"), Language::Spanish);
    choice(IdiomaIngles, "IdiomaIngles", QStringLiteral("English"), Language::English);
    setTranslatedToolTip(
        IdiomaEspanol, staticMetaObject.className(), QT_TR_NOOP("Muestra el programa en español"));
    setTranslatedToolTip(
        IdiomaIngles, staticMetaObject.className(), QT_TR_NOOP("Muestra el programa en inglés"));
    showLanguage();
}

void PRINCIPAL::showLanguage()
{
    (language() == Language::English ? IdiomaIngles : IdiomaEspanol)->setChecked(true);
}

void PRINCIPAL::chooseLanguage(Language chosen)
{
    if (settings_)
        rememberLanguage(*settings_, chosen);
    if (chosen != language())
        setLanguage(chosen);
    showLanguage();
}

} // namespace telvandor
