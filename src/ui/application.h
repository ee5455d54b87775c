#pragma once

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace telvandor {

// The application object: nothing of its own but the version data.
class TELVANDOR : public QApplication
{
    Q_OBJECT
public:
    static constexpr int kMajorVersion = 1;
    static constexpr int kMinorVersion = 0;
    static constexpr int kRevision = 0;
    static constexpr const char *kShortVersion = "1.0";
    static constexpr const char *kCredits = "el equipo de TELVANDOR";

    TELVANDOR(int &argc, char **argv)
        : QApplication(argc, argv)
    {
        setOrganizationName(QStringLiteral("TELVANDOR"));
        setApplicationName(QStringLiteral("TELVANDOR"));
        setApplicationVersion(QStringLiteral("1.0.0"));
        // The interface speaks Spanish; so should the platform's dialogs
        // (print, page setup, save), when their translation is installed.
        if (qtTranslator_.load(
                QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            installTranslator(&qtTranslator_);
    }

private:
    QTranslator qtTranslator_;
};

} // namespace telvandor
