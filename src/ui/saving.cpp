// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/saving.h"

#include "output/export.h"
#include "ui/dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPrinter>

namespace telvandor {

void printPicture(const std::function<void(QPainter &, const QPrinter &)> &draw, const QString &pageSetup)
{
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, pageSetup);
    if (!dialogs().print(printer))
        return;
    QString error;
    if (!printOnto(
            printer, [&](QPainter &g) { draw(g, printer); }, &error))
        dialogs().warning(error);
}

void savePictureAsPng(const QImage &picture, const QString &suggestedName)
{
    const QString fileName = dialogs().saveFileName(suggestedName);
    if (fileName.isEmpty())
        return;
    QString error;
    if (!writePng(picture, fileName, &error))
        dialogs().warning(QCoreApplication::translate("telvandor", "No se pudo guardar la imagen «%1»: %2.")
                              .arg(QDir::toNativeSeparators(fileName), error));
}

} // namespace telvandor

namespace telvandor {

bool saveCrystalFile(const QByteArray &contents, const QString &fileName)
{
    QString error;
    if (writeFileSafely(contents, fileName, &error))
        return true;
    dialogs().warning(QCoreApplication::translate("telvandor", "No se pudo guardar el cristal «%1»: %2.")
                          .arg(QDir::toNativeSeparators(fileName), error));
    return false;
}

} // namespace telvandor
