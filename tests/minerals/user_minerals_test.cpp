// SPDX-License-Identifier: GPL-3.0-or-later
// The user's own minerals: read after the library's, found as its are, a bad
// row left out with a warning naming the file and the line, and the file
// never rewritten.

#include "minerals/library.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace telvandor;

namespace {

// A line of the library's own table: its header, or the row of `nombre`
// renamed.
QByteArray libraryLine(const QByteArray &start)
{
    QFile file(minerals::resourcePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith(start))
            return line;
    }
    return {};
}

class UserMinerals : public ::testing::Test
{
protected:
    void TearDown() override { minerals::useUserFile(dir.filePath(QStringLiteral("none.tsv"))); }
    QString write(const QByteArray &text)
    {
        const QString name = dir.filePath(QStringLiteral("minerales.tsv"));
        QFile file(name);
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
        return name;
    }
    QTemporaryDir dir;
};

TEST_F(UserMinerals, StandBesideTheLibrarysAndABadRowIsLeftOutUnwritten)
{
    const int library = minerals::count();
    QByteArray sample = libraryLine("Cuarzo\t");
    sample.replace("Cuarzo\tQuartz\tSílice", "Mi muestra 1\tMy sample 1\tMis minerales");
    const QByteArray text = "# mis minerales\n" + libraryLine("nombre\t") + '\n' + sample + '\n'
        + "Roto\tBroken\tMis minerales\t9\t9\t9\n" + libraryLine("Cuarzo\t") + '\n';
    ASSERT_FALSE(sample.isEmpty());
    const QString file = write(text);

    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(minerals::useUserFile(file));
    const std::string warnings = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(warnings,
        "telvandor: minerales de " + file.toStdString() + ": línea 4: tiene 6 columnas en vez de 18\n"
            + "telvandor: minerales de " + file.toStdString()
            + ": «Cuarzo» ya está en la biblioteca; se deja fuera\n");

    ASSERT_EQ(minerals::count(), library + 1);
    const int mine = minerals::indexOf(QStringLiteral("mi muestra 1"));
    EXPECT_EQ(mine, library);
    EXPECT_TRUE(minerals::isUserMineral(mine));
    EXPECT_FALSE(minerals::isUserMineral(0));
    EXPECT_TRUE(minerals::matches(mine, QStringLiteral("muestra")));
    EXPECT_EQ(minerals::grupo(mine), QStringLiteral("Mis minerales"));
    EXPECT_NEAR(minerals::row(mine).gamma, 1.553, 1e-12);
    EXPECT_TRUE(minerals::groups().contains(QStringLiteral("Mis minerales")));

    QFile read(file);
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    EXPECT_EQ(read.readAll(), text);
}

TEST_F(UserMinerals, NoFileIsNoMineral)
{
    EXPECT_FALSE(minerals::useUserFile(dir.filePath(QStringLiteral("none.tsv"))));
    EXPECT_FALSE(minerals::isUserMineral(minerals::count() - 1));
}

} // namespace
