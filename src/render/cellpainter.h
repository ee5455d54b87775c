#pragma once
// Paints the cells of a pass. Neighbouring cells mostly share a colour, so
// pen and brush change only when the colour or the style does.

#include "core/colour.h"
#include "render/clip.h"

#include <QPointF>
#include <QRectF>

class QPainter;

namespace telvandor::render {

class CellPainter
{
public:
    // Corners farther than the margin outside the canvas are clipped away.
    static constexpr double kGuardMargin = 20000;

    CellPainter(QPainter *g, double canvasWidth, double canvasHeight);

    // corner: pixel x, y of the four corners, once round the cell.
    // Indicatrix cell: a 1-pixel outline and the fill, both in the colour.
    void indicatrixCell(const double (&corner)[8], Colour c);
    // Figure cell: a hairline outline and the fill.
    void figureCell(const double (&corner)[8], Colour c);
    // Isogyre overlay: outlined and filled like a figure cell.
    void overlay(const double (&corner)[8], Colour c);

    // The area outside which corners are clipped.
    const QRectF &guard() const { return guard_; }

private:
    enum class Style { None, Indicatrix, Figure, Overlay };

    const QPointF *polygon(const double (&corner)[8], int &n);
    void use(Style style, Colour c);
    void paint(const double (&corner)[8], Style style, Colour c);

    QPainter *g_;
    QRectF guard_;
    QPointF quad_[4];
    QPointF clipped_[kClipCapacity];
    Style style_ = Style::None;
    Colour colour_ = 0;
};

} // namespace telvandor::render
