#pragma once
// Directions, optical values along them and the cells of the sampled
// surface. Pure arithmetic: no painter, so the sampling can be tested and
// measured on its own.
//
// Every angle of the drawing is held in degrees and converted with the
// five-digit pi 3.14159. The picture depends on it (the equator's z is
// 1.3e-6, not 0, and colour keys sit on rounding edges), so the
// full-precision value must not creep in.

#include <cstddef>
#include <vector>

namespace telvandor::render {

constexpr double kPi5 = 3.14159;

// Degrees -> radians, multiplying before dividing.
inline double toRadians(double degrees)
{
    return degrees * kPi5 / 180;
}
// Radians -> degrees.
inline double toDegrees(double radians)
{
    return radians * 180 / kPi5;
}

struct Vec3
{
    double x = 0, y = 0, z = 0;
};

// Point of the drawing plane in model units (u to the right, v downward).
struct PlanePoint
{
    double u = 0, v = 0;
};

struct Indices
{
    double alfa = 0, beta = 0, gamma = 0; // n along x, y, z of the model
};

// Radius of the index ellipsoid along the direction (sin rho cos phi,
// sin rho sin phi, cos rho): the vibration index of light vibrating along it.
double vibrationIndex(const Indices &n, double sinRho, double cosRho, double sinPhi, double cosPhi);

// Refractive indices n1 <= n2 of the two waves whose normal is (X, Y, Z):
// the roots of the Fresnel equation of the wave normal. Along an optic axis
// rounding can make the discriminant slightly negative; the result is then
// NaN and colours nothing.
struct WaveIndices
{
    double n1 = 0, n2 = 0;
};
WaveIndices waveIndices(const Indices &n, double X, double Y, double Z);

// Everything the painters need to know about one sampled direction.
struct DirectionValues
{
    double x = 0, y = 0, z = 0; // direction cosines
    double distancia = 0; // vibration index
    double coordX = 0, coordY = 0, coordZ = 0; // point of the ellipsoid surface
    double n1 = 0, n2 = 0, birrefringencia = 0; // wave indices and their difference
    double retardo = 0; // plate retardation in nm, compensator included
};

DirectionValues directionValues(const Indices &n, long long espesor, long long compensador, double sinRho,
    double cosRho, double sinPhi, double cosPhi);
DirectionValues directionValues(
    const Indices &n, long long espesor, long long compensador, double rho, double phi);

// The user's turn of the model: about x by GiroX, then y by GiroY, then z by
// GiroZ (whole degrees, already negated by the window). The sines and
// cosines are taken once per pass.
class Rotation
{
public:
    Rotation(long long giroX, long long giroY, long long giroZ);
    Vec3 apply(const Vec3 &p) const
    {
        const double y1 = p.y * ca + p.z * sa;
        const double z1 = p.z * ca - p.y * sa;
        const double x1 = p.x * cb + z1 * sb;
        const double z2 = z1 * cb - p.x * sb;
        const double x2 = x1 * cc + y1 * sc;
        const double y2 = y1 * cc - x1 * sc;
        return { x2, y2, z2 };
    }

private:
    double ca, sa, cb, sb, cc, sc;
};

// Isometric view: orthographic projection along the diagonal (1, 1, 1);
// the constants are cos 45, sqrt(2/3) and 1/sqrt(6).
inline PlanePoint isometric(const Vec3 &p)
{
    return { (p.x - p.y) * 0.7071067811865476, p.z * 0.816496580927726 - (p.y + p.x) * 0.4082482904638631 };
}

// Model plane -> pixel of the canvas, centred on the canvas whatever device
// is painted (a printed page gets the picture at the canvas's centre too).
struct CanvasMapping
{
    double escala = 100, width = 450, height = 550;
    double x(double u) const { return u * escala + width * 0.5; }
    double y(double v) const { return v * escala + height * 0.5; }
};

// Values of a counted loop by repeated addition: start, start + s, ... while
// not beyond end, so the floating-point sums are those of the original
// loop. `beyond` is the first value that ended it. Requires step > 0.
struct LoopValues
{
    std::vector<double> values;
    double beyond = 0;
};
LoopValues loopValues(double start, double end, double step);

// A step the sampling can use: NaN, infinite, zero or negative steps give 0
// (nothing sampled); positive steps below kMinimumStep are raised to it, so
// no typed step makes a pass run for minutes.
constexpr double kMinimumStep = 0.25;
double effectiveStep(double intervalo);

// The grid of one pass: loop values and the sines and cosines of every
// angle a cell uses, the centre and its two half-step neighbours. The same
// double argument gives the same sine, so taking them once per pass keeps
// the cells bit-identical to taking them per corner.
struct AngleTrig
{
    std::vector<double> value;
    std::vector<double> sin, cos; // of value
    std::vector<double> sinPlus, cosPlus; // of value + h
    std::vector<double> sinMinus, cosMinus; // of value - h
    double beyond = 0;
};

struct SamplingGrid
{
    AngleTrig rho, phi;
    double step = 0, half = 0;
    std::size_t directions() const { return rho.value.size() * phi.value.size(); }
};

// step must be an effective step (> 0).
SamplingGrid makeGrid(double rhoStart, double rhoEnd, double phiStart, double phiEnd, double step);

// What the cells of a pass are built from.
struct CellParams
{
    Indices n;
    long long espesor = 0, compensador = 0;
    bool figure = false; // cells on the figure sphere, seen along z
    double figureRadius = 1.0; // radius of that sphere
    // Figure: which of a cell's angles to the axes to work out (kAngleX |
    // kAngleY | kAngleZ); the others are left NaN.
    unsigned angles = kAllAngles;
    CanvasMapping canvas;

    static constexpr unsigned kAngleX = 1, kAngleY = 2, kAngleZ = 4, kAllAngles = 7;
};

// One sampled direction and its cell. Corners run once round the cell:
// (rho+h, phi-h), (rho+h, phi+h), (rho-h, phi+h), (rho-h, phi-h).
struct Cell
{
    double corner[8]; // pixel x, y of corners 1..4
    DirectionValues values;
    double centreX, centreY; // figure: the rotated centre, model units
    double rhoX, rhoY, rhoZ; // figure: angles to the x, y, z axes, degrees
};

// Fills `row` (resized to the azimuth count, reused between rows) with the
// cells of polar index i, in azimuth order.
void computeRow(const SamplingGrid &grid, std::size_t i, const CellParams &params, const Rotation &rotation,
    std::vector<Cell> &row);

} // namespace telvandor::render
