// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/microscope.h"

#include "colour/computedcolours.h"
#include "presentation/numbertext.h"
#include "render/drawing.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

#include <cmath>

namespace telvandor::render {

namespace {

// The grain's outline in units of the field's radius, its first axis along
// the slow direction: an irregular grain a little longer than wide, so
// that its turn on the stage is seen.
const QPolygonF &grainOutline()
{
    static const QPolygonF outline({ { -0.62, 0.08 }, { -0.44, -0.36 }, { -0.02, -0.48 }, { 0.46, -0.34 },
        { 0.66, 0.02 }, { 0.50, 0.36 }, { 0.04, 0.46 }, { -0.40, 0.38 } });
    return outline;
}

const QColor kSurround(38, 38, 38); // the eyepiece's dark ring
const QColor kRim(110, 110, 110);
const QColor kCrosshair(128, 128, 128); // seen on a black, white or coloured field alike
const QColor kGrainEdge(90, 90, 90); // the grain's relief against its mount
const QColor kMarks(200, 200, 200);

QString accessoryText(const MicroscopeInput &in)
{
    switch (in.accesorio) {
    case optics::Accessory::LambdaPlate:
        return QCoreApplication::translate("Microscopio", "Lámina λ (551 nm), lenta NE–SO");
    case optics::Accessory::QuarterPlate:
        return QCoreApplication::translate("Microscopio", "Lámina λ/4 (138 nm), lenta NE–SO");
    case optics::Accessory::QuartzWedge:
        return QCoreApplication::translate("Microscopio", "Cuña de cuarzo (%1 nm), lenta NE–SO")
            .arg(numberToText(optics::accessoryRetardation(in.accesorio, in.cuna)));
    case optics::Accessory::None:
        break;
    }
    return QString();
}

} // namespace

Colour microscopeColour(const optics::MicroscopeOptics &optics)
{
    return colour::whiteLightColour(
        [&optics](double lambda) { return optics::transmission(optics, lambda); });
}

MicroscopeReading readMicroscope(const MicroscopeInput &in)
{
    MicroscopeReading r;
    static_cast<optics::SectionReading &>(r) = optics::readSection(
        in.n, in.espesor, optics::waveNormal(in.rho, in.phi), in.platina, in.accesorio, in.cuna);
    optics::MicroscopeOptics light { r.retardo, in.platina, in.cruzada, in.accesorio, in.cuna };
    r.grano = microscopeColour(light);
    light.retardation = 0;
    r.campo = microscopeColour(light);
    return r;
}

double viewAngle(const QRectF &area, double x, double y)
{
    const QPointF c = area.center();
    return optics::fullDegrees(std::atan2(c.y() - y, x - c.x()));
}

void drawMicroscope(QPainter &g, const QRectF &area, const MicroscopeInput &in, const MicroscopeReading &r)
{
    g.save();
    g.setRenderHint(QPainter::Antialiasing, true);
    g.fillRect(area, kSurround);

    const QPointF c = area.center();
    const double radius = 0.43 * std::min(area.width(), area.height());
    QPainterPath field;
    field.addEllipse(c, radius, radius);
    g.fillPath(field, toQColor(r.campo));

    g.setClipPath(field);
    // The picture's y runs down, so a counterclockwise turn as seen is a
    // negative rotation of the painter.
    QTransform place;
    place.translate(c.x(), c.y());
    place.rotate(-in.platina);
    place.scale(radius, radius);
    g.setPen(QPen(kGrainEdge, 1.5));
    g.setBrush(toQColor(r.grano));
    g.drawPolygon(place.map(grainOutline()));
    g.setPen(QPen(kCrosshair, 1));
    g.drawLine(QPointF(c.x() - radius, c.y()), QPointF(c.x() + radius, c.y()));
    g.drawLine(QPointF(c.x(), c.y() - radius), QPointF(c.x(), c.y() + radius));
    g.setClipping(false);

    g.setPen(QPen(kRim, 2));
    g.setBrush(Qt::NoBrush);
    g.drawEllipse(c, radius, radius);

    // Which way each polariser vibrates, at the ends of its hair.
    g.setPen(kMarks);
    setTextSize(&g, 13);
    const double gap = 0.5 * (0.5 * std::min(area.width(), area.height()) - radius);
    const QSizeF box(40, 20);
    const auto mark = [&](QPointF at, const QString &text) {
        g.drawText(QRectF(at - QPointF(box.width() / 2, box.height() / 2), box), Qt::AlignCenter, text);
    };
    mark({ c.x() + radius + gap, c.y() }, QStringLiteral("P"));
    mark({ c.x() - radius - gap, c.y() }, QStringLiteral("P"));
    if (in.cruzada) {
        mark({ c.x(), c.y() - radius - gap }, QStringLiteral("A"));
        mark({ c.x(), c.y() + radius + gap }, QStringLiteral("A"));
    }

    setTextSize(&g, 11);
    const QRectF corner = area.adjusted(6, 4, -6, -4);
    g.drawText(corner, Qt::AlignLeft | Qt::AlignTop,
        in.cruzada ? QCoreApplication::translate("Microscopio", "Polarizadores cruzados")
                   : QCoreApplication::translate("Microscopio", "Luz polarizada plana"));
    g.drawText(corner, Qt::AlignRight | Qt::AlignTop,
        QCoreApplication::translate("Microscopio", "Platina %1°")
            .arg(numberToText(roundHalfAway(10 * optics::wrappedAngle(in.platina, 360)) / 10)));
    g.drawText(corner, Qt::AlignLeft | Qt::AlignBottom, accessoryText(in));
    g.restore();
}

} // namespace telvandor::render
