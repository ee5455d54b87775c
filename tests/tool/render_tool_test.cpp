// The render tool's contract: its options, its JSON report and its exit
// statuses, which batch scripts and benchmarks rely on.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct ToolRun
{
    int status = -1;
    QByteArray out, err;
};

ToolRun runTool(const QStringList &arguments, const QString &configHome = QString())
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!configHome.isEmpty())
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(TELVANDOR_RENDER_TOOL), arguments);
    process.waitForFinished(120000);
    return { process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError() };
}

QList<QByteArray> csvRows(const QString &fileName)
{
    QFile f(fileName);
    return f.open(QIODevice::ReadOnly) ? f.readAll().split('\n') : QList<QByteArray>();
}

} // namespace

class BadOption : public ::testing::TestWithParam<QStringList>
{
};

TEST_P(BadOption, IsAUsageError)
{
    const ToolRun run = runTool(GetParam());
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.constData();
}

INSTANTIATE_TEST_SUITE_P(Options, BadOption,
    ::testing::Values(QStringList { QStringLiteral("--nonsense") },
        QStringList { QStringLiteral("--grafico"), QStringLiteral("cuadrado") },
        QStringList { QStringLiteral("--seccion"), QStringLiteral("beta-beta") },
        QStringList { QStringLiteral("--apertura"), QStringLiteral("0.5") },
        QStringList { QStringLiteral("--repeat"), QStringLiteral("0") },
        QStringList { QStringLiteral("--nalfa") },
        QStringList { QStringLiteral("--colores"), QStringLiteral("arcoiris") },
        QStringList { QStringLiteral("--longitud-onda"), QStringLiteral("800") },
        QStringList { QStringLiteral("--longitud-onda"), QStringLiteral("amarillo") },
        QStringList { QStringLiteral("--polarizadores"), QStringLiteral("oblicuos") },
        QStringList { QStringLiteral("--polarizadores"), QStringLiteral("paralelos") },
        QStringList { QStringLiteral("--luz"), QStringLiteral("oblicua") },
        QStringList { QStringLiteral("--accesorio"), QStringLiteral("yeso") },
        QStringList { QStringLiteral("--platina"), QStringLiteral("norte") },
        QStringList { QStringLiteral("--normal-rho"), QStringLiteral("nan") },
        QStringList { QStringLiteral("--microscopio") }));

TEST(RenderTool, ReportsTheDefaultCrystal)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("default.png"));
    const ToolRun run = runTool({ QStringLiteral("--json"), QStringLiteral("--png"), png });
    ASSERT_EQ(run.status, 0) << run.err.constData();
    const QJsonObject report = QJsonDocument::fromJson(run.out).object();
    EXPECT_EQ(report.value(QStringLiteral("points")).toInt(), 4186);
    EXPECT_EQ(report.value(QStringLiteral("TextoSalida1")).toString(),
        QStringLiteral("nα=1.55   nβ=1.56    nγ=1.58   δmax.=0.03"));
    EXPECT_TRUE(report.value(QStringLiteral("warnings")).toArray().isEmpty());
    EXPECT_GE(report.value(QStringLiteral("ms")).toDouble(), 0.0);
    const QJsonObject controls = report.value(QStringLiteral("controls")).toObject();
    EXPECT_EQ(controls.size(), 81);
    const QJsonObject retardo = controls.value(QStringLiteral("Retardo1")).toObject();
    EXPECT_EQ(retardo.value(QStringLiteral("text")).toString(), QStringLiteral("900"));
    EXPECT_EQ(retardo.value(QStringLiteral("color")).toString(), QStringLiteral("#FF000000"));
    EXPECT_FALSE(controls.value(QStringLiteral("Boton_FiguraInterferencia"))
                     .toObject()
                     .value(QStringLiteral("visible"))
                     .toBool());
    EXPECT_EQ(QImage(png).size(), QSize(450, 550));
}

TEST(RenderTool, TextsAreTypedAndTheZoomCommitted)
{
    const ToolRun run = runTool({ QStringLiteral("--json"), QStringLiteral("--nbeta"), QStringLiteral("1.60"),
        QStringLiteral("--zoom"), QStringLiteral("1.5"), QStringLiteral("--grafico"),
        QStringLiteral("isovibracion") });
    ASSERT_EQ(run.status, 0) << run.err.constData();
    const QJsonObject report = QJsonDocument::fromJson(run.out).object();
    // nα < nβ > nγ: the pass's classification warns once and repairs nγ.
    const QJsonArray warnings = report.value(QStringLiteral("warnings")).toArray();
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_EQ(warnings.first().toString(), QStringLiteral("Error:  case not valid"));
    const QJsonObject controls = report.value(QStringLiteral("controls")).toObject();
    EXPECT_EQ(controls.value(QStringLiteral("ngamma1")).toObject().value(QStringLiteral("text")).toString(),
        QStringLiteral("1.61"));
    // The repair moved the nγ slider, whose handler chose the zoom again.
    EXPECT_EQ(controls.value(QStringLiteral("zoom")).toObject().value(QStringLiteral("value")).toInt(), 100);
    EXPECT_TRUE(controls.value(QStringLiteral("Boton_Isovibracion"))
                    .toObject()
                    .value(QStringLiteral("checked"))
                    .toBool());
}

TEST(RenderTool, TheZoomTextIsCommittedAsReturnWould)
{
    const ToolRun run
        = runTool({ QStringLiteral("--json"), QStringLiteral("--zoom"), QStringLiteral("1.5") });
    ASSERT_EQ(run.status, 0) << run.err.constData();
    const QJsonObject controls
        = QJsonDocument::fromJson(run.out).object().value(QStringLiteral("controls")).toObject();
    EXPECT_EQ(controls.value(QStringLiteral("zoom")).toObject().value(QStringLiteral("value")).toInt(), 150);
    EXPECT_EQ(controls.value(QStringLiteral("zoom1")).toObject().value(QStringLiteral("text")).toString(),
        QStringLiteral("1.5"));
}

TEST(RenderTool, AnUnwritablePictureIsStatusOne)
{
    const ToolRun run = runTool({ QStringLiteral("--png"), QStringLiteral("/nonexistent-folder/x.png") });
    EXPECT_EQ(run.status, 1);
}

TEST(RenderTool, SodiumLightScaleAndPicture)
{
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("escala.csv"));
    const QString png = dir.filePath(QStringLiteral("sodio.png"));
    const ToolRun run = runTool(
        { QStringLiteral("--colores"), QStringLiteral("monocromatica"), QStringLiteral("--longitud-onda"),
            QStringLiteral("589"), QStringLiteral("--escala-csv"), csv, QStringLiteral("--png"), png });
    ASSERT_EQ(run.status, 0) << run.err.constData();
    const QList<QByteArray> rows = csvRows(csv);
    ASSERT_EQ(rows.size(), 7003);
    EXPECT_EQ(rows[0], "retardo_nm,r,g,b");
    EXPECT_EQ(rows[1], "0,0,0,0");
    EXPECT_EQ(rows[590], "589,0,0,0");
    EXPECT_NE(rows[296], "295,0,0,0");
    // The legend bar's 0 nm end is black, as in the light of the lamp.
    EXPECT_EQ(QImage(png).pixel(40, 490), qRgb(0, 0, 0));
}

TEST(RenderTool, NeverReadsTheRememberedColours)
{
    QTemporaryDir config;
    ASSERT_TRUE(QDir(config.path()).mkpath(QStringLiteral("TELVANDOR")));
    QFile remembered(config.filePath(QStringLiteral("TELVANDOR/TELVANDOR.conf")));
    ASSERT_TRUE(remembered.open(QIODevice::WriteOnly));
    remembered.write("[colores]\nluz=calculados\npolarizadores=paralelos\n");
    remembered.close();

    const QString csv = config.filePath(QStringLiteral("escala.csv"));
    const ToolRun run = runTool({ QStringLiteral("--escala-csv"), csv }, config.path());
    ASSERT_EQ(run.status, 0) << run.err.constData();
    const QList<QByteArray> rows = csvRows(csv);
    ASSERT_EQ(rows.size(), 7003);
    EXPECT_EQ(rows[551], "550,89,0,167"); // the classic table
}

// The default crystal cut normal to α, at 45° and at extinction.
TEST(RenderTool, TheMicroscopeReportsItsSection)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("microscopio.png"));
    const ToolRun run = runTool({ QStringLiteral("--json"), QStringLiteral("--microscopio"), png,
        QStringLiteral("--platina"), QStringLiteral("45") });
    ASSERT_EQ(run.status, 0) << run.err.constData();
    const QJsonObject m
        = QJsonDocument::fromJson(run.out).object().value(QStringLiteral("microscopio")).toObject();
    EXPECT_NEAR(m.value(QStringLiteral("n1")).toDouble(), 1.56, 1e-9);
    EXPECT_NEAR(m.value(QStringLiteral("n2")).toDouble(), 1.58, 1e-9);
    EXPECT_NEAR(m.value(QStringLiteral("retardo")).toDouble(), 600, 1e-6);
    EXPECT_EQ(m.value(QStringLiteral("extinciones")).toArray(), (QJsonArray { 0, 90, 180, 270 }));
    const QString colour = m.value(QStringLiteral("color")).toString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^#[0-9A-F]{6}$")).match(colour).hasMatch())
        << colour.toStdString();
    EXPECT_NE(colour, QStringLiteral("#000000"));
    EXPECT_EQ(QImage(png).size(), QSize(400, 400));

    const ToolRun dark
        = runTool({ QStringLiteral("--json"), QStringLiteral("--platina"), QStringLiteral("90") });
    ASSERT_EQ(dark.status, 0) << dark.err.constData();
    EXPECT_EQ(QJsonDocument::fromJson(dark.out)
                  .object()
                  .value(QStringLiteral("microscopio"))
                  .toObject()
                  .value(QStringLiteral("color"))
                  .toString(),
        QStringLiteral("#000000"));
}

// Quartz (nω 1.544, nε 1.553) cut across its optic axis: dark at any angle.
TEST(RenderTool, QuartzAlongItsOpticAxisStaysDark)
{
    const ToolRun run = runTool({ QStringLiteral("--json"), QStringLiteral("--nalfa"),
        QStringLiteral("1.544"), QStringLiteral("--nbeta"), QStringLiteral("1.544"),
        QStringLiteral("--ngamma"), QStringLiteral("1.553"), QStringLiteral("--normal-rho"),
        QStringLiteral("0"), QStringLiteral("--platina"), QStringLiteral("45"), QStringLiteral("--accesorio"),
        QStringLiteral("ninguno"), QStringLiteral("--luz"), QStringLiteral("cruzada") });
    ASSERT_EQ(run.status, 0) << run.err.constData();
    const QJsonObject m
        = QJsonDocument::fromJson(run.out).object().value(QStringLiteral("microscopio")).toObject();
    EXPECT_NEAR(m.value(QStringLiteral("n1")).toDouble(), 1.544, 1e-9);
    EXPECT_NEAR(m.value(QStringLiteral("n2")).toDouble(), 1.544, 1e-9);
    EXPECT_TRUE(m.value(QStringLiteral("extinciones")).toArray().isEmpty());
    EXPECT_EQ(m.value(QStringLiteral("color")).toString(), QStringLiteral("#000000"));
}
