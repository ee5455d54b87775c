// SPDX-License-Identifier: GPL-3.0-or-later
#include "optics/classification.h"

namespace telvandor::optics {

namespace {

std::optional<OpticSign> signOf(const Crystal &c)
{
    switch (c.character) {
    case Character::Isotropic:
        return OpticSign::Isotropic;
    case Character::Uniaxial:
        return c.indices.gamma < c.indices.alfa ? OpticSign::UniaxialNegative : OpticSign::UniaxialPositive;
    case Character::Biaxial:
        break;
    }
    const double v2 = c.angles.dosVz;
    if (v2 > 90)
        return OpticSign::BiaxialNegative;
    if (v2 < 90)
        return OpticSign::BiaxialPositive;
    if (v2 == 90)
        return OpticSign::BiaxialNeutral;
    return std::nullopt;
}

} // namespace

Crystal classify(const PrincipalIndices &read)
{
    Crystal c;
    c.asRead = read;
    PrincipalIndices n = read;
    c.birefringenceAsRead = maxBirefringence(n);
    c.birefringence = c.birefringenceAsRead;
    c.anglesAsRead = opticAngles(n);
    c.angles = c.anglesAsRead;

    if (n.beta < n.alfa) {
        n.beta = n.alfa;
        c.betaRaised = true;
    }
    if (n.gamma < n.beta) {
        c.gammaBelowBeta = true;
        if (n.alfa < n.beta) {
            c.invalid = true;
            n.gamma = n.beta + 0.01;
            c.angles = opticAngles(n);
            c.birefringence = maxBirefringence(n);
        }
    }
    c.allEqual = n.gamma == n.beta && n.beta == n.alfa;
    if (n.alfa != n.beta) {
        c.character = Character::Biaxial;
    } else {
        c.character = Character::Uniaxial;
        n.beta = n.alfa;
    }
    if (n.alfa == n.gamma)
        c.character = Character::Isotropic;
    c.indices = n;
    c.sign = signOf(c);
    return c;
}

} // namespace telvandor::optics
