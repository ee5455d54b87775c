// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour/computedcolours.h"

#include "colour/ciedata.h"

#include <algorithm>
#include <cmath>

namespace telvandor::colour {
namespace {

double wavelengthOf(int row)
{
    return cie::kFirstNm + row * cie::kStepNm;
}

// Σ S·ȳ: the luminance of the unfiltered illuminant, which every
// tristimulus value is divided by.
double illuminantLuminance()
{
    double sum = 0;
    for (int i = 0; i < cie::kRows; ++i)
        sum += cie::d65[i] * cie::yBar[i];
    return sum;
}

Tristimulus matchingAt(double lambda)
{
    const double position = (lambda - cie::kFirstNm) / cie::kStepNm;
    if (!(position >= 0 && position <= cie::kRows - 1))
        return {};
    const int row = std::min(static_cast<int>(position), cie::kRows - 2);
    const double t = position - row;
    const auto at = [&](const double(&f)[cie::kRows]) { return f[row] + (f[row + 1] - f[row]) * t; };
    return { at(cie::xBar), at(cie::yBar), at(cie::zBar) };
}

double clipped(double c)
{
    // NaN fails the first test and counts as no light.
    return !(c > 0) ? 0 : c > 1 ? 1 : c;
}

} // namespace

Tristimulus whiteLightTristimulus(const SpectralTransmission &transmission)
{
    static const double luminance = illuminantLuminance();
    Tristimulus xyz;
    for (int i = 0; i < cie::kRows; ++i) {
        const double light = cie::d65[i] * transmission(wavelengthOf(i));
        xyz.X += light * cie::xBar[i];
        xyz.Y += light * cie::yBar[i];
        xyz.Z += light * cie::zBar[i];
    }
    return { xyz.X / luminance, xyz.Y / luminance, xyz.Z / luminance };
}

Tristimulus whiteLightTristimulus(double retardation, Polars polars)
{
    return whiteLightTristimulus(
        [=](double lambda) { return optics::plateTransmission(retardation, lambda, polars); });
}

LinearRgb linearSrgb(const Tristimulus &xyz)
{
    return {
        3.2406 * xyz.X - 1.5372 * xyz.Y - 0.4986 * xyz.Z,
        -0.9689 * xyz.X + 1.8758 * xyz.Y + 0.0415 * xyz.Z,
        0.0557 * xyz.X - 0.2040 * xyz.Y + 1.0570 * xyz.Z,
    };
}

int encodeSrgb(double linear)
{
    const double c = clipped(linear);
    const double encoded = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    return static_cast<int>(std::lround(encoded * 255));
}

Colour encodeSrgb(const LinearRgb &linear)
{
    return rgb(encodeSrgb(linear.r), encodeSrgb(linear.g), encodeSrgb(linear.b));
}

Colour whiteLightColour(const SpectralTransmission &transmission)
{
    return encodeSrgb(linearSrgb(whiteLightTristimulus(transmission)));
}

Colour whiteLightColour(double retardation, Polars polars)
{
    return encodeSrgb(linearSrgb(whiteLightTristimulus(retardation, polars)));
}

std::vector<SpectralLine> whiteLightLines()
{
    const double luminance = illuminantLuminance();
    std::vector<SpectralLine> lines(cie::kRows);
    for (int i = 0; i < cie::kRows; ++i) {
        const double light = cie::d65[i] / luminance;
        lines[static_cast<std::size_t>(i)] = { wavelengthOf(i),
            linearSrgb({ light * cie::xBar[i], light * cie::yBar[i], light * cie::zBar[i] }) };
    }
    return lines;
}

SpectralLine monochromaticLine(double lambda)
{
    const LinearRgb hue = linearSrgb(matchingAt(lambda));
    const double largest = std::max({ hue.r, hue.g, hue.b });
    // Outside the observer's range there is nothing to see.
    if (!(largest > 0))
        return { lambda, {} };
    return { lambda, { clipped(hue.r / largest), clipped(hue.g / largest), clipped(hue.b / largest) } };
}

Colour monochromaticColour(double retardation, double lambda, Polars polars)
{
    const LinearRgb hue = monochromaticLine(lambda).weight;
    const double t = optics::plateTransmission(retardation, lambda, polars);
    return encodeSrgb(LinearRgb { hue.r * t, hue.g * t, hue.b * t });
}

LinearRgb decodeSrgb(Colour colour)
{
    const auto linear = [](int component) {
        const double c = component / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return { linear(red(colour)), linear(green(colour)), linear(blue(colour)) };
}

} // namespace telvandor::colour
