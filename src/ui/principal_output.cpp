// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's graphic leaving the program: print (or PDF through the
// print dialog), "Guardar gráfico como .png", each a button and an entry of
// "Archivo", page setup and "Archivo → Exportar gráfico…" (SVG, PDF, PNG at
// 1×, 2× or 4×), each a pass of the window's graphic through
// output/export.h.

#include "output/export.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/principal.h"
#include "ui/saving.h"
#include "ui/translatable.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QKeySequence>
#include <QMenu>
#include <QPageLayout>
#include <QPrinter>
#include <QSettings>

namespace telvandor {

namespace {

// The file type chosen last, offered first the next time.
const QString kExportTypeKey = QStringLiteral("exportar/tipo");

} // namespace

void PRINCIPAL::ImprimirPushButton_Pressed()
{
    bool printed = false;
    printPicture(
        [this, &printed](QPainter &painter, const QPrinter &printer) {
            placeGraphic(painter, printer, Canvas1->size());
            SALIDAGRAFICA(painter);
            printed = true;
        },
        PageSetup);
    // Once the job is over: what a pass ends with may open a warning.
    if (printed)
        afterPass();
}

void PRINCIPAL::Imprimir_png_Pressed()
{
    // The picture is taken before the dialog opens, so it shows the graphic
    // the user asked to save, drawn by one complete pass.
    savePictureAsPng(canvasPicture(), tr("captura_canvas.png"));
}

void PRINCIPAL::FilePageSetUp_Action()
{
    QPrinter printer;
    if (!PageSetup.isEmpty()) {
        QPageLayout layout = printer.pageLayout();
        if (pageLayoutFromText(PageSetup, layout))
            printer.setPageLayout(layout);
    }
    if (dialogs().pageSetup(printer))
        PageSetup = pageLayoutToText(printer.pageLayout());
}

void PRINCIPAL::buildExportMenu(QMenu *file)
{
    // The two buttons beside the canvas, also in the menu, with the
    // platform's shortcut for printing.
    FilePrint = file->addAction(QString());
    setTranslatedText(FilePrint, staticMetaObject.className(), QT_TR_NOOP("Imprimir…"));
    FilePrint->setObjectName(QStringLiteral("FilePrint"));
    FilePrint->setShortcut(QKeySequence::Print);
    connect(FilePrint, &QAction::triggered, this, &PRINCIPAL::ImprimirPushButton_Pressed);
    FileSavePng = file->addAction(QString());
    setTranslatedText(FileSavePng, staticMetaObject.className(), QT_TR_NOOP("Guardar gráfico como PNG…"));
    FileSavePng->setObjectName(QStringLiteral("FileSavePng"));
    connect(FileSavePng, &QAction::triggered, this, &PRINCIPAL::Imprimir_png_Pressed);
    FileExport = file->addAction(QString());
    setTranslatedText(FileExport, staticMetaObject.className(), QT_TR_NOOP("Exportar gráfico…"));
    FileExport->setObjectName(QStringLiteral("FileExport"));
    connect(FileExport, &QAction::triggered, this, &PRINCIPAL::FileExport_Action);
}

bool PRINCIPAL::exportGraphic(const GraphicFile &file, QString *error)
{
    const bool written
        = writeGraphic([this](QPainter &g) { SALIDAGRAFICA(g); }, Canvas1->size(), PageSetup, file, error);
    afterPass();
    return written;
}

void PRINCIPAL::FileExport_Action()
{
    const QStringList filters = graphicFilters();
    QString filter
        = filters.value(settings_ ? settings_->value(kExportTypeKey, 0).toInt() : 0, filters.first());
    const QString typed = dialogs().saveFileNameOfType(tr("grafico"), filters, &filter);
    if (typed.isEmpty())
        return;
    if (settings_ && filters.contains(filter))
        settings_->setValue(kExportTypeKey, filters.indexOf(filter));
    const GraphicFile file = graphicFile(typed, filter);
    QString error;
    if (!exportGraphic(file, &error))
        dialogs().warning(tr("No se pudo guardar el gráfico «%1»: %2.")
                              .arg(QDir::toNativeSeparators(file.fileName), error));
}

} // namespace telvandor
