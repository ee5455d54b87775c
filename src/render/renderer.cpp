#include "render/pass.h"

#include "colour/colourtables.h"
#include "render/axes.h"
#include "render/cellcolour.h"
#include "render/cellpainter.h"
#include "render/drawing.h"
#include "render/figure.h"
#include "render/geometry.h"
#include "render/legend.h"

#include <QGuiApplication>
#include <QPainter>

#include <vector>

namespace telvandor::render {
namespace {

double clampedExtent(double v)
{
    if (!(v > 0))
        return 0;
    return v > 1e5 ? 1e5 : v;
}

// One pass over the directions: cells in loop order, each coloured with the
// held colours of the cells before it and painted at once, so a later cell
// covers an earlier one.
class Pass
{
public:
    Pass(QPainter *g, const PassInput &in, PassResult &state)
        : in_(in)
        , state_(state)
        , painter_(g, in.canvasWidth, in.canvasHeight)
        , rotation_(in.giroX, in.giroY, in.giroZ)
    {
    }

    void run(const FigureSetup &setup, double step)
    {
        const bool figure = in_.graph == Graph::Figure;
        const SamplingGrid grid = makeGrid(setup.rhoStart, setup.rhoEnd, setup.phiStart, setup.phiEnd, step);
        CellParams params;
        params.n = { in_.alfa, in_.beta, in_.gamma };
        params.espesor = in_.espesor;
        params.compensador = in_.compensador;
        params.figure = figure;
        params.figureRadius = setup.radius;
        params.canvas = { in_.escala, in_.canvasWidth, in_.canvasHeight };
        if (figure) {
            axes_ = opticAxisPoints(in_, setup.radius, rotation_);
            cutoff_ = setup.cutoff;
        }

        std::vector<Cell> row;
        row.reserve(grid.phi.value.size());
        for (std::size_t i = 0; i < grid.rho.value.size(); ++i) {
            computeRow(grid, i, params, rotation_, row);
            for (std::size_t j = 0; j < row.size(); ++j) {
                if (figure)
                    figureCell(row[j], grid.phi.value[j]);
                else
                    indicatrixCell(row[j]);
            }
        }
        state_.points = static_cast<long long>(grid.directions());
        state_.rho = grid.rho.beyond;
        if (row.empty())
            return;
        state_.phi = grid.phi.beyond;

        // The last direction's values, as its painter left them.
        const Cell &last = row.back();
        const DirectionValues &d = last.values;
        state_.coordX = d.coordX;
        state_.coordY = d.coordY;
        state_.coordZ = d.coordZ;
        state_.n1 = d.n1;
        state_.n2 = d.n2;
        state_.birrefringencia = d.birrefringencia;
        if (figure) {
            state_.rhoX = last.rhoX;
            state_.rhoY = last.rhoY;
            state_.rhoZ = last.rhoZ;
        }
        if (in_.graph == Graph::Isobirefringence || figure)
            state_.distancia = d.distancia;
        if (in_.graph == Graph::Isovibration || in_.graph == Graph::Isorefraction)
            state_.retardo = d.retardo;
    }

private:
    void indicatrixCell(const Cell &cell)
    {
        const DirectionValues &d = cell.values;
        if (in_.graph == Graph::Isobirefringence) {
            colour::interferenceColour(d.retardo, state_.retardo, state_.colorz);
            painter_.indicatrixCell(cell.corner, state_.colorz);
            return;
        }
        const double index = in_.graph == Graph::Isovibration ? d.distancia
            : in_.isorefractionN1                             ? d.n1
                                                              : d.n2;
        state_.distancia = spectrumPosition(index, in_.alfa, in_.gamma);
        colour::spectrum(state_.distancia, state_.colorEV);
        painter_.indicatrixCell(cell.corner, state_.colorEV);
    }

    void figureCell(const Cell &cell, double phi)
    {
        const DirectionValues &d = cell.values;
        viewAngle_ = viewingAngle(in_, cell.rhoX, cell.rhoY, cell.rhoZ, viewAngle_);
        if (beyondCutoff(viewAngle_, cutoff_)) {
            state_.retardo = d.retardo;
            return;
        }
        double r = inclinedRetardation(in_.espesor, viewAngle_, d.birrefringencia);
        const double theta = vibrationAngle(axes_, cell.centreX, cell.centreY, phi);
        const double extinction = extinctionSum(theta, r);
        r = compensate(r, theta, phi, in_);
        colour::interferenceColour(r, state_.retardo, state_.colorz);
        painter_.figureCell(cell.corner, state_.colorz);

        // Near extinction the cell darkens towards the compensator's colour.
        if (extinction < kIsogyreLimit) {
            colour::interferenceColour(static_cast<double>(in_.compensador), state_.retardo, state_.colorz);
            state_.transparencia = overlayTransparency(extinction);
            const Colour c = state_.colorz;
            painter_.overlay(cell.corner, rgb(red(c), green(c), blue(c), state_.transparencia));
        }
    }

    const PassInput &in_;
    PassResult &state_;
    CellPainter painter_;
    Rotation rotation_;
    OpticAxisPoints axes_;
    double cutoff_ = 0;
    double viewAngle_ = 0; // the last section's angle stands when no section is selected
};

} // namespace

PassResult Renderer::draw(QPainter *g, const PassInput &in) const
{
    PassResult state;
    state.colorz = in.colorz;
    state.colorEV = in.colorEV;
    state.retardo = in.retardo;
    state.transparencia = in.transparencia;

    // The whole window's area: on a printed page the graphic gets a white
    // ground of the window's size.
    g->fillRect(QRectF(0, 0, clampedExtent(in.windowWidth), clampedExtent(in.windowHeight)),
        toQColor(colours::white));
    QFont font = QGuiApplication::font();
    font.setPixelSize(12);
    g->setFont(font);

    FigureSetup setup;
    setup.indiceX = in.alfa;
    setup.indiceY = in.beta;
    setup.indiceZ = in.gamma;
    if (in.graph == Graph::Figure)
        setup = figureSetup(in);
    state.indiceX = setup.indiceX;
    state.indiceY = setup.indiceY;
    state.indiceZ = setup.indiceZ;

    const double step = effectiveStep(in.intervalo);
    if (step > 0) {
        Pass pass(g, in, state);
        pass.run(setup, step);
    }

    g->setPen(QPen(g->pen().color(), 1));
    g->setBrush(Qt::NoBrush);
    drawLegend(g, in, state);
    drawAxes(g, in, state);
    return state;
}

void Renderer::drawOutputTexts(QPainter *g, const OutputTexts &texts) const
{
    setDrawingColour(g, colours::black, g->pen().widthF());
    setTextSize(g, 12);
    const double x = texts.x, y = texts.y;
    g->drawText(QPointF(x, y), texts.line1);
    g->drawText(QPointF(x, y + 20), texts.line2);
    g->drawText(QPointF(x, y + 40), texts.line3);
    setDrawingColour(g, rgb(50, 50, 50), g->pen().widthF());
    g->drawText(QPointF(x, y + 525), texts.credits);
}

} // namespace telvandor::render
