// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Inputs and pictures shared by the render tests.

#include "core/colour.h"
#include "render/pass.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace telvandor::render::testing {

// A crystal with indices in order (na <= nb <= ng, na < ng), 30 um thick,
// classified as the window would: cos Vz = (na / nb) * sqrt((ng^2 - nb^2) /
// (ng^2 - na^2)), degrees by 180 / 3.14159.
inline PassInput crystalInput(Graph graph, double alfa, double beta, double gamma)
{
    PassInput in;
    in.alfa = alfa;
    in.beta = beta;
    in.gamma = gamma;
    in.espesor = 30;
    in.compensador = 0;
    in.intervalo = 4;
    in.escala = 100;
    in.graph = graph;
    const double s
        = std::sqrt((in.gamma * in.gamma - in.beta * in.beta) / (in.gamma * in.gamma - in.alfa * in.alfa));
    in.dosVz = std::acos((in.alfa / in.beta) * s) * 2 * 57.295827908797776;
    in.VZ = in.dosVz * 0.5;
    in.birrefmax = std::fabs(in.gamma - in.alfa);
    return in;
}

// The crystal the window opens with.
inline PassInput defaultInput(Graph graph = Graph::Isobirefringence)
{
    return crystalInput(graph, 1.55, 1.56, 1.58);
}

struct Picture
{
    QImage image;
    PassResult result;
};

inline Picture renderPass(const PassInput &in)
{
    Picture p;
    p.image = QImage(450, 550, QImage::Format_ARGB32);
    p.image.fill(Qt::black); // the pass must whiten it
    QPainter g(&p.image);
    p.result = Renderer().draw(&g, in);
    g.end();
    return p;
}

// The pixels where two pictures of the same size and format differ (-1
// for pictures of different sizes); a faster way of painting must leave
// none.
inline long long differingPixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return -1;
    long long differ = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *pa = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *pb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            differ += pa[x] != pb[x];
    }
    return differ;
}

inline Colour pixelAt(const QImage &image, int x, int y)
{
    const QRgb c = image.pixel(x, y);
    return rgb(qRed(c), qGreen(c), qBlue(c));
}

// Share of the 11 x 11 pixels round (x, y) that have exactly the colour c.
// Cell outlines run through any area of the figure, so areas are compared,
// not single pixels.
inline double shareOf(const QImage &image, int x, int y, Colour c)
{
    int n = 0;
    for (int j = y - 5; j <= y + 5; ++j)
        for (int i = x - 5; i <= x + 5; ++i)
            n += pixelAt(image, i, j) == c;
    return n / 121.0;
}

} // namespace telvandor::render::testing
