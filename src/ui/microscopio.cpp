// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/microscopio.h"

#include "colour/hues.h"
#include "model/actions.h"
#include "model/graphic.h"
#include "presentation/identification.h"
#include "presentation/numbertext.h"
#include "render/picking.h"
#include "ui/controls.h"
#include "ui/principal.h"
#include "ui/translatable.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>

namespace telvandor {

namespace {

// The field of view: paints through the microscope renderer; dragging
// turns the stage by the angle the pointer sweeps round the centre.
class MicroscopeView : public QWidget
{
public:
    explicit MicroscopeView(QWidget *parent)
        : QWidget(parent)
    {
        setMinimumSize(400, 400);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setCursor(Qt::OpenHandCursor);
    }

    std::function<void(QPainter &, const QRectF &)> paint;
    std::function<void(double degrees)> turned;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        if (paint)
            paint(painter, QRectF(rect()));
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        dragging_ = true;
        lastAngle_ = angleAt(event->position());
        setCursor(Qt::ClosedHandCursor);
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (!dragging_)
            return;
        const double angle = angleAt(event->position());
        // The shorter way round, so crossing W does not jump a turn.
        const double sweep = std::remainder(angle - lastAngle_, 360.0);
        lastAngle_ = angle;
        if (turned && sweep != 0)
            turned(sweep);
    }
    void mouseReleaseEvent(QMouseEvent *) override
    {
        dragging_ = false;
        setCursor(Qt::OpenHandCursor);
    }

private:
    double angleAt(QPointF p) const { return render::viewAngle(QRectF(rect()), p.x(), p.y()); }

    bool dragging_ = false;
    double lastAngle_ = 0;
};

// An angle as the fields show it: hundredths of a degree.
QString degreesText(double degrees)
{
    return numberToText(roundHalfAway(100 * degrees) / 100);
}

QSlider *angleSlider(QWidget *parent, int maximum)
{
    auto *slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(0, maximum);
    slider->setPageStep(15);
    return slider;
}

// Sets a slider from the program without running its handler.
void setQuietly(QSlider *slider, double value)
{
    const QSignalBlocker block(slider);
    slider->setValue(roundIntoRange(value, slider->minimum(), slider->maximum()));
}

} // namespace

MICROSCOPIO::MICROSCOPIO(PRINCIPAL &main)
    : QWidget(&main, Qt::Window)
    , main_(main)
    , model_(main.model())
{
    setObjectName(QStringLiteral("Microscopio"));
    setTranslatedText(this, staticMetaObject.className(), QT_TR_NOOP("TELVANDOR: MICROSCOPIO"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto *viewWidget = new MicroscopeView(this);
    view = viewWidget;
    viewWidget->paint
        = [this](QPainter &g, const QRectF &area) { render::drawMicroscope(g, area, input(), reading_); };
    viewWidget->turned = [this](double sweep) { setStage(model_.choices().microscope.platina + sweep); };

    platinaSlider = angleSlider(this, 360);
    platinaLabel = new QLabel(this);
    auto *stageRow = new QHBoxLayout;
    stageRow->addWidget(translated(new QLabel(this), staticMetaObject.className(), QT_TR_NOOP("Platina:")));
    stageRow->addWidget(platinaSlider, 1);
    stageRow->addWidget(platinaLabel);
    auto *left = new QVBoxLayout;
    left->addWidget(view, 1);
    left->addLayout(stageRow);

    // The wave normal.
    auto *normalBox = translated(new QGroupBox(this), staticMetaObject.className(),
        QT_TR_NOOP("Normal de onda (x según nα, y según nβ, z según nγ)"));
    auto *normalGrid = new QGridLayout(normalBox);
    rhoField = new QLineEdit(normalBox);
    phiField = new QLineEdit(normalBox);
    rhoSlider = angleSlider(normalBox, 180);
    phiSlider = angleSlider(normalBox, 360);
    normalGrid->addWidget(
        translated(new QLabel(normalBox), staticMetaObject.className(), QT_TR_NOOP("ρ (desde z):")), 0, 0);
    normalGrid->addWidget(rhoField, 0, 1);
    normalGrid->addWidget(rhoSlider, 0, 2);
    normalGrid->addWidget(
        translated(new QLabel(normalBox), staticMetaObject.className(), QT_TR_NOOP("φ (desde x):")), 1, 0);
    normalGrid->addWidget(phiField, 1, 1);
    normalGrid->addWidget(phiSlider, 1, 2);
    auto *quick = new QHBoxLayout;
    normalAlfa
        = translated(new QPushButton(normalBox), staticMetaObject.className(), QT_TR_NOOP("Normal a α"));
    normalBeta
        = translated(new QPushButton(normalBox), staticMetaObject.className(), QT_TR_NOOP("Normal a β"));
    normalGamma
        = translated(new QPushButton(normalBox), staticMetaObject.className(), QT_TR_NOOP("Normal a γ"));
    ejeOptico = translated(
        new QPushButton(normalBox), staticMetaObject.className(), QT_TR_NOOP("Según un eje óptico"));
    for (QAbstractButton *b : { normalAlfa, normalBeta, normalGamma, ejeOptico })
        quick->addWidget(b);
    normalGrid->addLayout(quick, 2, 0, 1, 3);
    auto *hint = translated(new QLabel(normalBox), staticMetaObject.className(),
        QT_TR_NOOP("También: pulse sobre la indicatriz o sobre la figura de interferencia de la ventana "
                   "principal."));
    hint->setWordWrap(true);
    normalGrid->addWidget(hint, 3, 0, 1, 3);

    // Light and accessory.
    auto *lightBox = translated(new QGroupBox(this), staticMetaObject.className(), QT_TR_NOOP("Luz"));
    auto *lightLayout = new QVBoxLayout(lightBox);
    luzNatural = translated(new QRadioButton(lightBox), staticMetaObject.className(),
        QT_TR_NOOP("Luz polarizada plana (sin analizador)"));
    luzCruzada = translated(
        new QRadioButton(lightBox), staticMetaObject.className(), QT_TR_NOOP("Polarizadores cruzados"));
    luzCruzada->setChecked(true);
    lightLayout->addWidget(luzNatural);
    lightLayout->addWidget(luzCruzada);

    auto *accessoryBox = translated(
        new QGroupBox(this), staticMetaObject.className(), QT_TR_NOOP("Accesorio (dirección lenta NE–SO)"));
    auto *accessoryGrid = new QGridLayout(accessoryBox);
    sinAccesorio
        = translated(new QRadioButton(accessoryBox), staticMetaObject.className(), QT_TR_NOOP("Ninguno"));
    laminaLambda = translated(
        new QRadioButton(accessoryBox), staticMetaObject.className(), QT_TR_NOOP("Lámina λ (551 nm)"));
    laminaCuarto = translated(
        new QRadioButton(accessoryBox), staticMetaObject.className(), QT_TR_NOOP("Lámina λ/4 (138 nm)"));
    cunaCuarzo = translated(
        new QRadioButton(accessoryBox), staticMetaObject.className(), QT_TR_NOOP("Cuña de cuarzo"));
    sinAccesorio->setChecked(true);
    cunaSlider = new QSlider(Qt::Horizontal, accessoryBox);
    cunaSlider->setRange(0, static_cast<int>(optics::kQuartzWedgeMaximum));
    cunaSlider->setPageStep(50);
    cunaLabel = new QLabel(accessoryBox);
    accessoryGrid->addWidget(sinAccesorio, 0, 0);
    accessoryGrid->addWidget(laminaLambda, 0, 1);
    accessoryGrid->addWidget(laminaCuarto, 1, 0);
    accessoryGrid->addWidget(cunaCuarzo, 1, 1);
    accessoryGrid->addWidget(cunaSlider, 2, 0);
    accessoryGrid->addWidget(cunaLabel, 2, 1);

    // What is read off.
    auto *readingBox = translated(new QGroupBox(this), staticMetaObject.className(), QT_TR_NOOP("Lecturas"));
    auto *readingLayout = new QVBoxLayout(readingBox);
    for (QLabel **label : { &lecturaIndices, &lecturaBirrefringencia, &lecturaRetardo, &lecturaLenta,
             &lecturaExtinciones, &lecturaOrden, &lecturaAccesorio }) {
        *label = new QLabel(readingBox);
        readingLayout->addWidget(*label);
    }

    auto *right = new QVBoxLayout;
    right->addWidget(normalBox);
    right->addWidget(lightBox);
    right->addWidget(accessoryBox);
    right->addWidget(readingBox);
    right->addStretch(1);
    auto *cerrar = translated(new QPushButton(this), staticMetaObject.className(), QT_TR_NOOP("Cerrar"));
    cerrar->setObjectName(QStringLiteral("MicroscopioCerrar"));
    connect(cerrar, &QPushButton::clicked, this, &QWidget::close);
    makeLeavableWindow(this);
    right->addWidget(cerrar, 0, Qt::AlignRight);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right);

    // What a screen reader says for the controls without a caption.
    setTranslatedAccessibleNames(staticMetaObject.className(),
        {
            { view, QT_TR_NOOP("Vista del microscopio") },
            { platinaSlider, QT_TR_NOOP("Giro de la platina") },
            { rhoField, QT_TR_NOOP("ρ (desde z)") },
            { rhoSlider, QT_TR_NOOP("Deslizador de ρ") },
            { phiField, QT_TR_NOOP("φ (desde x)") },
            { phiSlider, QT_TR_NOOP("Deslizador de φ") },
            { cunaSlider, QT_TR_NOOP("Retardo de la cuña de cuarzo") },
        });

    // Handlers: each writes the model, whose change shows it.
    const auto normal = [this] { return model_.choices().microscope; };
    connect(rhoSlider, &QSlider::valueChanged, this, [=](int v) { setNormal(v, normal().phi); });
    connect(phiSlider, &QSlider::valueChanged, this, [=](int v) { setNormal(normal().rho, v); });
    connect(rhoField, &QLineEdit::editingFinished, this,
        [=] { setNormal(textToNumber(rhoField->text()), normal().phi); });
    connect(phiField, &QLineEdit::editingFinished, this,
        [=] { setNormal(normal().rho, textToNumber(phiField->text())); });
    connect(normalAlfa, &QAbstractButton::clicked, this, [this] { setNormal(90, 0); });
    connect(normalBeta, &QAbstractButton::clicked, this, [this] { setNormal(90, 90); });
    connect(normalGamma, &QAbstractButton::clicked, this, [this] { setNormal(0, 0); });
    connect(ejeOptico, &QAbstractButton::clicked, this, [this] {
        const optics::OpticAngles axes = optics::opticAngles(model_.choices().indices);
        if (std::isfinite(axes.rhoEO1))
            setNormal(axes.rhoEO1, axes.phiEO1);
    });
    connect(platinaSlider, &QSlider::valueChanged, this, [this](int v) { setStage(v); });
    for (QAbstractButton *b : std::initializer_list<QAbstractButton *> {
             luzNatural, luzCruzada, sinAccesorio, laminaLambda, laminaCuarto, cunaCuarzo })
        connect(b, &QAbstractButton::toggled, this, [this](bool on) {
            if (on)
                readAccessory();
        });
    connect(cunaSlider, &QSlider::valueChanged, this, [this] { readAccessory(); });
    connect(&model_, &model::Model::changed, this, [this] { refresh(); });
    connect(main_.Canvas1, &Canvas::pressed, this, [this](QPointF p) { pickAt(p); });

    refresh();
}

void MICROSCOPIO::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // The captions follow by themselves; the readings and the view are
    // written again.
    retranslateTexts(this);
    refresh();
}

render::MicroscopeInput MICROSCOPIO::input() const
{
    return model::microscopeInput(model_.choices());
}

void MICROSCOPIO::change(const std::function<void(model::Choices &)> &change)
{
    model::Choices next = model_.choices();
    change(next);
    // A number that is no angle changes nothing: the fields show the angles
    // in use again.
    if (!model_.set(next))
        showChoices();
}

void MICROSCOPIO::setNormal(double rho, double phi)
{
    change([=](model::Choices &c) { model::setNormal(c, rho, phi); });
}

void MICROSCOPIO::setStage(double degrees)
{
    change([=](model::Choices &c) { model::setStage(c, degrees); });
}

void MICROSCOPIO::pickAt(QPointF point)
{
    if (const auto picked = render::pickDirection(main_.lastPassInput(), point.x(), point.y()))
        setNormal(picked->rho, picked->phi);
}

void MICROSCOPIO::readAccessory()
{
    change([this](model::Choices &c) {
        c.microscope.cruzada = luzCruzada->isChecked();
        c.microscope.accesorio = laminaLambda->isChecked() ? optics::Accessory::LambdaPlate
            : laminaCuarto->isChecked()                    ? optics::Accessory::QuarterPlate
            : cunaCuarzo->isChecked()                      ? optics::Accessory::QuartzWedge
                                                           : optics::Accessory::None;
        c.microscope.cuna = cunaSlider->value();
    });
}

void MICROSCOPIO::showChoices()
{
    const model::Microscope &m = model_.choices().microscope;
    rhoField->setText(degreesText(m.rho));
    phiField->setText(degreesText(m.phi));
    setQuietly(rhoSlider, m.rho);
    setQuietly(phiSlider, m.phi);
    setQuietly(platinaSlider, m.platina);
    setQuietly(cunaSlider, m.cuna);
    const auto check = [](QAbstractButton *button) {
        const QSignalBlocker quiet(button);
        button->setChecked(true);
    };
    check(m.cruzada ? luzCruzada : luzNatural);
    check(m.accesorio == optics::Accessory::LambdaPlate      ? laminaLambda
            : m.accesorio == optics::Accessory::QuarterPlate ? laminaCuarto
            : m.accesorio == optics::Accessory::QuartzWedge  ? cunaCuarzo
                                                             : sinAccesorio);
    cunaSlider->setEnabled(m.accesorio == optics::Accessory::QuartzWedge);
    cunaLabel->setText(tr("%1 nm").arg(numberToText(m.cuna)));
}

void MICROSCOPIO::refresh()
{
    showChoices();
    const render::MicroscopeInput in = input();
    reading_ = render::readMicroscope(in);
    const render::MicroscopeReading &r = reading_;
    const auto index = [](double n) { return numberToText(roundHalfAway(100000 * n) / 100000); };
    const auto nm = [](double g) { return numberToText(roundHalfAway(10 * g) / 10); };

    platinaLabel->setText(tr("%1°").arg(degreesText(in.platina)));
    lecturaIndices->setText(tr("Índices de la sección: n1 = %1, n2 = %2").arg(index(r.n1), index(r.n2)));
    lecturaBirrefringencia->setText(tr("Birrefringencia: %1").arg(index(r.birrefringencia)));
    lecturaRetardo->setText(tr("Retardo: %1 nm").arg(nm(r.retardo)));
    if (r.extinciones.empty()) {
        lecturaLenta->setText(tr("Dirección lenta: ninguna, la sección es circular"));
        lecturaExtinciones->setText(tr("Extinción: en cualquier posición (según un eje óptico)"));
    } else {
        lecturaLenta->setText(
            tr("Dirección lenta (n2): a %1° de E–O; en el cristal (%2, %3, %4)")
                .arg(degreesText(r.anguloLenta), index(r.lenta.x), index(r.lenta.y), index(r.lenta.z)));
        QStringList angles;
        for (double a : r.extinciones)
            angles.append(tr("%1°").arg(degreesText(a)));
        lecturaExtinciones->setText(tr("Extinciones: %1").arg(angles.join(QStringLiteral(", "))));
    }
    lecturaOrden->setText(tr("Orden de interferencia: %1").arg(r.orden));
    if (in.accesorio == optics::Accessory::None) {
        lecturaAccesorio->setText(tr("Sin accesorio"));
    } else if (!in.cruzada) {
        lecturaAccesorio->setText(tr("Con el accesorio: sin analizador no hay colores de interferencia"));
    } else if (r.sentido > 0) {
        lecturaAccesorio->setText(
            tr("Con el accesorio: adición, el color sube (%1 nm)").arg(nm(r.retardoTotal)));
    } else if (r.sentido < 0) {
        lecturaAccesorio->setText(
            tr("Con el accesorio: sustracción, el color baja (%1 nm)").arg(nm(r.retardoTotal)));
    } else {
        lecturaAccesorio->setText(
            tr("Con el accesorio: el grano está en extinción, se ve el accesorio (%1 nm)")
                .arg(nm(r.retardoTotal)));
    }
    // What the picture shows, for a screen reader: a grain too dark to
    // have a hue is in extinction, which is what a student calls it.
    constexpr int kDark = 24;
    const bool dark = std::max({ red(r.grano), green(r.grano), blue(r.grano) }) < kDark;
    view->setAccessibleDescription(
        tr("Grano %1; platina a %2°; retardo %3 nm, orden %4")
            .arg(dark ? tr("negro (en extinción)") : presentation::hueName(colour::hueOf(r.grano)),
                degreesText(in.platina), nm(r.retardo))
            .arg(r.orden));
    view->update();
}

void addMicroscopeMenu(PRINCIPAL &main)
{
    QMenu *menu = main.menuBar()->addMenu(QString());
    setTranslatedText(menu, "Microscopio", QT_TRANSLATE_NOOP("Microscopio", "Mic&roscopio"));
    QAction *open = menu->addAction(QString());
    setTranslatedText(open, "Microscopio", QT_TRANSLATE_NOOP("Microscopio", "Microscopio…"));
    open->setObjectName(QStringLiteral("MicroscopioAction"));
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    QObject::connect(open, &QAction::triggered, &main, [&main] {
        MICROSCOPIO &window = microscopio(main);
        window.show();
        window.raise();
        window.activateWindow();
    });
}

MICROSCOPIO &microscopio(PRINCIPAL &main)
{
    if (auto *open = main.findChild<MICROSCOPIO *>(QString(), Qt::FindDirectChildrenOnly))
        return *open;
    return *new MICROSCOPIO(main);
}

} // namespace telvandor
