// The render tool's contract: its options, its JSON report and its exit
// statuses, which batch scripts and benchmarks rely on.

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct ToolRun
{
    int status = -1;
    QByteArray out, err;
};

ToolRun runTool(const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(TELVANDOR_RENDER_TOOL), arguments);
    process.waitForFinished(120000);
    return { process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError() };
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
        QStringList { QStringLiteral("--nalfa") }));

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
    // The figure is offered among the kinds of graph; each control says
    // where it stands in the window.
    const QJsonObject figure = controls.value(QStringLiteral("Boton_FiguraInterferencia")).toObject();
    EXPECT_TRUE(figure.value(QStringLiteral("visible")).toBool());
    EXPECT_EQ(figure.value(QStringLiteral("rect")).toArray(), (QJsonArray { 367, 338, 235, 20 }));
    EXPECT_EQ(controls.value(QStringLiteral("Canvas1")).toObject().value(QStringLiteral("rect")).toArray(),
        (QJsonArray { 632, 100, 450, 550 }));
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

TEST(RenderTool, TheFiguresControlsStandInsideTheWindow)
{
    const ToolRun run = runTool({ QStringLiteral("--json"), QStringLiteral("--grafico"),
        QStringLiteral("figura"), QStringLiteral("--seccion"), QStringLiteral("alfa-gamma") });
    ASSERT_EQ(run.status, 0) << run.err.constData();
    const QJsonObject controls
        = QJsonDocument::fromJson(run.out).object().value(QStringLiteral("controls")).toObject();
    const QRect window(0, 0, 1100, 750);
    for (const char *name : { "GroupBoxOrientacion", "Boton_Seccion_AlfaGamma", "IndiceverticalZ1",
             "GroupBoxOpcionesFiguraInterferencia", "Boton_FiguraInterferencia65", "Bisectriz1" }) {
        SCOPED_TRACE(name);
        const QJsonObject control = controls.value(QString::fromLatin1(name)).toObject();
        EXPECT_TRUE(control.value(QStringLiteral("visible")).toBool());
        const QJsonArray r = control.value(QStringLiteral("rect")).toArray();
        ASSERT_EQ(r.size(), 4);
        EXPECT_TRUE(window.contains(QRect(r[0].toInt(), r[1].toInt(), r[2].toInt(), r[3].toInt())));
    }
    EXPECT_TRUE(controls.value(QStringLiteral("Boton_Seccion_AlfaGamma"))
                    .toObject()
                    .value(QStringLiteral("checked"))
                    .toBool());
    EXPECT_FALSE(controls.value(QStringLiteral("Boton_Isobirrefringencia"))
                     .toObject()
                     .value(QStringLiteral("checked"))
                     .toBool());
}
