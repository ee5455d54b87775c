#pragma once
// Retardation, thickness and birefringence of a thin section, and the orders
// of interference colours. The interference colour chart reads these both
// ways: a point of the chart is a (retardation, thickness) pair, and the
// birefringence line through it starts at the origin.

namespace telvandor::optics {

// The retardation (nm) a section of thickness t (µm) gives to light across a
// birefringence δ: Γ = 1000 · t · δ (1 µm = 1000 nm).
constexpr double retardationOf(double thickness, double birefringence)
{
    return 1000 * thickness * birefringence;
}

// The birefringence that gives retardation Γ (nm) in a section of thickness
// t (µm): δ = Γ / (1000 · t). Infinite (or NaN at Γ = 0) for t = 0.
constexpr double birefringenceOf(double retardation, double thickness)
{
    return retardation / (1000 * thickness);
}

// The thickness (µm) at which birefringence δ reaches retardation Γ (nm):
// t = Γ / (1000 · δ). Infinite for δ = 0.
constexpr double thicknessOf(double retardation, double birefringence)
{
    return retardation / (1000 * birefringence);
}

// One order of interference colours spans the retardation of the first-order
// red, the tint of the λ plate: order n runs from (n − 1) · 551 nm to n · 551 nm.
constexpr double kOrderSpan = 551;

} // namespace telvandor::optics
