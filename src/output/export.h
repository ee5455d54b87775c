#pragma once
// Getting the graphic out of the program: PNG files, other files written
// the same safe way (the colour scale as CSV), the reasons given to the user
// when a file cannot be written, and the page settings kept between two
// page-setup dialogs.

#include <QString>

class QByteArray;
class QImage;
class QPageLayout;

namespace telvandor {

// Writes `picture` as PNG to `fileName`, whatever its ending. The picture
// goes to a temporary file beside the target, which then replaces it, so a
// failed write never destroys an earlier file. On failure returns false and
// puts a reason for the user in `error`.
bool writePng(const QImage &picture, const QString &fileName, QString *error);

// Writes `contents` to `fileName` the same way: through a temporary file
// beside it that then replaces it. On failure returns false and puts a
// reason for the user in `error`.
bool writeFileSafely(const QByteArray &contents, const QString &fileName, QString *error);

// Why `fileName` could not be written, in Spanish, for a warning box. The
// common causes (a missing folder, a folder in the way, no permission) are
// named plainly; anything else falls back to `systemText`, the operating
// system's own description, when there is one.
QString writeFailureReason(const QString &fileName, const QString &systemText);

// The page settings as a text, and back. An unreadable text gives false and
// leaves `layout` as it was.
QString pageLayoutToText(const QPageLayout &layout);
bool pageLayoutFromText(const QString &text, QPageLayout &layout);

} // namespace telvandor
