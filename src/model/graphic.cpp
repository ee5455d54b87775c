// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/graphic.h"

#include "core/numbers.h"
#include "model/layout.h"
#include "optics/classification.h"
#include "presentation/numbertext.h"
#include "presentation/scaletext.h"
#include "render/figure.h"

#include <QPainter>

namespace telvandor::model {

namespace {

// The section as the pass and the classification's texts read it: one flag
// for each.
template <typename Input> void flagSection(Input &in, Section section)
{
    in.sectionAlphaBeta = section == Section::AlphaBeta;
    in.sectionGammaBeta = section == Section::GammaBeta;
    in.sectionAlphaGamma = section == Section::AlphaGamma;
}

} // namespace

optics::Crystal crystalOf(const Choices &c)
{
    return optics::classify(c.indices);
}

double shownBirefringence(const optics::Crystal &crystal)
{
    return crystal.invalid ? crystal.birefringence : crystal.birefringenceAsRead;
}

render::PassInput passInput(const Choices &c, const colour::InterferenceScale &scale, QSize canvas,
    const render::PassResult &previous)
{
    render::PassInput in;
    in.alfa = c.indices.alfa;
    in.beta = c.indices.beta;
    in.gamma = c.indices.gamma;
    in.espesor = c.espesor;
    in.compensador = c.compensador;
    in.intervalo = c.intervalo;
    // The pass turns the model back by the fields' angles.
    in.giroX = truncateToInteger(-static_cast<double>(c.giroX));
    in.giroY = truncateToInteger(-static_cast<double>(c.giroY));
    in.giroZ = truncateToInteger(-static_cast<double>(c.giroZ));
    in.escala = 100 * c.zoom;
    in.canvasWidth = canvas.width();
    in.canvasHeight = canvas.height();
    in.windowWidth = kContentSize.width();
    in.windowHeight = kContentSize.height();
    in.graph = c.graph;
    in.isorefractionN1 = c.surface == Surface::N1;
    flagSection(in, c.section);
    in.apertureComplete = c.aperture == Aperture::Complete;
    in.aperture085 = c.aperture == Aperture::NA085;
    in.aperture065 = c.aperture == Aperture::NA065;
    // The optic axes and δmax of the indices as read, or of the repaired
    // crystal where they have none.
    const optics::Crystal crystal = crystalOf(c);
    const optics::OpticAngles &angles = crystal.invalid ? crystal.angles : crystal.anglesAsRead;
    in.birrefmax = shownBirefringence(crystal);
    in.dosVz = angles.dosVz;
    in.VZ = angles.VZ;
    in.rhoEO1 = angles.rhoEO1;
    in.phiEO1 = angles.phiEO1;
    in.rhoEO2 = angles.rhoEO2;
    in.phiEO2 = angles.phiEO2;
    in.scale = scale;
    in.colorz = previous.colorz;
    in.colorEV = previous.colorEV;
    in.retardo = previous.retardo;
    in.transparencia = previous.transparencia;
    return in;
}

AxisIndices axisIndices(const Choices &c)
{
    if (c.graph != Graph::Figure)
        return { c.indices.alfa, c.indices.beta, c.indices.gamma };
    const render::FigureSetup setup = render::figureSetup(passInput(c, {}, kCanvasRect.size()));
    return { setup.indiceX, setup.indiceY, setup.indiceZ };
}

presentation::Classification classification(const Choices &c, double lastRetardation)
{
    presentation::ClassificationInput in;
    in.espesor = c.espesor;
    in.retardo = lastRetardation;
    const AxisIndices axes = axisIndices(c);
    in.indiceX = axes.x;
    in.indiceY = axes.y;
    in.indiceZ = axes.z;
    flagSection(in, c.section);
    in.isovibration = c.graph == Graph::Isovibration;
    in.isorefraction = c.graph == Graph::Isorefraction;
    in.isorefractionN1 = c.surface == Surface::N1;
    in.figure = c.graph == Graph::Figure;
    return presentation::present(crystalOf(c), in);
}

render::ChartInput chartInput(
    const Choices &c, const colour::InterferenceScale &scale, double retardationLimit, const QString &mineral)
{
    render::ChartInput in;
    in.retardationLimit = retardationLimit;
    in.colour = render::scaleColours(scale, static_cast<int>(retardationLimit));
    const colour::ScaleChoice &choice = scale.choice();
    in.scaleKey = presentation::lightName(choice.light) + QLatin1Char('/') + numberToText(choice.wavelength)
        + QLatin1Char('/') + presentation::polarsName(choice.polars);
    render::ChartCrystal crystal;
    crystal.birrefmax = shownBirefringence(crystalOf(c));
    crystal.espesor = static_cast<double>(c.espesor);
    crystal.mineral = mineral;
    in.crystal = crystal;
    return in;
}

render::MicroscopeInput microscopeInput(const Choices &c)
{
    render::MicroscopeInput in;
    in.n = c.indices;
    in.espesor = static_cast<double>(c.espesor);
    in.rho = c.microscope.rho;
    in.phi = c.microscope.phi;
    in.platina = c.microscope.platina;
    in.cruzada = c.microscope.cruzada;
    in.accesorio = c.microscope.accesorio;
    in.cuna = c.microscope.cuna;
    return in;
}

render::OutputTexts outputTexts(const presentation::Classification &c, const render::OutputTexts &before)
{
    render::OutputTexts texts;
    texts.line1 = c.texto1;
    texts.line2 = c.texto2.value_or(before.line2);
    texts.line3 = c.texto3;
    texts.credits = c.texto4;
    return texts;
}

Graphic::Graphic(render::Painting painting)
    : renderer_(painting)
{
}

render::PassInput Graphic::draw(
    QPainter &g, const Choices &c, const colour::InterferenceScale &scale, QSize canvas)
{
    const render::PassInput in = passInput(c, scale, canvas, last_);
    last_ = renderer_.draw(&g, in);
    drawn_ = true;
    texts_ = outputTexts(classification(c, last_.retardo), texts_);
    renderer_.drawOutputTexts(&g, texts_);
    return in;
}

} // namespace telvandor::model
