// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The library of minerals compiled into the program, as a small table: count
// the rows, read one, look a name up. The rows come from data/minerales.tsv,
// built in as a resource, read and checked once on first use; a row that
// fails the check is left out with a warning on standard error.

#include "optics/minerals.h"

#include <QString>
#include <QStringList>

namespace telvandor::minerals {

int count();
const optics::MineralRow &row(int index); // 0 <= index < count()
QString nombre(int index); // the Spanish name, as the menu shows it
QString name(int index); // the English name
QString shownName(int index); // the name in the language of the interface
QString grupo(int index);
// The groups in the order they first appear in the table.
QStringList groups();

// The mineral named `text`, Spanish or English, accents and case ignored;
// -1 when there is none.
int indexOf(const QString &text);
// Whether `query` occurs in the mineral's Spanish or English name, accents
// and case ignored. An empty query matches every mineral.
bool matches(int index, const QString &query);
// Up to `n` Spanish names whose spelling is closest to `text`, closest
// first, leaving out those too far off to be meant.
QStringList closeNames(const QString &text, int n = 3);

// Text with its accents dropped and its case folded: the form names are
// compared in.
QString folded(const QString &text);

// Reads and checks the table in `path` (a file or a resource), printing
// each warning on standard error. A file that cannot be read gives an
// empty table and one warning.
optics::MineralTable load(const QString &path);
// Where the compiled-in table lives.
QString resourcePath();

} // namespace telvandor::minerals
