// SPDX-License-Identifier: GPL-3.0-or-later
#include "microscopio.h"

#include "model/actions.h"
#include "model/graphic.h"
#include "output/export.h"
#include "presentation/graintext.h"
#include "presentation/identification.h"

#include <QImage>
#include <QJsonArray>
#include <QPainter>

#include <cmath>

namespace telvandor {

namespace {

constexpr int kViewSize = 400; // pixels, as the window's view opens

// The words of --elongacion and --enfoque, in the order of their
// enumerations.
const QStringList kElongationWords { QStringLiteral("alfa"), QStringLiteral("beta"),
    QStringLiteral("gamma") };
const QStringList kFocusWords { QStringLiteral("enfocado"), QStringLiteral("bajar"),
    QStringLiteral("subir") };

bool readDegrees(const QString &text, double &degrees)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    degrees = v;
    return true;
}

} // namespace

bool takeMicroscopeOption(
    const QString &option, const std::function<QString()> &value, MicroscopeOptions &options, QString &error)
{
    model::Microscope &m = options.microscope;
    const auto number = [&](double &target) {
        const QString text = value();
        if (!readDegrees(text, target))
            error = QStringLiteral("%1 needs a number, not '%2'").arg(option, text);
    };
    if (option == QLatin1String("--microscopio")) {
        options.pngFile = value();
    } else if (option == QLatin1String("--normal-rho")) {
        number(m.rho);
    } else if (option == QLatin1String("--normal-phi")) {
        number(m.phi);
    } else if (option == QLatin1String("--platina")) {
        number(m.platina);
    } else if (option == QLatin1String("--cuna")) {
        number(m.cuna);
    } else if (option == QLatin1String("--corte")) {
        const QString text = value();
        if (const std::optional<presentation::NamedCut> cut = presentation::cutFromNotation(text)) {
            m.corte = cut->kind;
            m.corteIndices = cut->indices;
        } else {
            error = QStringLiteral("--corte needs a, b, c, [uvw], (hkl) or normal, not '%1'").arg(text);
        }
    } else if (option == QLatin1String("--medio")) {
        const QString text = value();
        double index = 0;
        if (!readDegrees(text, index) || index < optics::kIndexMin || index > optics::kIndexMax)
            error = QStringLiteral("--medio needs an index from %1 to %2, not '%3'")
                        .arg(optics::kIndexMin)
                        .arg(optics::kIndexMax)
                        .arg(text);
        else
            m.medio = index;
    } else if (option == QLatin1String("--elongacion")) {
        const int axis = kElongationWords.indexOf(value());
        if (axis < 0)
            error = QStringLiteral("--elongacion needs alfa, beta or gamma");
        else
            m.elongacion = static_cast<model::Elongation>(axis);
    } else if (option == QLatin1String("--enfoque")) {
        const int focus = kFocusWords.indexOf(value());
        if (focus < 0)
            error = QStringLiteral("--enfoque needs enfocado, bajar or subir");
        else
            m.enfoque = static_cast<optics::Focus>(focus);
    } else if (option == QLatin1String("--luz")) {
        const QString light = value();
        if (light == QLatin1String("natural") || light == QLatin1String("cruzada"))
            m.cruzada = light == QLatin1String("cruzada");
        else
            error = QStringLiteral("unknown --luz '%1'").arg(light);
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
            error = QStringLiteral("unknown --accesorio '%1'").arg(accessory);
    } else {
        return false;
    }
    options.wanted = true;
    return true;
}

void applyMicroscopeOptions(const MicroscopeOptions &options, model::Choices &c)
{
    const model::Microscope &m = options.microscope;
    model::setNormal(c, m.rho, m.phi);
    model::setCut(c, m.corte, m.corteIndices);
    model::setStage(c, m.platina);
    model::setMount(c, m.medio);
    c.microscope.elongacion = m.elongacion;
    c.microscope.enfoque = m.enfoque;
    c.microscope.cruzada = m.cruzada;
    c.microscope.accesorio = m.accesorio;
    c.microscope.cuna = m.cuna;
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
    o.insert(QStringLiteral("corte"),
        presentation::cutNotation({ c.microscope.corte, c.microscope.corteIndices }));
    const optics::GrainSection &g = r.corte;
    o.insert(QStringLiteral("angulo_extincion"),
        g.extinctionAngle ? QJsonValue(*g.extinctionAngle) : QJsonValue());
    o.insert(QStringLiteral("tipo_extincion"),
        g.type ? QJsonValue(presentation::extinctionWords().at(static_cast<int>(*g.type))) : QJsonValue());
    o.insert(QStringLiteral("elongacion"),
        g.sign ? QJsonValue(presentation::elongationWords().at(static_cast<int>(*g.sign))) : QJsonValue());
    o.insert(QStringLiteral("relieve"), r.relieve);
    return o;
}

} // namespace telvandor
