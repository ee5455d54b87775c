#include "output/export.h"

#include <QBuffer>

#include <cerrno>
#include <cstring>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QSaveFile>
#include <QStringList>

namespace telvandor {

namespace {

// Shortest text that reads back as the same double, in the C locale, so the
// settings survive any number of round trips unchanged.
QString exactNumber(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

bool writePng(const QImage &picture, const QString &fileName, QString *error)
{
    // A window shrunk below the canvas's top leaves a canvas without height;
    // the encoder would refuse it with a less helpful message.
    if (picture.isNull()) {
        if (error)
            *error = QStringLiteral("la imagen está vacía (el lienzo no tiene tamaño)");
        return false;
    }
    // Encode in memory first: the encoder then never meets a failing disk
    // (libpng gives up on one without freeing its row buffer), and the file
    // receives a complete PNG or nothing. The format is named explicitly:
    // the user may have typed any ending.
    QByteArray encoded;
    {
        QBuffer buffer(&encoded);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        if (!writer.write(picture)) {
            if (error)
                *error = writer.errorString();
            return false;
        }
    }
    return writeFileSafely(encoded, fileName, error);
}

bool writeFileSafely(const QByteArray &contents, const QString &fileName, QString *error)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = writeFailureReason(fileName, file.errorString());
        return false;
    }
    errno = 0;
    if (file.write(contents) != contents.size() || !file.flush()) {
        // The file device keeps only a vague text for a failed write; the
        // system's own reason (a full disk, a size limit) is in errno.
        const int reason = errno;
        if (error)
            *error = writeFailureReason(
                fileName, reason ? QString::fromLocal8Bit(std::strerror(reason)) : file.errorString());
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = writeFailureReason(fileName, file.errorString());
        return false;
    }
    return true;
}

QString writeFailureReason(const QString &fileName, const QString &systemText)
{
    const QFileInfo target(fileName);
    const QFileInfo folder(target.absolutePath());
    const QString folderName = QDir::toNativeSeparators(folder.absoluteFilePath());
    if (!folder.exists())
        return QStringLiteral("la carpeta «%1» no existe").arg(folderName);
    if (!folder.isDir())
        return QStringLiteral("«%1» no es una carpeta").arg(folderName);
    if (target.isDir())
        return QStringLiteral("ya existe una carpeta con ese nombre");
    if (!folder.isWritable())
        return QStringLiteral("no hay permiso para escribir en la carpeta «%1»").arg(folderName);
    if (!systemText.isEmpty())
        return QStringLiteral("el sistema no lo permitió (%1)").arg(systemText);
    return QStringLiteral("el sistema no lo permitió");
}

QString pageLayoutToText(const QPageLayout &layout)
{
    const QMarginsF m = layout.margins(QPageLayout::Millimeter);
    const QSizeF size = layout.pageSize().size(QPageSize::Millimeter);
    return QStringLiteral("pageSize=%1;width=%2;height=%3;orientation=%4;margins=%5,%6,%7,%8")
        .arg(layout.pageSize().key(), exactNumber(size.width()), exactNumber(size.height()),
            layout.orientation() == QPageLayout::Landscape ? QStringLiteral("landscape")
                                                           : QStringLiteral("portrait"),
            exactNumber(m.left()), exactNumber(m.top()), exactNumber(m.right()), exactNumber(m.bottom()));
}

bool pageLayoutFromText(const QString &text, QPageLayout &layout)
{
    QString key, orientation;
    double width = 0, height = 0;
    QStringList margins;
    for (const QString &part : text.split(QLatin1Char(';'))) {
        const int eq = part.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString name = part.left(eq);
        const QString value = part.mid(eq + 1);
        if (name == QLatin1String("pageSize"))
            key = value;
        else if (name == QLatin1String("width"))
            width = value.toDouble();
        else if (name == QLatin1String("height"))
            height = value.toDouble();
        else if (name == QLatin1String("orientation"))
            orientation = value;
        else if (name == QLatin1String("margins"))
            margins = value.split(QLatin1Char(','));
    }
    if (width <= 0 || height <= 0 || margins.size() != 4)
        return false;
    if (orientation != QLatin1String("landscape") && orientation != QLatin1String("portrait"))
        return false;
    // The size is matched back to a standard one (A4, Letter…) when it is
    // one, so the dialog shows its name rather than a custom size.
    const QPageSize size(QSizeF(width, height), QPageSize::Millimeter, key, QPageSize::FuzzyMatch);
    const QMarginsF m(
        margins[0].toDouble(), margins[1].toDouble(), margins[2].toDouble(), margins[3].toDouble());
    const QPageLayout read(size,
        orientation == QLatin1String("landscape") ? QPageLayout::Landscape : QPageLayout::Portrait, m,
        QPageLayout::Millimeter);
    if (!read.isValid())
        return false;
    layout = read;
    return true;
}

} // namespace telvandor
