// The output actions: print (or PDF through the print dialog), PNG export
// and page setup, and the save and print paths every window shares.

#include "output/actions.h"
#include "output/export.h"
#include "ui/dialogs.h"
#include "ui/principal.h"

#include <QDir>
#include <QImage>
#include <QPageLayout>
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

void printPicture(const std::function<void(QPainter &, const QPrinter &)> &draw)
{
    // The dialog starts from the system's settings, not from PageSetup:
    // those only pre-fill the next page-setup dialog.
    QPrinter printer(QPrinter::HighResolution);
    // The picture is drawn from the page's own origin, as on the screen.
    printer.setFullPage(true);
    if (!dialogs().print(printer))
        return;
    QPainter painter;
    if (!painter.begin(&printer)) {
        dialogs().warning(printFailure(printer));
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    draw(painter, printer);
    const bool finished = painter.end();
    if (!finished || printer.printerState() == QPrinter::Error)
        dialogs().warning(printFailure(printer));
}

void savePictureAsPng(const QImage &picture, const QString &suggestedName)
{
    const QString fileName = dialogs().saveFileName(suggestedName);
    if (fileName.isEmpty())
        return;
    QString error;
    if (!writePng(picture, fileName, &error))
        dialogs().warning(QStringLiteral("No se pudo guardar la imagen «%1»: %2.")
                              .arg(QDir::toNativeSeparators(fileName), error));
}

void PRINCIPAL::ImprimirPushButton_Pressed()
{
    printPicture([this](QPainter &painter, const QPrinter &printer) {
        // The pass draws in canvas pixels. Taking those as points of a
        // 72-per-inch page gives the printed graphic the same physical size
        // on every printer, whatever its resolution (450 × 550 points is
        // about 16 × 19 cm, which fits on A4 and Letter).
        const double scale = printer.resolution() / 72.0;
        painter.scale(scale, scale);
        SALIDAGRAFICA(painter);
    });
}

void PRINCIPAL::Imprimir_png_Pressed()
{
    // The picture is taken before the dialog opens, so it shows the graphic
    // the user asked to save, drawn by one complete pass.
    savePictureAsPng(canvasPicture(), QStringLiteral("captura_canvas.png"));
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
