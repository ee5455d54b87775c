// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Painting a pass in horizontal bands at once: which targets allow it, how
// far each cell reaches, and where the band edges go. The pass
// (renderer.cpp) paints the bands.

#include "render/cellpainter.h"
#include "render/pass.h"

#include <QImage>
#include <QRect>
#include <QTransform>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

class QPainter;

namespace telvandor::render {

// A window extent as the background fill takes it: none for NaN or
// negative sizes, at most 1e5 pixels.
inline double clampedExtent(double v)
{
    if (!(v > 0))
        return 0;
    return v > 1e5 ? 1e5 : v;
}

// Where a raster target's pixels are, when the cells can be painted there
// in bands.
struct BandTarget
{
    bool usable = false;
    const QImage *image = nullptr; // the target, when it is a picture
    QImage::Format format = QImage::Format_ARGB32_Premultiplied;
    int width = 0, height = 0;
    QTransform world; // a translation at most
};

// The target's pixels, when the cells can be painted there in bands;
// `usable` is false otherwise.
BandTarget bandTarget(QPainter *g, const PassInput &in);

// How much painting each band of rows would get, for placing the band
// edges. A band paints every cell that reaches its rows, whole, so a cell
// across an edge costs both bands (at the centre of the figure hundreds of
// cells meet). A polygon costs about as much as sixteen of the rows it
// spans.
class BandLoad
{
public:
    void reset(int height)
    {
        byTop_.assign(static_cast<std::size_t>(height), 0);
        byBottom_.assign(static_cast<std::size_t>(height), 0);
    }

    // A cell known to be hidden costs only the look at its reach.
    void add(const CellReach &r, bool hidden = false)
    {
        tallest_ = std::max(tallest_, r.bottom - r.top);
        left_ = std::min<int>(left_, r.left);
        right_ = std::max<int>(right_, r.right);
        top_ = std::min<int>(top_, r.top);
        bottom_ = std::max<int>(bottom_, r.bottom);
        const auto cost = static_cast<std::uint64_t>(hidden ? 2 : 16 + (r.bottom - r.top + 1));
        byTop_[static_cast<std::size_t>(r.top)] += cost;
        byBottom_[static_cast<std::size_t>(r.bottom)] += cost;
    }

    // Edges 0 = e0 <= e1 <= ... <= e[bands] = height such that the dearest
    // band, rows e[b] to e[b+1] - 1, is as cheap as any placing makes it.
    static std::vector<int> edges(const std::vector<BandLoad> &loads, unsigned bands, int height)
    {
        std::vector<int> edges(bands + 1, height);
        edges[0] = 0;
        const auto rows = static_cast<std::size_t>(height);
        // Running sums: the cost of the cells starting at or above a row,
        // and of those ending at or above it. The cells reaching rows a..b
        // are those starting at or above b less those ending above a.
        std::vector<std::uint64_t> startedBy(rows, 0), endedBy(rows, 0);
        std::uint64_t started = 0, ended = 0;
        for (std::size_t y = 0; y < rows; ++y) {
            for (const BandLoad &load : loads) {
                started += load.byTop_[y];
                ended += load.byBottom_[y];
            }
            startedBy[y] = started;
            endedBy[y] = ended;
        }
        const auto cost
            = [&](std::size_t a, std::size_t b) { return startedBy[b] - (a ? endedBy[a - 1] : 0); };
        // Bands as long as they stay within `most`, from the top: the fewest
        // such bands, and their edges when `place`.
        const auto cover = [&](std::uint64_t most, bool place) {
            unsigned used = 0;
            std::size_t a = 0;
            while (a < rows) {
                if (cost(a, a) > most || used == bands)
                    return bands + 1;
                std::size_t b = a;
                while (b + 1 < rows && cost(a, b + 1) <= most)
                    ++b;
                if (place)
                    edges[used] = static_cast<int>(a);
                ++used;
                a = b + 1;
            }
            return used;
        };
        if (rows == 0 || started == 0) {
            for (unsigned b = 1; b < bands; ++b)
                edges[b] = static_cast<int>(static_cast<long long>(height) * b / bands);
            return edges;
        }
        // The least most-expensive band: one band of everything always fits.
        std::uint64_t low = 0, high = started;
        while (low < high) {
            const std::uint64_t mid = low + (high - low) / 2;
            if (cover(mid, false) <= bands)
                high = mid;
            else
                low = mid + 1;
        }
        cover(high, true);
        return edges;
    }

    // How many rows beyond a band the cells that reach it can paint.
    static int overhang(const std::vector<BandLoad> &loads)
    {
        int rows = 0;
        for (const BandLoad &load : loads)
            rows = std::max(rows, load.tallest_);
        return rows;
    }

    // The pixels any cell can reach.
    static QRect reached(const std::vector<BandLoad> &loads)
    {
        QRect all;
        for (const BandLoad &load : loads) {
            if (load.left_ <= load.right_)
                all |= QRect(QPoint(load.left_, load.top_), QPoint(load.right_, load.bottom_));
        }
        return all;
    }

private:
    std::vector<std::uint64_t> byTop_, byBottom_;
    int tallest_ = 0;
    int left_ = INT_MAX, right_ = INT_MIN, top_ = INT_MAX, bottom_ = INT_MIN; // reached so far
};

} // namespace telvandor::render
