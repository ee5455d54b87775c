// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QSettings>
#include <QTranslator>

namespace telvandor {

namespace {

const QString kLanguageKey = QStringLiteral("idioma/lengua");

Language current = Language::Spanish;
// Owned by the application, so that they outlive every widget that uses them.
QPointer<QTranslator> programTranslator;
QPointer<QTranslator> qtTranslator;

// Replaces `slot` by the translation `file` found in `folder`; none when it
// is missing.
void replaceTranslator(QPointer<QTranslator> &slot, const QString &file, const QString &folder)
{
    if (slot) {
        QCoreApplication::removeTranslator(slot);
        delete slot;
    }
    if (file.isEmpty())
        return;
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file, folder) && QCoreApplication::installTranslator(translator))
        slot = translator;
    else
        delete translator;
}

} // namespace

QString languageCode(Language language)
{
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("es");
}

bool languageFromCode(const QString &code, Language &language)
{
    for (Language candidate : { Language::Spanish, Language::English }) {
        if (code == languageCode(candidate)) {
            language = candidate;
            return true;
        }
    }
    return false;
}

void setLanguage(Language language)
{
    current = language;
    const QString code = languageCode(language);
    // Spanish is the source: the program's own texts need no translation.
    replaceTranslator(programTranslator,
        language == Language::Spanish ? QString() : QStringLiteral("telvandor_%1").arg(code),
        QStringLiteral(":/i18n"));
    // Installing or removing a translator sends the LanguageChange event on
    // which every window retranslates itself.
    replaceTranslator(qtTranslator, QStringLiteral("qtbase_%1").arg(code),
        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

Language language()
{
    return current;
}

Language rememberedLanguage(const QSettings &settings)
{
    Language language = Language::Spanish;
    languageFromCode(settings.value(kLanguageKey).toString(), language);
    return language;
}

void rememberLanguage(QSettings &settings, Language language)
{
    settings.setValue(kLanguageKey, languageCode(language));
}

} // namespace telvandor
