#include "render/cellpainter.h"

#include "render/clip.h"

#include <QBrush>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace telvandor::render {

static double sanitizedExtent(double v)
{
    if (!(v > 0))
        return 0;
    return v > 1e5 ? 1e5 : v;
}

CellPainter::CellPainter(QPainter *g, double canvasWidth, double canvasHeight)
    : g_(g)
{
    const double w = sanitizedExtent(canvasWidth), h = sanitizedExtent(canvasHeight);
    guard_ = QRectF(-kGuardMargin, -kGuardMargin, w + 2 * kGuardMargin, h + 2 * kGuardMargin);
}

// The polygon to draw (quad_, or clipped_ when a corner lies beyond the
// guard) and its vertex count in n; n = 0 for a cell that draws nothing: a
// non-finite corner, or nothing left after clipping.
const QPointF *CellPainter::polygon(const double (&corner)[8], int &n)
{
    n = 0;
    bool inside = true;
    for (int k = 0; k < 4; ++k) {
        const double x = corner[2 * k], y = corner[2 * k + 1];
        if (!std::isfinite(x) || !std::isfinite(y))
            return quad_;
        quad_[k] = QPointF(x, y);
        inside = inside && x >= guard_.left() && x <= guard_.right() && y >= guard_.top()
            && y <= guard_.bottom();
    }
    if (inside) {
        n = 4;
        return quad_;
    }
    n = clipPolygon(quad_, 4, guard_, clipped_);
    return clipped_;
}

void CellPainter::use(Style style, Colour c)
{
    if (style == style_ && c == colour_)
        return;
    const QColor qc = toQColor(c);
    switch (style) {
    case Style::Indicatrix:
        g_->setPen(QPen(qc, 1));
        break;
    case Style::Figure:
    case Style::Overlay:
        // Cosmetic: one pixel whatever the device. The overlay is outlined
        // too, or the figure cell's outline would show as pale lines through
        // the dark isogyres.
        g_->setPen(QPen(qc, 0));
        break;
    case Style::None:
        g_->setPen(Qt::NoPen);
        break;
    }
    g_->setBrush(QBrush(qc));
    style_ = style;
    colour_ = c;
}

void CellPainter::paint(const double (&corner)[8], Style style, Colour c)
{
    int n = 0;
    const QPointF *points = polygon(corner, n);
    if (n < 3)
        return;
    use(style, c);
    g_->drawPolygon(points, n);
}

void CellPainter::indicatrixCell(const double (&corner)[8], Colour c)
{
    paint(corner, Style::Indicatrix, c);
}

void CellPainter::figureCell(const double (&corner)[8], Colour c)
{
    paint(corner, Style::Figure, c);
}

void CellPainter::overlay(const double (&corner)[8], Colour c)
{
    paint(corner, Style::Overlay, c);
}

} // namespace telvandor::render
