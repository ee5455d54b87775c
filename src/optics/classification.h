// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Classification of a crystal from its three principal refractive indices,
// as numbers: the order of the indices restored, isotropic, uniaxial or
// biaxial, the optic angles and the maximum birefringence. The texts,
// captions and colours the window shows for it are made from this result
// by presentation/classification.h.

#include "optics/crystal.h"

#include <optional>

namespace telvandor::optics {

enum class Character { Biaxial, Uniaxial, Isotropic };

// The optic sign with the character. A biaxial crystal is positive when nγ
// lies on the acute bisectrix (2Vγ < 90°), negative when nα does (2Vγ >
// 90°) and neither at 2Vγ = 90°; a uniaxial one is positive when nε > nω.
enum class OpticSign {
    Isotropic,
    UniaxialPositive,
    UniaxialNegative,
    BiaxialPositive,
    BiaxialNegative,
    BiaxialNeutral
};

struct Crystal
{
    PrincipalIndices asRead; // as typed
    // After the order is restored: nβ raised to nα when below it, nγ above
    // nβ when nα < nβ > nγ; nβ = nα for a uniaxial crystal.
    PrincipalIndices indices;
    double birefringenceAsRead = 0; // δmax of the indices as typed
    double birefringence = 0; // δmax after any repair of nγ
    OpticAngles anglesAsRead; // from the indices as typed
    OpticAngles angles; // after any repair of nγ

    bool betaRaised = false; // nβ < nα: nβ = nα
    bool gammaBelowBeta = false; // nγ < nβ (after the raise)
    bool invalid = false; // nα < nβ > nγ has no crystal: nγ = nβ + 0.01
    bool allEqual = false; // nα = nβ = nγ
    Character character = Character::Biaxial;
    // The sign of the crystal as restored; none where 2Vγ is undefined
    // (indices that are no numbers).
    std::optional<OpticSign> sign;
};

// The order of the indices is restored in turn: nβ < nα raises nβ to nα;
// then nγ < nβ is a uniaxial negative crystal when nα = nβ, and otherwise
// (nα < nβ > nγ) no crystal at all, repaired by putting nγ 0.01 above nβ.
// nα ≠ nβ is biaxial, nα = nβ uniaxial, nα = nγ isotropic. The sign of a
// biaxial crystal is taken from 2Vγ after any repair.
Crystal classify(const PrincipalIndices &read);

} // namespace telvandor::optics
