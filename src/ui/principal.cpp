#include "ui/principal.h"

#include "colour/colourtables.h"
#include "optics/classification.h"
#include "presentation/classification.h"
#include "presentation/numbertext.h"
#include "ui/controls.h"
#include "ui/dialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QTimer>

#include <cmath>

namespace telvandor {

namespace {

PRINCIPAL *mainWindow = nullptr;

constexpr int kContentWidth = 1100;
constexpr int kContentHeight = 750;
// Canvas1 keeps its distance to the top and bottom edges when the window is
// resized: it starts at 100 and ends 100 above the bottom.
constexpr int kCanvasTop = 100;
constexpr int kCanvasBottomGap = 100;

} // namespace

PRINCIPAL &principal()
{
    if (!mainWindow)
        mainWindow = new PRINCIPAL;
    return *mainWindow;
}

bool principalExists()
{
    return mainWindow != nullptr;
}

PRINCIPAL::PRINCIPAL(QWidget *parent)
    : QMainWindow(parent)
{
    if (!mainWindow)
        mainWindow = this;
    setWindowTitle(QStringLiteral("Cálculo de telvandor"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
        | Qt::WindowCloseButtonHint);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);

    content_ = new QWidget(this);
    content_->setObjectName(QStringLiteral("content"));
    setBackgroundColour(content_, rgb(0xF3, 0xF6, 0xF9));
    setCentralWidget(content_);
    buildMenu();
    buildControls();
    attachHandlers();
    // The content area is 1100 x 750 below the menu bar. Give the content
    // its size at once too, so that a window that is never shown (the
    // render tool) draws at the laid-out size.
    resize(kContentWidth, kContentHeight + menuBar()->sizeHint().height());
    content_->resize(kContentWidth, kContentHeight);

    runOpeningHandlers();
    Opening();
    Inicio();
    // The first pass classifies only at its end; classify now so that the
    // very first picture already has its colour bar and optic axes.
    Signooptico();
}

PRINCIPAL::~PRINCIPAL()
{
    if (mainWindow == this)
        mainWindow = nullptr;
}

void PRINCIPAL::runOpeningHandlers()
{
    // In creation order, as the controls open.
    GroupBoxGrafico_Opening();
    GroupBox_datos_opticos_Opening();
    Bisectriz1_Open();
    Signooptico1_Open();
    GroupBox_variables_Opening();
    Compensador1_Open();
    IncrementoSlider_Open();
    Espesor1_Open();
    CompensadorSlider_Open();
    Incremento_Open();
    Espesor_Slider_Open();
    ngammaSlider_Open();
    nbetaSlider_Open();
    ngamma1_Open();
    nbeta1_Open();
    nalfa1_Open();
    nalfaSlider_Open();
    Recalcular_Opening();
    zoom_Open();
    zoom1_Open();
    angulodeGiroZSlider_Open();
    angulodeGiroXSlider_Open();
    angulodeGiroX_Open();
    angulodeGiroZ_Opening();
    angulodeGiroYSlider_Open();
    angulodeGiroY_Open();
}

void PRINCIPAL::attachHandlers()
{
    Canvas1->paint = [this](QPainter &g) { Canvas1_Paint(g); };

    connect(Recalcular, &QPushButton::clicked, this, &PRINCIPAL::Recalcular_Pressed);
    connect(Salir, &QPushButton::clicked, this, &PRINCIPAL::Salir_Pressed);
    connect(ImprimirPushButton, &QPushButton::clicked, this, &PRINCIPAL::ImprimirPushButton_Pressed);
    connect(Imprimir_png, &QPushButton::clicked, this, &PRINCIPAL::Imprimir_png_Pressed);
    connect(Ayuda1, &QPushButton::clicked, this, &PRINCIPAL::Ayuda1_Pressed);

    auto valueChanged = [this](QSlider *s, void (PRINCIPAL::*handler)()) {
        connect(s, &QSlider::valueChanged, this, handler);
    };
    valueChanged(nalfaSlider, &PRINCIPAL::nalfaSlider_ValueChanged);
    valueChanged(nbetaSlider, &PRINCIPAL::nbetaSlider_ValueChanged);
    valueChanged(ngammaSlider, &PRINCIPAL::ngammaSlider_ValueChanged);
    valueChanged(Espesor_Slider, &PRINCIPAL::Espesor_Slider_ValueChanged);
    valueChanged(CompensadorSlider, &PRINCIPAL::CompensadorSlider_ValueChanged);
    valueChanged(IncrementoSlider, &PRINCIPAL::IncrementoSlider_ValueChanged);
    valueChanged(zoom, &PRINCIPAL::zoom_ValueChanged);
    valueChanged(angulodeGiroXSlider, &PRINCIPAL::angulodeGiroXSlider_ValueChanged);
    valueChanged(angulodeGiroYSlider, &PRINCIPAL::angulodeGiroYSlider_ValueChanged);
    valueChanged(angulodeGiroZSlider, &PRINCIPAL::angulodeGiroZSlider_ValueChanged);

    auto keyDown = [this](TextField *f, bool (PRINCIPAL::*handler)(const QString &)) {
        f->keyDown = [this, handler](const QString &key) { return (this->*handler)(key); };
    };
    keyDown(nalfa1, &PRINCIPAL::nalfa1_KeyDown);
    keyDown(nbeta1, &PRINCIPAL::nbeta1_KeyDown);
    keyDown(ngamma1, &PRINCIPAL::ngamma1_KeyDown);
    keyDown(Espesor1, &PRINCIPAL::Espesor1_KeyDown);
    keyDown(Compensador1, &PRINCIPAL::Compensador1_KeyDown);
    keyDown(zoom1, &PRINCIPAL::zoom1_KeyDown);
    keyDown(angulodeGiroX, &PRINCIPAL::angulodeGiroX_KeyDown);
    keyDown(angulodeGiroY, &PRINCIPAL::angulodeGiroY_KeyDown);
    keyDown(angulodeGiroZ, &PRINCIPAL::angulodeGiroZ_KeyDown);

    auto textChanged = [this](TextField *f, void (PRINCIPAL::*handler)()) {
        connect(f, &QLineEdit::textChanged, this, handler);
    };
    textChanged(Retardo1, &PRINCIPAL::Retardo1_TextChange);
    textChanged(Incremento, &PRINCIPAL::Incremento_TextChange);
    textChanged(IndicehorizontalX1, &PRINCIPAL::IndicehorizontalX1_TextChange);
    textChanged(IndicehorizontalY1, &PRINCIPAL::IndicehorizontalY1_TextChange);
    textChanged(IndiceverticalZ1, &PRINCIPAL::IndiceverticalZ1_TextChange);

    connect(CompensadorSegmentedButton, &SegmentedButton::pressed, this,
        &PRINCIPAL::CompensadorSegmentedButton_Pressed);

    // A radio button's action runs when the user makes it the selected one;
    // selections made by the program itself stay quiet.
    auto action = [this](QRadioButton *b, void (PRINCIPAL::*handler)()) {
        connect(b, &QRadioButton::toggled, this, [this, handler](bool on) {
            if (on && !quietRadios_)
                (this->*handler)();
        });
    };
    action(Boton_Isovibracion, &PRINCIPAL::Boton_Isovibracion_Action);
    action(Boton_Isorrefraccion, &PRINCIPAL::Boton_Isorrefraccion_Action);
    action(Boton_Isobirrefringencia, &PRINCIPAL::Boton_Isobirrefringencia_Action);
    action(Boton_IsorrefraccionN1, &PRINCIPAL::Boton_IsorrefraccionN1_Action);
    action(Boton_IsorrefraccionN2, &PRINCIPAL::Boton_IsorrefraccionN2_Action);
    action(Boton_FiguraInterferencia, &PRINCIPAL::Boton_FiguraInterferencia_Action);
    action(Boton_FiguraInterferencia65, &PRINCIPAL::Boton_FiguraInterferencia65_Action);
    action(Boton_FiguraInterferencia85, &PRINCIPAL::Boton_FiguraInterferencia85_Action);
    action(Boton_FiguraInterferenciaCompleta, &PRINCIPAL::Boton_FiguraInterferenciaCompleta_Action);
    action(Boton_Seccion_AlfaGamma, &PRINCIPAL::Boton_Seccion_AlfaGamma_Action);
    action(Boton_Seccion_GammaBeta, &PRINCIPAL::Boton_Seccion_GammaBeta_Action);
    action(Boton_Seccion_AlfaBeta, &PRINCIPAL::Boton_Seccion_AlfaBeta_Action);
}

QPoint PRINCIPAL::centredOrigin(int screenWidth, int screenHeight, int windowWidth, int windowHeight)
{
    const double left = screenWidth * 0.5 - windowWidth * 0.5;
    const double top = screenHeight * 0.5 - windowHeight * 0.5;
    return QPoint(static_cast<int>(std::trunc(left)), static_cast<int>(std::trunc(top)));
}

void PRINCIPAL::Opening()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (!screens.isEmpty()) {
        const QRect screen = screens.first()->geometry();
        move(screen.topLeft()
            + centredOrigin(screen.width(), screen.height(), content_->width(), content_->height()));
    }
    escala = 100;
    zoom1->setText(numberToText(escala / 100));
}

void PRINCIPAL::Inicio()
{
    content_->update();
    Canvas1->update();
    Buena = QStringLiteral("0.123456789,") + QChar(13) + QChar(8) + QChar(9) + QChar(3) + QChar(45);
    beta = textToNumber(nbeta1->text());
    alfa = textToNumber(nalfa1->text());
    gamma = textToNumber(ngamma1->text());
    Compensador = truncateToInteger(textToNumber(Compensador1->text()));
}

void PRINCIPAL::Recalcular_Opening()
{
    applyFont(Recalcular, { 16, true, false, false });
}

void PRINCIPAL::Recalcular_Pressed()
{
    Recalcular->setEnabled(false);
    Inicio();
}

void PRINCIPAL::Salir_Pressed()
{
    QApplication::quit();
}

void PRINCIPAL::closeEvent(QCloseEvent *event)
{
    event->accept();
    QApplication::quit();
}

void PRINCIPAL::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (Canvas1 && content_)
        Canvas1->setGeometry(Canvas1->x(), kCanvasTop, Canvas1->width(),
            std::max(0, content_->height() - kCanvasTop - kCanvasBottomGap));
}

void PRINCIPAL::Canvas1_Paint(QPainter &g)
{
    SALIDAGRAFICA(g);
}

void PRINCIPAL::GroupBox_datos_opticos_Opening()
{
    setFontPoints(GroupBox_datos_opticos, 18);
}

void PRINCIPAL::GroupBoxGrafico_Opening()
{
    setFontPoints(GroupBoxGrafico, 18);
}

void PRINCIPAL::GroupBox_variables_Opening()
{
    setFontPoints(GroupBox_variables, 18);
}

void PRINCIPAL::Bisectriz1_Open()
{
    Bisectriz1->setText(QStringLiteral("Bisectriz aguda"));
}

void PRINCIPAL::Signooptico1_Open()
{
    Signooptico1->setText(QStringLiteral("Biáxico +"));
}

void PRINCIPAL::showWarning(const QString &text)
{
    // A modal box inside a paint would re-enter the event loop from the
    // painter; a pass queues its warning and shows it once it has ended.
    if (inPass_) {
        deferredWarnings_.append(text);
        return;
    }
    dialogs().warning(text);
}

void PRINCIPAL::selectRadioQuietly(QRadioButton *button)
{
    quietRadios_ = true;
    button->setChecked(true);
    quietRadios_ = false;
}

void PRINCIPAL::Signooptico()
{
    const optics::PrincipalIndices read
        = { textToNumber(nalfa1->text()), textToNumber(nbeta1->text()), textToNumber(ngamma1->text()) };
    presentation::ClassificationInput in;
    in.espesor = truncateToInteger(textToNumber(Espesor1->text()));
    in.retardo = retardo;
    in.indiceX = IndicehorizontalX;
    in.indiceY = IndicehorizontalY;
    in.indiceZ = IndiceverticalZ;
    in.sectionAlphaBeta = Boton_Seccion_AlfaBeta->isChecked();
    in.sectionGammaBeta = Boton_Seccion_GammaBeta->isChecked();
    in.sectionAlphaGamma = Boton_Seccion_AlfaGamma->isChecked();
    in.isovibration = Boton_Isovibracion->isChecked();
    in.isorefraction = Boton_Isorrefraccion->isChecked();
    in.isorefractionN1 = Boton_IsorrefraccionN1->isChecked();
    in.figure = Boton_FiguraInterferencia->isChecked();
    const optics::Crystal crystal = optics::classify(read);
    const presentation::Classification c = presentation::present(crystal, in);

    alfa = read.alfa;
    beta = read.beta;
    gamma = read.gamma;
    espesor = in.espesor;
    TextoSalida_X = 5;
    TextoSalida_Y = 20;
    auto setAngles = [this](const optics::OpticAngles &a) {
        dosVz = a.dosVz;
        VZ = a.VZ;
        dosVx = a.dosVx;
        rhoEO1 = a.rhoEO1;
        phiEO1 = a.phiEO1;
        rhoEO2 = a.rhoEO2;
        phiEO2 = a.phiEO2;
    };
    setAngles(crystal.anglesAsRead);
    birrefmax = crystal.birefringenceAsRead;

    Birrefringencia1->setText(c.birrefringenciaText);
    Angulo2Vz->setText(c.angulo2VzText);
    Angulo2Vx->setText(c.angulo2VxText);
    setTextColour(Retardo1, c.retardo1Colour);
    Retardo1->setText(c.retardo1Text);

    for (QWidget *b :
        { static_cast<QWidget *>(Boton_Isovibracion), static_cast<QWidget *>(Boton_Isorrefraccion),
            static_cast<QWidget *>(Boton_IsorrefraccionN1), static_cast<QWidget *>(Boton_IsorrefraccionN2) })
        b->setVisible(true);
    for (QWidget *w : { static_cast<QWidget *>(Label_n1), static_cast<QWidget *>(nalfa1),
             static_cast<QWidget *>(Label_n2), static_cast<QWidget *>(nbeta1),
             static_cast<QWidget *>(Label_n3), static_cast<QWidget *>(ngamma1) })
        setTextColour(w, colours::black);

    if (crystal.betaRaised) {
        beta = crystal.indices.beta;
        nbeta1->setText(numberToText(beta));
    }
    if (crystal.gammaBelowBeta)
        ngamma1->setText(numberToText(gamma));
    if (crystal.invalid) {
        showWarning(QStringLiteral("Error:  case not valid"));
        gamma = crystal.indices.gamma;
        ngamma1->setText(numberToText(gamma));
        // The slider's own handler runs now and reclassifies the repaired
        // crystal; the canvas stays hidden until nγ is changed again.
        ngammaSlider->setValue(c.repairedGammaSlider);
        Canvas1->setVisible(false);
        setAngles(crystal.angles);
        birrefmax = crystal.birefringence;
    }

    if (c.indiceXText) {
        IndicehorizontalX1->setText(*c.indiceXText);
        IndicehorizontalY1->setText(*c.indiceYText);
        IndiceverticalZ1->setText(*c.indiceZText);
    }

    TextoSalida1 = c.texto1;
    if (c.texto2)
        TextoSalida2 = *c.texto2;
    if (crystal.character != optics::Character::Biaxial) {
        beta = crystal.indices.beta;
        nbeta1->setText(numberToText(beta));
    }
    if (c.angles) {
        Angulo2Vz->setText(*c.angles);
        Angulo2Vx->setText(*c.angles);
    }
    if (c.signo)
        Signooptico1->setText(*c.signo);
    if (c.bisectriz)
        Bisectriz1->setText(*c.bisectriz);
    Label_n1->setText(c.labelN1.text);
    setTextColour(Label_n1, c.labelN1.colour);
    Label_n2->setText(c.labelN2.text);
    setTextColour(Label_n2, c.labelN2.colour);
    Label_n3->setText(c.labelN3.text);
    setTextColour(Label_n3, c.labelN3.colour);
    if (c.nalfa1Colour)
        setTextColour(nalfa1, *c.nalfa1Colour);
    setTextColour(nbeta1, c.nbeta1Colour);
    setTextColour(ngamma1, c.ngamma1Colour);
    Boton_Seccion_AlfaBeta->setText(c.captionAlfaBeta);
    Boton_Seccion_GammaBeta->setText(c.captionGammaBeta);
    Boton_Seccion_AlfaGamma->setText(c.captionAlfaGamma);
    Boton_IsorrefraccionN1->setText(c.captionN1);
    Boton_IsorrefraccionN2->setText(c.captionN2);
    if (crystal.character == optics::Character::Isotropic) {
        for (QWidget *b : { static_cast<QWidget *>(Boton_Isovibracion),
                 static_cast<QWidget *>(Boton_Isorrefraccion), static_cast<QWidget *>(Boton_IsorrefraccionN1),
                 static_cast<QWidget *>(Boton_IsorrefraccionN2) })
            b->setVisible(false);
        selectRadioQuietly(Boton_Isobirrefringencia);
    }

    // Moving the index sliders runs their handlers now (only when the
    // value really changes).
    if (c.nalfaSliderValid)
        nalfaSlider->setValue(c.nalfaSlider);
    if (c.nbetaSliderValid)
        nbetaSlider->setValue(c.nbetaSlider);

    TextoSalida3 = c.texto3;
    TextoSalida4 = c.texto4;
}

void PRINCIPAL::Seleccionarcolor()
{
    colour::lowOrder(retardo, colorz);
}

void PRINCIPAL::Seleccionarcolor2()
{
    colour::highOrder(retardo, colorz);
}

void PRINCIPAL::SeleccionarcolorEspectroVisible()
{
    colour::spectrum(distancia, colorEV);
}

render::PassInput PRINCIPAL::readPassInput()
{
    render::PassInput in;
    in.alfa = alfa;
    in.beta = beta;
    in.gamma = gamma;
    in.espesor = espesor;
    in.compensador = Compensador;
    in.intervalo = Intervalo;
    in.giroX = GiroX;
    in.giroY = GiroY;
    in.giroZ = GiroZ;
    in.escala = escala;
    in.canvasWidth = Canvas1->width();
    in.canvasHeight = Canvas1->height();
    in.windowWidth = content_->width();
    in.windowHeight = content_->height();
    if (Boton_FiguraInterferencia->isChecked())
        in.graph = render::Graph::Figure;
    else if (Boton_Isobirrefringencia->isChecked())
        in.graph = render::Graph::Isobirefringence;
    else if (Boton_Isovibracion->isChecked())
        in.graph = render::Graph::Isovibration;
    else
        in.graph = render::Graph::Isorefraction;
    in.isorefractionN1 = Boton_IsorrefraccionN1->isChecked();
    in.sectionAlphaBeta = Boton_Seccion_AlfaBeta->isChecked();
    in.sectionGammaBeta = Boton_Seccion_GammaBeta->isChecked();
    in.sectionAlphaGamma = Boton_Seccion_AlfaGamma->isChecked();
    in.apertureComplete = Boton_FiguraInterferenciaCompleta->isChecked();
    in.aperture085 = Boton_FiguraInterferencia85->isChecked();
    in.aperture065 = Boton_FiguraInterferencia65->isChecked();
    in.birrefmax = birrefmax;
    in.dosVz = dosVz;
    in.VZ = VZ;
    in.rhoEO1 = rhoEO1;
    in.phiEO1 = phiEO1;
    in.rhoEO2 = rhoEO2;
    in.phiEO2 = phiEO2;
    in.colorz = colorz;
    in.colorEV = colorEV;
    in.retardo = retardo;
    in.transparencia = static_cast<int>(transparencia);
    in.scale = colourScale_;
    return in;
}

void PRINCIPAL::applyPassControls(render::Graph graph)
{
    // The controls a pass hides first, then shows again for its graph.
    const QList<QWidget *> hidden = { Boton_FiguraInterferencia65, Boton_FiguraInterferencia85,
        Boton_FiguraInterferenciaCompleta, GroupBoxOrientacion, GroupBoxOpcionesFiguraInterferencia,
        Label_EnejeX, Label_EnejeY, Label_EnejeZ, IndicehorizontalX1, IndicehorizontalY1, IndiceverticalZ1,
        Bisectriz1, Label_Bisectriz, GroupBoxN1_N2, Boton_IsorrefraccionN1, Boton_IsorrefraccionN2,
        Boton_Seccion_AlfaGamma, Boton_Seccion_AlfaBeta, Boton_Seccion_GammaBeta };
    for (QWidget *w : hidden)
        w->setVisible(false);

    IndicehorizontalX = alfa;
    IndicehorizontalY = beta;
    IndiceverticalZ = gamma;
    IndicehorizontalX1->setText(numberToText(roundHalfAway(1000 * IndicehorizontalX) / 1000));
    IndicehorizontalY1->setText(numberToText(roundHalfAway(1000 * IndicehorizontalY) / 1000));
    IndiceverticalZ1->setText(numberToText(roundHalfAway(1000 * IndiceverticalZ) / 1000));

    if (Boton_Isorrefraccion->isChecked()) {
        for (QWidget *w :
            { static_cast<QWidget *>(GroupBoxN1_N2), static_cast<QWidget *>(Boton_IsorrefraccionN1),
                static_cast<QWidget *>(Boton_IsorrefraccionN2) })
            w->setVisible(true);
    }
    if (graph == render::Graph::Figure) {
        const QList<QWidget *> shown = { GroupBoxOrientacion, GroupBoxOpcionesFiguraInterferencia,
            Label_EnejeX, Label_EnejeY, Label_EnejeZ, IndicehorizontalX1, IndicehorizontalY1,
            IndiceverticalZ1, Bisectriz1, Label_Bisectriz, Boton_Seccion_AlfaGamma, Boton_Seccion_AlfaBeta,
            Boton_Seccion_GammaBeta, Boton_FiguraInterferencia65, Boton_FiguraInterferencia85,
            Boton_FiguraInterferenciaCompleta };
        for (QWidget *w : shown)
            w->setVisible(true);
    }
}

void PRINCIPAL::SALIDAGRAFICA(QPainter &g)
{
    inPass_ = true;

    alfa = textToNumber(nalfa1->text());
    beta = textToNumber(nbeta1->text());
    gamma = textToNumber(ngamma1->text());
    espesor = truncateToInteger(textToNumber(Espesor1->text()));
    Compensador = truncateToInteger(textToNumber(Compensador1->text()));
    Intervalo = textToNumber(Incremento->text());
    rho = 0;
    phi = 0;
    GiroX = truncateToInteger(-textToNumber(angulodeGiroX->text()));
    GiroY = truncateToInteger(-textToNumber(angulodeGiroY->text()));
    GiroZ = truncateToInteger(-textToNumber(angulodeGiroZ->text()));

    const render::PassInput in = readPassInput();
    lastPass_ = in;
    applyPassControls(in.graph);

    const render::PassResult out = renderer_.draw(&g, in);

    // The controls each cell would set, set once for the whole pass.
    if (out.points > 0) {
        const QList<QWidget *> variables
            = { Espesor1, Espesor_Slider, Label_Espesor, Retardo1, Label_retardo_maximo, Compensador1,
                  Label_Compensadores, CompensadorSegmentedButton, CompensadorSlider };
        const bool spectrum
            = in.graph == render::Graph::Isovibration || in.graph == render::Graph::Isorefraction;
        for (QWidget *w : variables)
            w->setEnabled(!spectrum);
        if (!spectrum) {
            for (QWidget *w : { static_cast<QWidget *>(Incremento), static_cast<QWidget *>(IncrementoSlider),
                     static_cast<QWidget *>(Label_Incremento), static_cast<QWidget *>(Numcoordenadas),
                     static_cast<QWidget *>(Label_Numcoordenadas) })
                w->setEnabled(true);
        }
    }

    rho = out.rho;
    phi = out.phi;
    distancia = out.distancia;
    retardo = out.retardo;
    coordX = out.coordX;
    coordY = out.coordY;
    coordZ = out.coordZ;
    n1 = out.n1;
    n2 = out.n2;
    birrefringencia = out.birrefringencia;
    rhoX = out.rhoX;
    rhoY = out.rhoY;
    rhoZ = out.rhoZ;
    colorz = out.colorz;
    colorEV = out.colorEV;
    transparencia = out.transparencia;
    if (in.graph == render::Graph::Figure) {
        IndicehorizontalX = out.indiceX;
        IndicehorizontalY = out.indiceY;
        IndiceverticalZ = out.indiceZ;
        IndicehorizontalX1->setText(numberToText(roundHalfAway(10000 * IndicehorizontalX) / 10000));
        IndicehorizontalY1->setText(numberToText(roundHalfAway(10000 * IndicehorizontalY) / 10000));
        IndiceverticalZ1->setText(numberToText(roundHalfAway(10000 * IndiceverticalZ) / 10000));
    }

    // Closing steps.
    Numcoordenadas->setText(integerToText(out.points));
    Signooptico();
    Recalcular->setEnabled(false);
    render::OutputTexts texts;
    texts.line1 = TextoSalida1;
    texts.line2 = TextoSalida2;
    texts.line3 = TextoSalida3;
    texts.credits = TextoSalida4;
    texts.x = static_cast<int>(TextoSalida_X);
    texts.y = static_cast<int>(TextoSalida_Y);
    renderer_.drawOutputTexts(&g, texts);

    inPass_ = false;
    emit passDrawn();
    if (!deferredWarnings_.isEmpty()) {
        QTimer::singleShot(0, this, [this] {
            const QStringList pending = deferredWarnings_;
            deferredWarnings_.clear();
            for (const QString &text : pending)
                dialogs().warning(text);
        });
    }
}

QImage PRINCIPAL::canvasPicture()
{
    if (Canvas1->width() <= 0 || Canvas1->height() <= 0) {
        // No picture to draw into, but the pass still has its effects on
        // the controls, as any paint would.
        QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&scratch);
        Canvas1_Paint(painter);
        return QImage();
    }
    QImage picture(Canvas1->size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    Canvas1_Paint(painter);
    painter.end();
    return picture;
}

} // namespace telvandor
