#pragma once
// Getting the graphic out of the program: PNG files, the reasons given to
// the user when a file cannot be written, and the page settings kept
// between two page-setup dialogs.

#include <QString>

class QImage;
class QPageLayout;
class QRectF;
class QSizeF;

namespace telvandor {

// Writes `picture` as PNG to `fileName`, whatever its ending. The picture
// goes to a temporary file beside the target, which then replaces it, so a
// failed write never destroys an earlier file. On failure returns false and
// puts a reason for the user in `error`.
bool writePng(const QImage &picture, const QString &fileName, QString *error);

// Why `fileName` could not be written, in Spanish, for a warning box. The
// common causes (a missing folder, a folder in the way, no permission) are
// named plainly; anything else falls back to `systemText`, the operating
// system's own description, when there is one.
QString writeFailureReason(const QString &fileName, const QString &systemText);

// The page settings as a text, and back. An unreadable text gives false and
// leaves `layout` as it was.
QString pageLayoutToText(const QPageLayout &layout);
bool pageLayoutFromText(const QString &text, QPageLayout &layout);

// Where a graphic of `graphic` canvas pixels lands on a printed page, in the
// page's device pixels at `resolution` dots per inch from the paper's
// corner: inside the printable area left by the margins, centred, a canvas
// pixel to a point (the graphic's size on every printer) or smaller where
// that does not fit.
QRectF printedGraphicRect(const QPageLayout &layout, int resolution, const QSizeF &graphic);

} // namespace telvandor
