// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language of the interface. Spanish is the language the texts are
// written in; another language is a translation compiled into the program
// (translations/telvandor_<code>.ts, embedded as :/i18n/telvandor_<code>.qm),
// together with Qt's own translation of its dialogs.

#include <QString>

class QSettings;

namespace telvandor {

enum class Language { Spanish, English };

// "es" or "en".
QString languageCode(Language language);
// The language of `code`; false for a code the program has no translation for.
bool languageFromCode(const QString &code, Language &language);

// Installs the translations of `language` into the running application: every
// widget then receives a LanguageChange event and retranslates itself, and
// tr() answers in that language. Qt's dialogs follow when Debian's Qt
// translations (qt6-translations-l10n) are installed.
void setLanguage(Language language);
Language language();

// The language remembered in `settings` (Spanish when none is), and the key
// it is kept under.
Language rememberedLanguage(const QSettings &settings);
void rememberLanguage(QSettings &settings, Language language);

} // namespace telvandor
