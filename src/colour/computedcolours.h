// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Interference colours computed from physics rather than read from a table:
// the light's spectrum, the plate's transmission between two polarisers at
// every wavelength and the eye's colour matching functions. The spectral
// data are the CIE 1931 2° observer and illuminant D65 from 360 to 830 nm in
// 5 nm steps, as Debian's colord-data publishes them (generated into
// ciedata.h at build time).

#include "core/colour.h"
#include "optics/jones.h"

#include <functional>
#include <vector>

namespace telvandor::colour {

using optics::Polars;

struct Tristimulus
{
    double X = 0, Y = 0, Z = 0;
};

struct LinearRgb
{
    double r = 0, g = 0, b = 0;
};

// The share T(λ), 0..1, of the light of each wavelength λ (nm) that reaches
// the eye through whatever stands in the light's path.
using SpectralTransmission = std::function<double(double lambda)>;

// X = Σ S·T·x̄ / Σ S·ȳ, and Y, Z likewise, over the CIE rows (S the D65
// power, T the transmission): a path that lets everything through gives
// the illuminant's white, Y = 1. The one loop over the wavelengths.
Tristimulus whiteLightTristimulus(const SpectralTransmission &transmission);

// The same for a plate of `retardation` nm between two polarisers
// (optics::plateTransmission).
Tristimulus whiteLightTristimulus(double retardation, Polars polars);

// Linear sRGB of a tristimulus value by the IEC 61966-2-1 matrix; the
// components are not clipped.
LinearRgb linearSrgb(const Tristimulus &xyz);

// The light a computed colour is seen in, one wavelength at a time: what
// the light of `lambda` nm brings to the linear sRGB of a colour when it
// passes whole. The sum of weight · T(lambda) over the lines is the linear
// sRGB of the light that passes with T(λ); being linear in T, it lets a
// colour made of several transmissions be the sum of their colours.
struct SpectralLine
{
    double lambda = 0;
    LinearRgb weight;
};

// White light: D65 seen by the CIE 1931 observer, one line per CIE row, so
// that the sum over them is linearSrgb(whiteLightTristimulus(T)).
std::vector<SpectralLine> whiteLightLines();

// Monochromatic light of `lambda` nm: one line, the linear sRGB of the
// matching functions at `lambda` (linear between the 5 nm rows), scaled so
// that its largest component is 1 and clipped; no light outside the
// observer's range.
SpectralLine monochromaticLine(double lambda);

// A linear component clipped to [0, 1], through the sRGB transfer curve
// (12.92·c up to 0.0031308, 1.055·c^(1/2.4) − 0.055 beyond), rounded to
// 0..255; and the three of a colour, packed.
int encodeSrgb(double linear);
Colour encodeSrgb(const LinearRgb &linear);

// The colour of the white light of D65 that passes with T(λ): the
// tristimulus above, linear sRGB, clipped, through the transfer curve.
Colour whiteLightColour(const SpectralTransmission &transmission);

// The colour of a plate of `retardation` nm in the white light of D65.
Colour whiteLightColour(double retardation, Polars polars);

// The colour of a plate of `retardation` nm in monochromatic light of
// `lambda` nm: monochromaticLine's colour times the transmission at `lambda`.
Colour monochromaticColour(double retardation, double lambda, Polars polars);

// The inverse of encodeSrgb: the linear light of each 0..255 component, by
// the inverse transfer curve (c / 12.92 up to 0.04045, ((c + 0.055) /
// 1.055)^2.4 beyond); encodeSrgb gives the colour back exactly.
LinearRgb decodeSrgb(Colour colour);

} // namespace telvandor::colour
