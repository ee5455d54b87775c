#include "optics/classification.h"

#include "core/numbers.h"

#include <QCoreApplication>

#include <cmath>

namespace telvandor::optics {

namespace {

constexpr int kIndexSliderMin = 140000;
constexpr int kIndexSliderMax = 240000;

const QString kDash = QStringLiteral("-");

struct SignRow
{
    const char *bisectriz;
    const char *signo;
    const char *prefix; // the output line up to "2Vγ=  "
    const char *suffix; // after the angle and "º"
};

// Sign, bisectrix and output line of a biaxial crystal, by the selected
// section (the normal to the section is the bisectrix named) and by 2Vγ
// greater than, less than or equal to 90.
const SignRow kAlphaBeta[3] = {
    { QT_TRANSLATE_NOOP("telvandor::classification", "Bisectriz obtusa"),
        QT_TRANSLATE_NOOP("telvandor::classification", "Biáxico -"),
        QT_TRANSLATE_NOOP("telvandor::classification", "Biáxico -     2Vγ=  "),
        QT_TRANSLATE_NOOP("telvandor::classification", "  nγ en la bisectriz obtusa") },
    { QT_TRANSLATE_NOOP("telvandor::classification", "Bisectriz aguda"),
        QT_TRANSLATE_NOOP("telvandor::classification", "Biáxico +"),
        QT_TRANSLATE_NOOP("telvandor::classification", "Biáxico +    2Vγ=  "),
        QT_TRANSLATE_NOOP("telvandor::classification", "  nγ en la bisectriz aguda") },
    { QT_TRANSLATE_NOOP("telvandor::classification", "-"),
        QT_TRANSLATE_NOOP("telvandor::classification", "Biáxico + -"),
        QT_TRANSLATE_NOOP("telvandor::classification", "Biáxico + -  2Vγ=  "), "" },
};
const SignRow kGammaBeta[3] = {
    { QT_TRANSLATE_NOOP("telvandor::classification", "Bisectriz aguda"),
        QT_TRANSLATE_NOOP("telvandor::classification", "Biáxico -"),
        QT_TRANSLATE_NOOP("telvandor::classification", "Biáxico -    2Vγ=  "),
        QT_TRANSLATE_NOOP("telvandor::classification", "  nγ en la bisectriz aguda") },
    { QT_TRANSLATE_NOOP("telvandor::classification", "Bisectriz obtusa"),
        QT_TRANSLATE_NOOP("telvandor::classification", "Biáxico +"),
        QT_TRANSLATE_NOOP("telvandor::classification", "Biáxico +    2Vγ=  "),
        QT_TRANSLATE_NOOP("telvandor::classification", "  nγ en la bisectriz obtusa") },
    { QT_TRANSLATE_NOOP("telvandor::classification", "-"),
        QT_TRANSLATE_NOOP("telvandor::classification", "Biáxico + -"),
        QT_TRANSLATE_NOOP("telvandor::classification", "Biáxico + -    2Vγ=  "), "" },
};
const SignRow kAlphaGamma[3] = {
    { QT_TRANSLATE_NOOP("telvandor::classification", "Figura 'Flash'"),
        QT_TRANSLATE_NOOP("telvandor::classification", "Biáxico -"),
        QT_TRANSLATE_NOOP("telvandor::classification", "Biáxico -    2Vγ=  "),
        QT_TRANSLATE_NOOP("telvandor::classification", "Figura 'Flash'") },
    { QT_TRANSLATE_NOOP("telvandor::classification", "Figura 'Flash'"),
        QT_TRANSLATE_NOOP("telvandor::classification", "Biáxico +"),
        QT_TRANSLATE_NOOP("telvandor::classification", "Biáxico +    2Vγ=  "),
        QT_TRANSLATE_NOOP("telvandor::classification", "Figura 'Flash'") },
    { QT_TRANSLATE_NOOP("telvandor::classification", "Figura 'Flash'"),
        QT_TRANSLATE_NOOP("telvandor::classification", "Biáxico + -"),
        QT_TRANSLATE_NOOP("telvandor::classification", "Biáxico + -    2Vγ=  "),
        QT_TRANSLATE_NOOP("telvandor::classification", "Figura 'Flash'") },
};

// The texts of the classification in the language of the interface; the
// rows above are marked for lupdate in the same context.
QString translated(const char *source)
{
    return QCoreApplication::translate("telvandor::classification", source);
}

QString text(double x)
{
    return numberToText(x);
}

} // namespace

OpticAngles opticAngles(double alfa, double beta, double gamma)
{
    OpticAngles a;
    const double s = std::sqrt((gamma * gamma - beta * beta) / (gamma * gamma - alfa * alfa));
    a.dosVz = std::acos((alfa / beta) * s) * 2 * kDegreesPerRadian;
    a.VZ = a.dosVz * 0.5;
    a.dosVx = 180 - a.dosVz;
    a.rhoEO1 = a.VZ;
    a.phiEO1 = 0;
    a.rhoEO2 = a.VZ;
    a.phiEO2 = 180;
    return a;
}

QString deltaForm(double x)
{
    return numberToText(std::fabs(roundHalfAway(100000 * x) / 100000));
}

QString angleForm(double x)
{
    return numberToText(roundHalfAway(100 * x) / 100);
}

QString indexForm(double x)
{
    return numberToText(roundHalfAway(10000 * x) / 10000);
}

QString creditsLine()
{
    return QCoreApplication::translate("telvandor::classification", "© 2026 el equipo de TELVANDOR");
}

Classification classify(const ClassificationInput &in)
{
    Classification c;
    double alfa = in.alfa;
    double beta = in.beta;
    double gamma = in.gamma;
    c.espesor = in.espesor;

    // Angles from the indices as read, before the order is restored.
    c.birrefmax = std::fabs(gamma - alfa);
    c.anglesAsRead = opticAngles(alfa, beta, gamma);
    c.angles = c.anglesAsRead;

    c.birrefringenciaText = deltaForm(c.birrefmax);
    c.angulo2VzText = angleForm(c.angles.dosVz);
    c.angulo2VxText = angleForm(c.angles.dosVx);

    // Maximum retardation of the section; red when the last drawing went
    // beyond the 7000 nm the colour tables cover.
    c.retardo1Colour = in.retardo > 7000 ? colours::red : colours::black;
    c.retardo1Text = numberToText(std::fabs(static_cast<double>(in.espesor) * c.birrefmax * 1000));

    // Restore the order of the indices.
    if (beta < alfa) {
        beta = alfa;
        c.betaRaised = true;
    }
    if (gamma < beta) {
        c.gammaBelowBeta = true;
        c.angulo2VzText = kDash;
        if (alfa < beta) {
            // nα < nβ > nγ has no crystal: force nγ just above nβ.
            c.invalid = true;
            c.angulo2VzText = kDash;
            c.angulo2VxText = kDash;
            c.birrefringenciaText = kDash;
            gamma = beta + 0.01;
            c.repairedGamma = gamma;
            c.repairedGammaSlider = roundIntoRange(100000 * gamma, kIndexSliderMin, kIndexSliderMax);
            c.angles = opticAngles(alfa, beta, gamma);
            c.birrefmax = std::fabs(gamma - alfa);
        }
    }
    if (gamma == beta && beta == alfa) {
        c.allEqual = true;
        c.angulo2VzText = kDash;
        c.angulo2VxText = kDash;
        c.birrefringenciaText = kDash;
    }

    if (in.sectionAlphaBeta || in.sectionGammaBeta || in.sectionAlphaGamma) {
        c.indiceXText = indexForm(in.indiceX);
        c.indiceYText = indexForm(in.indiceY);
        c.indiceZText = indexForm(in.indiceZ);
    }

    Colour ngammaColour = (c.gammaBelowBeta || c.allEqual) ? colours::red : colours::black;
    if (alfa != beta) {
        c.character = Character::Biaxial;
        c.texto1
            = QCoreApplication::translate("telvandor::classification", "nα=%1   nβ=%2    nγ=%3   δmax.=%4")
                  .arg(text(alfa), text(beta), text(gamma), text(c.birrefmax));
        c.labelN1 = { QStringLiteral("nα"), colours::black };
        c.labelN2 = { QStringLiteral("nβ"), colours::black };
        c.labelN3 = { QStringLiteral("nγ"), colours::black };
        c.nbeta1Colour = colours::black;
        c.captionAlfaBeta = QStringLiteral("α - β");
        c.captionGammaBeta = QStringLiteral("γ - β");
        c.captionAlfaGamma = QStringLiteral("α - γ");
        c.captionN1 = QStringLiteral("n1 = nα' (nα ≤ nα' ≤ nβ)");
        c.captionN2 = QStringLiteral("n2 = nγ' (nβ ≤ nγ' ≤ nγ)");

        const SignRow *table = nullptr;
        if (in.sectionAlphaBeta)
            table = kAlphaBeta;
        else if (in.sectionGammaBeta)
            table = kGammaBeta;
        else if (in.sectionAlphaGamma)
            table = kAlphaGamma;
        const double v2 = c.angles.dosVz;
        int row = -1;
        if (v2 > 90)
            row = 0;
        else if (v2 < 90)
            row = 1;
        else if (v2 == 90)
            row = 2;
        if (table && row >= 0) {
            const SignRow &r = table[row];
            c.bisectriz = translated(r.bisectriz);
            c.signo = translated(r.signo);
            c.texto2 = translated(r.prefix) + angleForm(v2) + QStringLiteral("º") + translated(r.suffix);
            c.texto2Set = true;
        }
    } else {
        c.character = Character::Uniaxial;
        c.texto1 = QCoreApplication::translate("telvandor::classification", "nε=  %1   nω=  %2   δmax.=  %3")
                       .arg(text(gamma), text(alfa), text(c.birrefmax));
        beta = alfa;
        c.labelN1 = { QStringLiteral("nω"), colours::black };
        c.labelN2 = { QStringLiteral("nω"), colours::faint };
        c.labelN3 = { QStringLiteral("nε"), colours::black };
        c.nbeta1Colour = colours::faint;
        c.captionAlfaBeta = QStringLiteral("ω - ω");
        c.captionGammaBeta = QStringLiteral("ε - ω");
        c.captionAlfaGamma = QStringLiteral("ε - ω");
        c.dashResults = true;
        if (gamma < alfa) {
            c.signo = QCoreApplication::translate("telvandor::classification", "Uniáxico -");
            c.captionN1 = QStringLiteral("n1= nε' (nε ≤ nε' ≤ nω)");
            c.captionN2 = QStringLiteral("n2= nω");
        } else {
            c.signo = QCoreApplication::translate("telvandor::classification", "Uniáxico +");
            c.captionN1 = QStringLiteral("n1= nω");
            c.captionN2 = QStringLiteral("n2= nε' (nω ≤ nε' ≤ nε)");
        }
        c.texto2 = *c.signo;
        c.texto2Set = true;
    }

    bool isovibration = in.isovibration;
    bool isorefraction = in.isorefraction;
    if (alfa == gamma) {
        c.character = Character::Isotropic;
        c.texto1 = QCoreApplication::translate("telvandor::classification", "nα=  %1   δmax.=  %2")
                       .arg(text(alfa), text(c.birrefmax));
        c.signo = QCoreApplication::translate("telvandor::classification", "Isótropo");
        c.texto2 = QCoreApplication::translate("telvandor::classification", "Isótropo");
        c.texto2Set = true;
        c.labelN1 = { QStringLiteral("nα"), colours::black };
        c.labelN2 = { QStringLiteral("nα"), colours::faint };
        c.labelN3 = { QStringLiteral("nα"), colours::faint };
        c.nalfa1Colour = colours::black;
        c.nbeta1Colour = colours::faint;
        ngammaColour = colours::faint;
        // Isotropic crystals are drawn as isochromes only: the classification
        // selects isobirefringence, which deselects the other two.
        isovibration = false;
        isorefraction = false;
    }
    c.ngamma1Colour = ngammaColour;

    c.alfa = alfa;
    c.beta = beta;
    c.gamma = gamma;

    c.nalfaSliderValid = !std::isnan(alfa);
    c.nbetaSliderValid = !std::isnan(beta);
    c.nalfaSlider = roundIntoRange(100000 * alfa, kIndexSliderMin, kIndexSliderMax);
    c.nbetaSlider = roundIntoRange(100000 * beta, kIndexSliderMin, kIndexSliderMax);

    c.texto3 = QCoreApplication::translate("telvandor::classification", "ISOBIRREFRINGENCIA    ");
    if (alfa == gamma && alfa == beta)
        c.texto3 = QStringLiteral("   ");
    if (isorefraction) {
        if (alfa == beta)
            c.texto3 = alfa > gamma ? QCoreApplication::translate(
                           "telvandor::classification", "ISORREFRACCIÓN     n1 = nε' (nε ≤ nε' ≤ nω)")
                                    : QCoreApplication::translate("telvandor::classification",
                                        "ISORREFRACCIÓN     n2 = nε' (nω ≤ nε' ≤ nε)");
        else
            c.texto3 = in.isorefractionN1 ? QCoreApplication::translate(
                           "telvandor::classification", "ISORREFRACCIÓN     n1 = nα' (nα ≤ nα' ≤ nβ)")
                                          : QCoreApplication::translate("telvandor::classification",
                                              "ISORREFRACCIÓN     n2 = nγ' (nβ ≤ nγ' ≤ nγ)");
    }
    if (isovibration)
        c.texto3 = QCoreApplication::translate("telvandor::classification", "ISOVIBRACIÓN    ");
    if (in.figure)
        c.texto3 = QString();

    c.texto4 = creditsLine();
    if (!isovibration && !isorefraction)
        c.texto4 = QCoreApplication::translate("telvandor::classification", "Telvandor calculadas, %1")
                       .arg(c.texto4);
    return c;
}

} // namespace telvandor::optics
