// telvandor-render: draws the graphic without a screen, for batch figures,
// tests and benchmarks. It builds the real main window hidden, sets its
// fields as a user would type them, runs the window's own drawing pass into
// a 450 x 550 picture (exactly as the PNG export does) and reports.

#include "colour/interferencescale.h"
#include "microscopio.h"
#include "output/export.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/principal.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QRadioButton>
#include <QSlider>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace telvandor;

namespace {

// Answers every warning with OK and remembers it; every other dialog is
// cancelled, since nobody is there to answer it.
class RecordingDialogs final : public Dialogs
{
public:
    QStringList warnings;
    void warning(const QString &text) override { warnings.append(text); }
    void beep() override { }
    bool print(QPrinter &) override { return false; }
    bool pageSetup(QPrinter &) override { return false; }
    QString saveFileName(const QString &) override { return QString(); }
};

[[noreturn]] void usageError(const QString &message)
{
    std::fprintf(stderr, "telvandor-render: %s\n", qPrintable(message));
    std::exit(2);
}

QString colourText(Colour c)
{
    return QStringLiteral("#%1%2%3%4")
        .arg(255 - transparency(c), 2, 16, QLatin1Char('0'))
        .arg(red(c), 2, 16, QLatin1Char('0'))
        .arg(green(c), 2, 16, QLatin1Char('0'))
        .arg(blue(c), 2, 16, QLatin1Char('0'))
        .toUpper();
}

QJsonObject describe(const PRINCIPAL &w, QWidget *control)
{
    QJsonObject o;
    QString text;
    if (auto *label = qobject_cast<QLabel *>(control))
        text = label->text();
    else if (auto *field = qobject_cast<QLineEdit *>(control))
        text = field->text();
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        text = button->text();
    else if (auto *box = qobject_cast<QGroupBox *>(control))
        text = box->title();
    o.insert(QStringLiteral("text"), text);
    o.insert(QStringLiteral("visible"), control->isVisibleTo(const_cast<PRINCIPAL *>(&w)));
    o.insert(QStringLiteral("enabled"), control->isEnabled());
    if (auto *radio = qobject_cast<QRadioButton *>(control))
        o.insert(QStringLiteral("checked"), radio->isChecked());
    if (auto *segmented = qobject_cast<SegmentedButton *>(control)) {
        QJsonArray checked;
        for (int i = 0; i < segmented->count(); ++i)
            checked.append(segmented->segment(i)->isChecked());
        o.insert(QStringLiteral("checked"), checked);
    }
    if (auto *slider = qobject_cast<QSlider *>(control))
        o.insert(QStringLiteral("value"), slider->value());
    o.insert(QStringLiteral("color"), colourText(textColour(control)));
    return o;
}

// The interference colours: --colores tabla|calculados|monocromatica,
// --longitud-onda NM (400..700), --polarizadores cruzados|paralelos and
// --escala-csv FILE. Without them the classic table, as the program starts.
struct ColourOptions
{
    colour::ScaleChoice choice;
    QString csvFile;
};

// Takes `option` when it is one of the colour options (reading its value
// with `value`) and says whether it was.
template <typename Value> bool colourOption(const QString &option, Value value, ColourOptions &colours)
{
    if (option == QLatin1String("--colores")) {
        const QString name = value();
        if (!colour::lightFromName(name, colours.choice.light))
            usageError(QStringLiteral("unknown --colores '%1'").arg(name));
    } else if (option == QLatin1String("--longitud-onda")) {
        bool ok = false;
        colours.choice.wavelength = value().toDouble(&ok);
        if (!ok || !(colours.choice.wavelength >= colour::kMinWavelength)
            || !(colours.choice.wavelength <= colour::kMaxWavelength))
            usageError(QStringLiteral("--longitud-onda needs a wavelength from %1 to %2 nm")
                           .arg(colour::kMinWavelength)
                           .arg(colour::kMaxWavelength));
    } else if (option == QLatin1String("--polarizadores")) {
        const QString name = value();
        if (!colour::polarsFromName(name, colours.choice.polars))
            usageError(QStringLiteral("unknown --polarizadores '%1'").arg(name));
    } else if (option == QLatin1String("--escala-csv")) {
        colours.csvFile = value();
    } else {
        return false;
    }
    return true;
}

// The table is the colours of crossed polars only.
void checkColourOptions(const ColourOptions &colours)
{
    if (colours.choice.light == colour::Light::Table && colours.choice.polars == colour::Polars::Parallel)
        usageError(QStringLiteral("--polarizadores paralelos needs --colores calculados or monocromatica"));
}

} // namespace

int main(int argc, char **argv)
{
    // Options are checked before the application starts, so that a bad one
    // gives a single line on standard error.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    const QStringList textOptions = { QStringLiteral("--nalfa"), QStringLiteral("--nbeta"),
        QStringLiteral("--ngamma"), QStringLiteral("--espesor"), QStringLiteral("--compensador"),
        QStringLiteral("--incremento"), QStringLiteral("--zoom"), QStringLiteral("--giro-x"),
        QStringLiteral("--giro-y"), QStringLiteral("--giro-z") };
    QMap<QString, QString> texts;
    QString graph, section, aperture, pngFile;
    bool json = false;
    int repeat = 1;
    ColourOptions colours;
    MicroscopeOptions microscope;
    for (int i = 0; i < args.size(); ++i) {
        const QString &option = args[i];
        auto value = [&]() -> QString {
            if (i + 1 >= args.size())
                usageError(QStringLiteral("option %1 needs a value").arg(option));
            return args[++i];
        };
        if (colourOption(option, value, colours))
            continue;
        if (textOptions.contains(option)) {
            texts.insert(option, value());
        } else if (option == QLatin1String("--grafico")) {
            graph = value();
            const QStringList graphs = { QStringLiteral("isobirrefringencia"), QStringLiteral("isovibracion"),
                QStringLiteral("isorrefraccion-n1"), QStringLiteral("isorrefraccion-n2"),
                QStringLiteral("figura") };
            if (!graphs.contains(graph))
                usageError(QStringLiteral("unknown --grafico '%1'").arg(graph));
        } else if (option == QLatin1String("--seccion")) {
            section = value();
            if (section != QLatin1String("alfa-beta") && section != QLatin1String("gamma-beta")
                && section != QLatin1String("alfa-gamma"))
                usageError(QStringLiteral("unknown --seccion '%1'").arg(section));
        } else if (option == QLatin1String("--apertura")) {
            aperture = value();
            if (aperture != QLatin1String("completa") && aperture != QLatin1String("0.85")
                && aperture != QLatin1String("0.65"))
                usageError(QStringLiteral("unknown --apertura '%1'").arg(aperture));
        } else if (option == QLatin1String("--png")) {
            pngFile = value();
        } else if (option == QLatin1String("--json")) {
            json = true;
        } else if (option == QLatin1String("--repeat")) {
            bool ok = false;
            repeat = value().toInt(&ok);
            if (!ok || repeat < 1)
                usageError(QStringLiteral("--repeat needs a whole number of at least 1"));
        } else if (QString error; takeMicroscopeOption(option, value, microscope, error)) {
            if (!error.isEmpty())
                usageError(error);
        } else {
            usageError(QStringLiteral("unknown option '%1'").arg(option));
        }
    }
    checkColourOptions(colours);

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TELVANDOR app(argc, argv);
    RecordingDialogs recorder;
    installDialogs(&recorder);
    PRINCIPAL &w = principal();
    w.setColourChoice(colours.choice);
    if (!colours.csvFile.isEmpty()) {
        QString error;
        if (!writeFileSafely(colour::scaleCsv(w.colourScale()), colours.csvFile, &error)) {
            std::fprintf(stderr, "telvandor-render: cannot write %s: %s\n", qPrintable(colours.csvFile),
                qPrintable(error));
            return 1;
        }
    }

    // The graph first, as clicks on its radio buttons (with their resets).
    if (graph == QLatin1String("isobirrefringencia")) {
        w.Boton_Isobirrefringencia->click();
    } else if (graph == QLatin1String("isovibracion")) {
        w.Boton_Isovibracion->click();
    } else if (graph.startsWith(QLatin1String("isorrefraccion"))) {
        w.Boton_Isorrefraccion->click();
        (graph.endsWith(QLatin1String("n1")) ? w.Boton_IsorrefraccionN1 : w.Boton_IsorrefraccionN2)->click();
    } else if (graph == QLatin1String("figura")) {
        w.Boton_FiguraInterferencia->click();
        if (aperture == QLatin1String("0.85"))
            w.Boton_FiguraInterferencia85->click();
        else if (aperture == QLatin1String("0.65"))
            w.Boton_FiguraInterferencia65->click();
        else if (aperture == QLatin1String("completa"))
            w.Boton_FiguraInterferenciaCompleta->click();
        if (section == QLatin1String("gamma-beta"))
            w.Boton_Seccion_GammaBeta->click();
        else if (section == QLatin1String("alfa-gamma"))
            w.Boton_Seccion_AlfaGamma->click();
        else if (section == QLatin1String("alfa-beta"))
            w.Boton_Seccion_AlfaBeta->click();
    }

    // The texts as typed, without a commit; then the zoom as Return commits it.
    const QList<QPair<QString, QLineEdit *>> fields = {
        { QStringLiteral("--nalfa"), w.nalfa1 },
        { QStringLiteral("--nbeta"), w.nbeta1 },
        { QStringLiteral("--ngamma"), w.ngamma1 },
        { QStringLiteral("--espesor"), w.Espesor1 },
        { QStringLiteral("--compensador"), w.Compensador1 },
        { QStringLiteral("--incremento"), w.Incremento },
        { QStringLiteral("--zoom"), w.zoom1 },
        { QStringLiteral("--giro-x"), w.angulodeGiroX },
        { QStringLiteral("--giro-y"), w.angulodeGiroY },
        { QStringLiteral("--giro-z"), w.angulodeGiroZ },
    };
    for (const auto &[option, field] : fields) {
        if (texts.contains(option))
            field->setText(texts.value(option));
    }
    w.zoom1_KeyDown(QStringLiteral("\r"));

    // One pass as the canvas paints it, then the picture passes.
    w.canvasPicture();
    QCoreApplication::processEvents();
    std::vector<double> times;
    QImage picture;
    for (int i = 0; i < repeat; ++i) {
        QElapsedTimer timer;
        timer.start();
        picture = w.canvasPicture();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    QCoreApplication::processEvents();
    std::sort(times.begin(), times.end());
    const double median = times.size() % 2 ? times[times.size() / 2]
                                           : 0.5 * (times[times.size() / 2 - 1] + times[times.size() / 2]);

    if (!pngFile.isEmpty()) {
        QString error;
        if (!writePng(picture, pngFile, &error)) {
            std::fprintf(
                stderr, "telvandor-render: cannot write %s: %s\n", qPrintable(pngFile), qPrintable(error));
            return 1;
        }
    }

    QJsonObject microscopeReport;
    if (microscope.wanted) {
        QString error;
        microscopeReport = runMicroscope(w, microscope, error);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "telvandor-render: cannot write %s: %s\n", qPrintable(microscope.pngFile),
                qPrintable(error));
            return 1;
        }
    }

    if (json) {
        QJsonObject controls;
        for (QWidget *control : w.controls())
            controls.insert(control->objectName(), describe(w, control));
        QJsonObject out;
        out.insert(QStringLiteral("controls"), controls);
        out.insert(QStringLiteral("TextoSalida1"), w.TextoSalida1);
        out.insert(QStringLiteral("TextoSalida2"), w.TextoSalida2);
        out.insert(QStringLiteral("TextoSalida3"), w.TextoSalida3);
        out.insert(QStringLiteral("TextoSalida4"), w.TextoSalida4);
        out.insert(QStringLiteral("points"), w.Numcoordenadas->text().toLongLong());
        out.insert(QStringLiteral("warnings"), QJsonArray::fromStringList(recorder.warnings));
        out.insert(QStringLiteral("ms"), median);
        if (microscope.wanted)
            out.insert(QStringLiteral("microscopio"), microscopeReport);
        std::fputs(QJsonDocument(out).toJson(QJsonDocument::Indented).constData(), stdout);
    }
    installDialogs(nullptr);
    return 0;
}
