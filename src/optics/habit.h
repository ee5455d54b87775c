// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a grain's habit shows between crossed polars: the extinction and the
// sign of elongation of the sections that show a long direction, and
// whether two cleavages of one form give symmetric extinction. Worked out
// from the mineral's optical orientation (orientation.h) and its habit or
// cleavage, not read from a table: the mineral identification ranks by them,
// and the microscope's grain asks the same of any cut.
//
// The sections that show a long direction:
// - a direction L (a prism, a needle): every section containing L, its
//   wave normal s turning about L; the long direction is L itself;
// - a plane P of normal N (a plate, a cleavage): every section normal to P,
//   s turning in P; the long direction is the trace of P, s × N.
// In each such section the two vibration directions come from
// vibrationDirections (crystal.h): the extinction angle is the angle between
// the long direction and the nearer of them, and the elongation is slow when
// that nearer one carries the larger index (n2).

#include "optics/orientation.h"

#include <vector>

namespace telvandor::optics {

// A section whose birefringence is below this share of δmax stays nearly
// black as the stage turns: its extinction and sign cannot be read, so it
// is left out.
constexpr double kReadableSectionShare = 0.1;
// A share of the readable sections below this does not count: a sign of
// elongation seen in fewer of them is not what a student sees.
constexpr double kRareSectionShare = 0.1;

// Two lines closer than this (degrees) are one: planes, traces, angles.
constexpr double kSameLineDegrees = 1;

// A crystal-frame vector in the indicatrix frame: its components along X,
// Y, Z.
Vector inIndicatrix(const Orientation &o, const Vector &v);

// Whether a vibration direction of `w` bisects the lines `first` and
// `second` of its section (indicatrix frame): both lie at one angle to it.
bool bisects(const Vibrations &w, const Vector &first, const Vector &second);

enum class ElongationSign { Slow, Fast, Either };
enum class ExtinctionKind { Parallel, Inclined, Symmetric };

struct HabitExtinction
{
    // The largest extinction angle of the sections that show the long
    // direction, in degrees (0 … 45): 0 is parallel extinction.
    double maximum = 0;
    ElongationSign sign = ElongationSign::Slow;
};

// The long direction of a habit in the crystal frame: `vector` is L for a
// direction, N for a plane.
struct LongDirection
{
    Vector vector;
    bool plane = false;
};

// Extinction and sign of elongation of the sections showing `along`, for a
// crystal of indices `n` (in the program's convention: uniaxial nα = nβ,
// Z the optic axis) whose indicatrix sits as `o` says. Nothing for a
// crystal without birefringence.
std::optional<HabitExtinction> habitExtinction(
    const PrincipalIndices &n, const Orientation &o, const LongDirection &along);

// The planes of the cleavage form {hkl} in a crystal of `system`: (hkl)
// and its images under the rotations of the system's symmetry, one plane
// of each parallel pair (monoclinic b unique; hexagonal and trigonal planes
// in three-index hexagonal axes).
std::vector<Indices3> formPlanes(CrystalSystem system, const Indices3 &hkl);

// Whether two planes of one form, with unit normals in `normals`, show
// symmetric extinction: in the section normal to both (along their
// intersection) a vibration direction bisects their traces, and the
// section is birefringent enough to be read (kReadableSectionShare), for
// some pair of the planes that are not parallel.
bool symmetricExtinction(const PrincipalIndices &n, const Orientation &o, const std::vector<Vector> &normals);

} // namespace telvandor::optics
