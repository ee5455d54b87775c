// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The identification in words: the names of the observations' choices in
// the language of the interface, the plain words the render tool reads
// them with, and each reason as a short line ("δ 0.009 ✓").

#include "colour/hues.h"
#include "optics/identification.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace telvandor::presentation {

// The context of these texts in the translation files.
constexpr const char *kIdentificationContext = "telvandor::presentation";

// ---- The words of the command line (Spanish, without accents) ----
// Each list is in the order of its enumeration.
const QStringList &reliefWords(); // "negativo-alto" … "muy-alto"
const QStringList &characterWords(); // "isotropo", "uniaxico", "biaxico" (Character order)
const QStringList &twoVWords(); // "pequeno", "moderado", "grande"
const QStringList &extinctionWords(); // "recta", "oblicua", "simetrica"
const QStringList &elongationWords(); // "lenta", "rapida"
const QStringList &habitWords(); // "prismatico", "tabular", "equidimensional"
const QStringList &colourWords(); // "incoloro", "coloreado"
const QStringList &hueWords(); // "gris", "blanco", "amarillo" … (Hue order)
// The word's place in `words`, read with accents and case ignored; -1
// when it is none of them.
int wordIndex(const QStringList &words, const QString &text);

// ---- Names in the language of the interface ----
QString reliefName(optics::Relief relief);
QString characterName(optics::Character character);
QString twoVName(optics::TwoVClass twoV);
QString extinctionName(optics::ExtinctionKind kind);
QString elongationName(optics::ElongationSign sign);
QString habitName(optics::Habit habit);
QString colourName(bool coloured);
QString hueName(colour::Hue hue);
// "2.º orden", "2nd order"; without the word, "2.º", "2nd". Each of the
// first three is a text of its own: the languages differ in which take
// which ending.
QString orderName(int order, bool withWord = true);

// One reason: what the mineral shows and a mark (✓ fits, ≈ near, ✗
// contradicts), or "…: sin datos".
QString reasonText(const optics::Reason &reason);
// The reasons of a mineral, one after another.
QString reasonsText(const std::vector<optics::Reason> &reasons);
// A score as shown: two decimals at most.
QString scoreText(double score);

} // namespace telvandor::presentation
