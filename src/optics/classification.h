#pragma once
// Classification of a crystal from its three principal refractive indices:
// isotropic, uniaxial or biaxial, the optical sign, the optic axial angles,
// the acute bisectrix, the maximum birefringence and the maximum retardation,
// with every text, caption and colour the window shows for them. Pure: the
// window reads its fields into a ClassificationInput, calls classify() and
// applies the result to its controls in order.

#include "core/colour.h"

#include <QString>
#include <optional>

namespace telvandor::optics {

// 180 / 3.14159 as a double: the program converts with the five-digit pi.
constexpr double kDegreesPerRadian = 57.295827908797776;

struct ClassificationInput
{
    double alfa = 0, beta = 0, gamma = 0; // as read from the fields
    long long espesor = 0; // um
    double retardo = 0; // retardation left by the last drawing pass
    double indiceX = 0, indiceY = 0, indiceZ = 0;
    bool sectionAlphaBeta = true, sectionGammaBeta = false, sectionAlphaGamma = false;
    bool isovibration = false, isorefraction = false, isorefractionN1 = true, figure = false;
};

struct OpticAngles
{
    double dosVz = 0, VZ = 0, dosVx = 0;
    double rhoEO1 = 0, phiEO1 = 0, rhoEO2 = 0, phiEO2 = 180;
};

// 2Vγ from the three indices: cos Vγ = (nα / nβ) · √((nγ² − nβ²) / (nγ² − nα²)).
// Both optic axes lie in the X–Z plane at ±Vγ from Z. May be NaN for indices
// out of order; the caller repairs the order first where it matters.
OpticAngles opticAngles(double alfa, double beta, double gamma);

// The number forms of the result fields.
QString deltaForm(double x); // |round(100000 x) / 100000|
QString angleForm(double x); // round(100 x) / 100
QString indexForm(double x); // round(10000 x) / 10000

enum class Character { Biaxial, Uniaxial, Isotropic };

struct LabelState
{
    QString text;
    Colour colour = colours::black;
};

struct Classification
{
    // Properties as the classification leaves them.
    double alfa = 0, beta = 0, gamma = 0, birrefmax = 0;
    long long espesor = 0;
    OpticAngles angles; // after any repair of nγ
    OpticAngles anglesAsRead; // from the indices as read, before repairs

    // Result fields as first written (from the indices as read).
    QString birrefringenciaText, angulo2VzText, angulo2VxText;
    Colour retardo1Colour = colours::black;
    QString retardo1Text;

    // Repairs of the order of the indices.
    bool betaRaised = false; // nβ < nα: nβ = nα
    bool gammaBelowBeta = false; // nγ < nβ: nγ shown in red
    bool invalid = false; // nα < nβ > nγ: warning, nγ = nβ + 0.01
    bool allEqual = false; // nα = nβ = nγ
    double repairedGamma = 0; // valid when invalid
    int repairedGammaSlider = 0; // 100000 × repaired nγ, within the slider's range

    // Orientation fields, when a section button is selected.
    std::optional<QString> indiceXText, indiceYText, indiceZText;

    Character character = Character::Biaxial;
    QString texto1, texto2, texto3, texto4;
    bool texto2Set = false; // a biaxial 2Vγ that is NaN sets no sign text

    std::optional<QString> signo, bisectriz; // Signooptico1, Bisectriz1
    bool dashResults = false; // uniaxial: Bisectriz1, Angulo2Vz, Angulo2Vx show "-"

    LabelState labelN1, labelN2, labelN3;
    std::optional<Colour> nalfa1Colour, nbeta1Colour, ngamma1Colour; // final colours set in steps 10/11
    std::optional<QString> captionAlfaBeta, captionGammaBeta, captionAlfaGamma;
    std::optional<QString> captionN1, captionN2;

    int nalfaSlider = 0, nbetaSlider = 0; // 100000 × index, within the slider's range
    bool nalfaSliderValid = true, nbetaSliderValid = true; // false for NaN: leave the slider alone
};

Classification classify(const ClassificationInput &in);

// The credits line at the foot of the graphic.
QString creditsLine();

} // namespace telvandor::optics
