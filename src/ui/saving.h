// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saving and printing a picture the way every window of the program does it:
// through the dialogs seam, the safe writes of output/export.h, and a
// warning that names the file or printer when something fails.

#include <QByteArray>
#include <QSize>
#include <QString>

#include <functional>

class QImage;
class QPainter;
class QPrinter;

namespace telvandor {

// Asks for a file name (suggesting `suggestedName`) and writes `picture` there
// as PNG. A cancelled dialog does nothing; a failed write warns.
void savePictureAsPng(const QImage &picture, const QString &suggestedName);

// The same for a drawing of `size` pixels written as SVG, its texts as text.
void saveDrawingAsSvg(const std::function<void(QPainter &)> &draw, QSize size, const QString &suggestedName);

// Writes `contents` as the crystal file `fileName`, whole or not at all; a
// failed write warns. True when written.
bool saveCrystalFile(const QByteArray &contents, const QString &fileName);

// Runs the print dialog (which also offers a PDF file), starting from the
// confirmed page setup `pageSetup` (as kept by pageLayoutToText) or, without
// one, from A4 portrait with the printer's margins, and, when the user
// accepts, lets `draw` paint on the printer's full page with anti-aliasing.
// A job the printer or the file refuses warns.
void printPicture(
    const std::function<void(QPainter &, const QPrinter &)> &draw, const QString &pageSetup = QString());

} // namespace telvandor
