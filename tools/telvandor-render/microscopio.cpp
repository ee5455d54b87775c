// SPDX-License-Identifier: GPL-3.0-or-later
#include "microscopio.h"

#include "model/actions.h"
#include "model/graphic.h"
#include "output/export.h"

#include <QCoreApplication>
#include <QImage>
#include <QJsonArray>
#include <QPainter>

namespace telvandor {

namespace {

constexpr int kViewSize = 400; // pixels, as the window's view opens

} // namespace

bool takeMicroscopeOption(
    const QString &option, const std::function<QString()> &value, MicroscopeOptions &options, QString &error)
{
    model::Microscope &m = options.microscope;
    if (option == QLatin1String("--microscopio")) {
        options.pngFile = value();
    } else if (option == QLatin1String("--luz")) {
        const QString light = value();
        if (light == QLatin1String("natural") || light == QLatin1String("cruzada"))
            m.cruzada = light == QLatin1String("cruzada");
        else
            error = QCoreApplication::translate("telvandor-render", "--luz desconocida: «%1»").arg(light);
    } else if (option == QLatin1String("--accesorio")) {
        const QString accessory = value();
        if (accessory == QLatin1String("ninguno"))
            m.accesorio = optics::Accessory::None;
        else if (accessory == QLatin1String("lambda"))
            m.accesorio = optics::Accessory::LambdaPlate;
        else if (accessory == QLatin1String("cuarto"))
            m.accesorio = optics::Accessory::QuarterPlate;
        else if (accessory == QLatin1String("cuna"))
            m.accesorio = optics::Accessory::QuartzWedge;
        else
            error = QCoreApplication::translate("telvandor-render", "--accesorio desconocido: «%1»")
                        .arg(accessory);
    } else {
        return false;
    }
    options.wanted = true;
    return true;
}

void applyMicroscopeOptions(const MicroscopeOptions &options, model::Choices &c)
{
    const model::Microscope &m = options.microscope;
    c.microscope.cruzada = m.cruzada;
    c.microscope.accesorio = m.accesorio;
}

QJsonObject runMicroscope(const model::Choices &c, const QString &pngFile, QString &error)
{
    const render::MicroscopeInput in = model::microscopeInput(c);
    const render::MicroscopeReading r = render::readMicroscope(in);

    if (!pngFile.isEmpty()) {
        QImage view(kViewSize, kViewSize, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&view);
        render::drawMicroscope(painter, QRectF(view.rect()), in, r);
        painter.end();
        writePng(view, pngFile, &error);
    }

    QJsonArray extinctions;
    for (double a : r.extinciones)
        extinctions.append(a);
    QJsonObject o;
    o.insert(QStringLiteral("n1"), r.n1);
    o.insert(QStringLiteral("n2"), r.n2);
    o.insert(QStringLiteral("retardo"), r.retardo);
    o.insert(QStringLiteral("extinciones"), extinctions);
    o.insert(QStringLiteral("color"),
        QStringLiteral("#%1").arg(r.grano & 0xFFFFFFu, 6, 16, QLatin1Char('0')).toUpper());
    return o;
}

} // namespace telvandor
