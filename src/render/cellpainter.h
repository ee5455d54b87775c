#pragma once
// Paints the cells of a pass. Neighbouring cells mostly share a colour, so
// pen and brush change only when the colour or the style does; a pass
// returns to the same few colours over and over, so the pens and brushes
// made for them are kept for the painter's life.

#include "core/colour.h"
#include "render/clip.h"

#include <QBrush>
#include <QPen>
#include <QPointF>
#include <QRect>
#include <QRectF>

#include <vector>

class QPainter;

namespace telvandor::render {

enum class CellStyle {
    Indicatrix, // a 1-pixel outline and the fill, both in the colour
    Figure, // a hairline outline and the fill
    Overlay, // the isogyre overlay, outlined and filled like a figure cell
};

// The pixels a cell painted through a painter that only translates by
// `offset` can touch, as far as they lie within `area`: the corners'
// bounding box widened by two pixels, for the outline and the rasteriser's
// rounding. False when there are none, or the cell draws nothing (a corner
// that is not a finite number).
bool reachedPixels(const double (&corner)[8], QPointF offset, const QRect &area, QRect &box);

class CellPainter
{
public:
    // Corners farther than the margin outside the canvas are clipped away.
    static constexpr double kGuardMargin = 20000;

    CellPainter(QPainter *g, double canvasWidth, double canvasHeight);

    // corner: pixel x, y of the four corners, once round the cell.
    void paint(const double (&corner)[8], CellStyle style, Colour c);

    // Whether paint() would draw anything for these corners.
    bool draws(const double (&corner)[8]);

    // Pen and brush as paint() leaves them, without drawing.
    void select(CellStyle style, Colour c);

    // The area outside which corners are clipped.
    const QRectF &guard() const { return guard_; }

private:
    const QPointF *polygon(const double (&corner)[8], int &n);

    struct Tools
    {
        bool made = false;
        CellStyle style = CellStyle::Indicatrix;
        Colour colour = 0;
        QPen pen;
        QBrush brush;
    };
    static constexpr std::size_t kToolSlots = 1024;

    QPainter *g_;
    QRectF guard_;
    QPointF quad_[4];
    QPointF clipped_[kClipCapacity];
    bool selected_ = false;
    CellStyle style_ = CellStyle::Indicatrix;
    Colour colour_ = 0;
    std::vector<Tools> tools_;
};

} // namespace telvandor::render
