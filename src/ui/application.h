// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "presentation/language.h"
#include "presentation/version.h"

#include <QApplication>

namespace telvandor {

// The application object: nothing of its own but the version data.
class TELVANDOR : public QApplication
{
    Q_OBJECT
public:
    // "1.0.0": major, minor and revision (presentation/version.h).
    static QString version() { return programVersion(); }

    TELVANDOR(int &argc, char **argv)
        : QApplication(argc, argv)
    {
        setOrganizationName(QStringLiteral("TELVANDOR"));
        setApplicationName(QStringLiteral("TELVANDOR"));
        setApplicationVersion(version());
        // Spanish until the window applies a remembered choice (the render
        // tool applies its --idioma); Qt's own dialogs (print, page setup,
        // save) follow the language.
        setLanguage(Language::Spanish);
    }
};

} // namespace telvandor
