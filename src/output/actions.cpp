// The window's output actions: print (or PDF through the print dialog),
// PNG export and page setup.

#include "output/export.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/principal.h"

#include <QDir>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

namespace telvandor {

namespace {

// What went wrong with a print job, for the warning box. For a PDF the
// user needs the file and why it could not be written; for a printer the
// system tells the program nothing more than that the job failed.
QString printFailure(const QPrinter &printer)
{
    const QString file = printer.outputFileName();
    if (printer.outputFormat() == QPrinter::PdfFormat && !file.isEmpty())
        return QStringLiteral("No se pudo guardar el documento «%1»: %2.")
            .arg(QDir::toNativeSeparators(file), writeFailureReason(file, QString()));
    const QString name
        = printer.printerName().isEmpty() ? QStringLiteral("la impresora") : printer.printerName();
    return QStringLiteral("No se pudo imprimir en «%1»: la impresora no aceptó el trabajo.").arg(name);
}

} // namespace

void PRINCIPAL::ImprimirPushButton_Pressed()
{
    // The dialog starts from the confirmed page setup, or from A4 portrait
    // with the printer's own margins.
    QPrinter printer(QPrinter::HighResolution);
    QPageLayout layout = printer.pageLayout();
    layout.setPageSize(QPageSize(QPageSize::A4));
    layout.setOrientation(QPageLayout::Portrait);
    if (!PageSetup.isEmpty())
        pageLayoutFromText(PageSetup, layout);
    printer.setPageLayout(layout);
    if (!dialogs().print(printer))
        return;
    // The pass draws in canvas pixels, placed inside the margins where a
    // printer does not cut them; the placement counts from the paper's
    // corner (full-page mode, which would also drop the margins from the
    // layout, so they are read first).
    const QSizeF graphic = Canvas1->size();
    const QRectF place = printedGraphicRect(printer.pageLayout(), printer.resolution(), graphic);
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer)) {
        dialogs().warning(printFailure(printer));
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.translate(place.topLeft());
    if (!graphic.isEmpty())
        painter.scale(place.width() / graphic.width(), place.height() / graphic.height());
    painter.setClipRect(QRectF(QPointF(), graphic));
    SALIDAGRAFICA(painter);
    const bool finished = painter.end();
    if (!finished || printer.printerState() == QPrinter::Error)
        dialogs().warning(printFailure(printer));
}

void PRINCIPAL::Imprimir_png_Pressed()
{
    // The picture is taken before the dialog opens, so it shows the graphic
    // the user asked to save, drawn by one complete pass.
    const QImage picture = canvasPicture();
    const QString fileName = dialogs().saveFileName(QStringLiteral("captura_canvas.png"));
    if (fileName.isEmpty())
        return;
    QString error;
    if (!writePng(picture, fileName, &error))
        dialogs().warning(QStringLiteral("No se pudo guardar la imagen «%1»: %2.")
                              .arg(QDir::toNativeSeparators(fileName), error));
}

void PRINCIPAL::_FilePageSetUp_Action()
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

} // namespace telvandor
